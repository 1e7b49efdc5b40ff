/*
 * Builds the catalog list, either the level below an entity or the plugins a search finds.
 * GenerateCatalogLayout empties the list, takes a new build number and requests entities;
 * OnPluginEntitiesReceived then fills rented rows, sets their state, stacks them and records the
 * level in the history. Rows move between the view's item list and idleRows_, so a row is in one
 * or the other. Opening a description runs from the row to ExpandHeightCallback, which restacks
 * the list. The preloader started for a build is ended on each path that finishes it.
 */
#include "panels/plugins/PluginCatalogMenuController.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/preload/IPreloader.h"
#include "panels/plugins/PluginCatalogMenuItemView.h"
#include "panels/plugins/PluginCatalogMenuView.h"
#include "plugins/catalog/NetworkPluginModel.h"
#include "plugins/catalog/PluginCatalogUtils.h"
#include "plugins/events/PluginCatalogBeginDragEvent.h"
#include "shell/states/ActionBarStateController.h"
#include "toolkit/theme/PluginCatalogMenuSettingsInstaller.h"
#include "toolkit/theme/PluginCatalogMenuUiSettings.h"

#include <algorithm>

namespace PVA::GUI {
namespace {

using Kind = Network::NetworkPluginEntityType;
using State = InteractableComponentStateType;

// Enabled is only a starting value; OnPluginEntitiesReceived sets the real state once it knows the
// attribute.
PluginCatalogMenuController::Models ToModels(const std::vector<std::shared_ptr<Network::INetworkPluginEntity>>& entities)
{
    PluginCatalogMenuController::Models models;
    models.reserve(entities.size());
    for (const auto& entity : entities) {
        models.push_back({entity, State::Enabled});
    }
    return models;
}

} // namespace

PluginCatalogMenuController::PluginCatalogMenuController(engine::Scene& scene, PluginCatalogMenuView& view, ActionBarStateController* actionBar,
                                                         std::function<Core::Services::IPreloader*()> preloader,
                                                         const Network::ControlMacrotypeManager* macrotypes)
    : scene_(scene), view_(view), actionBar_(actionBar), preloader_(std::move(preloader)), macrotypes_(macrotypes)
{
    view_.LayoutPanel();
    for (int i = 0; i < PooledRows; ++i) {
        auto& row = PluginCatalogMenuItemView::Build(scene_, view_.ContentRect());
        row.Owner().SetActive(false);
        idleRows_.push_back(&row);
    }
}

PluginCatalogMenuController::~PluginCatalogMenuController() { *alive_ = false; }

// Without an action bar the menu is never searching and shows levels only.
bool PluginCatalogMenuController::IsSearching() const { return actionBar_ && actionBar_->CurrentType() == ActionBarStateType::Search; }

void PluginCatalogMenuController::UpdateDropdownUi(std::shared_ptr<PluginCatalogSharedData> data)
{
    sharedData_ = std::move(data);
    // The top level has a null entity and is never recorded, so an empty history means the top
    // level is reached.
    navigationHistory_.clear();
    GenerateCatalogLayout(nullptr);
}

void PluginCatalogMenuController::SetSearchText(std::string text)
{
    if (text == searchText_) {
        return;
    }
    searchText_ = std::move(text);
    // Outside a visible search the text is just stored, and no list is rebuilt.
    if (IsSearching() && view_.Shown()) {
        // The list is built over this text, not over what the bar's input read before it.
        settingText_ = true;
        UpdateDropdownUi(sharedData_);
        settingText_ = false;
    }
}

// A null entity asks for the top categories. The entity is taken by value, so it stays alive even
// if the caller's copy belongs to a row that ClearList empties.
void PluginCatalogMenuController::GenerateCatalogLayout(Entity entity)
{
    auto* preloader = preloader_ ? preloader_() : nullptr;
    // An id is taken only when none is held and nothing else is loading. If another loader is
    // running, the id stays empty and StopPreloader will not end that one.
    if (preloader && preloaderId_.empty() && !preloader->IsLoading()) {
        preloaderId_ = preloader->Start();
    }
    selectedEntity_ = std::move(entity);
    ClearList();
    view_.ResetContentAnchors();
    // Must change before the request: an answer to build 4 arriving after build 5 has begun no
    // longer matches and is dropped.
    ++build_;
    GenerateMenuItemModels(selectedEntity_, 1);
}

// Attempts count from 1. A missing list is asked for again up to MaxListRequests, so with 3 the
// third miss logs a warning and leaves the level empty. An empty list that does arrive counts as
// an answer and is not retried.
void PluginCatalogMenuController::GenerateMenuItemModels(const Entity& entity, int attempt)
{
    if (IsSearching()) {
        FollowSearchInput();
        OnPluginEntitiesReceived(SearchModels());
        return;
    }
    auto* settings = PluginCatalogMenuUiSettings::Instance();
    if (!settings) {
        StopPreloader();
        return;
    }
    const auto build = build_;
    // alive_ is the one owning pointer, so this weak one expires with the controller. The callback
    // tests it before build_, because reading build_ through a destroyed controller would be
    // undefined.
    std::weak_ptr<bool> alive = alive_;
    try {
        settings->GetMenuItemSettings(entity, [this, alive, build, entity, attempt](std::optional<PluginCatalogMenuUiSettings::Entities> entities) {
            if (alive.expired() || build != build_) {
                return;
            }
            if (entities) {
                OnPluginEntitiesReceived(ToModels(*entities));
                return;
            }
            if (attempt >= MaxListRequests) {
                MerrowinLab::Utils::AppLogger::PrintWarning("PluginCatalogMenuController: no list after " + std::to_string(attempt) + " requests");
                StopPreloader();
                return;
            }
            // The retry keeps the same build number, so leaving the level also ends its chain of
            // retries.
            GenerateMenuItemModels(entity, attempt + 1);
        });
    } catch (const std::exception& error) {
        MerrowinLab::Utils::AppLogger::PrintException(error);
        StopPreloader();
    }
}

void PluginCatalogMenuController::FollowSearchInput()
{
    // Skipped while SetSearchText rebuilds, otherwise the input's older text would overwrite the
    // one just set. An input without text counts as an empty search.
    if (searchInput_.Text && !settingText_) {
        searchText_ = searchInput_.Text().value_or(std::string());
    }
    if (searchInput_.Listen) {
        searchInput_.Listen([this, alive = std::weak_ptr<bool>(alive_)](const std::string& text) {
            if (!alive.expired()) {
                SetSearchText(text);
            }
        });
    }
}

// An empty search gives an empty list, not the whole catalog.
PluginCatalogMenuController::Models PluginCatalogMenuController::SearchModels() const
{
    Models models;
    const auto* settings = PluginCatalogMenuUiSettings::Instance();
    if (searchText_.empty() || !settings) {
        return models;
    }
    for (auto& plugin : settings->GetPluginsFromSearch(searchText_)) {
        models.push_back({std::move(plugin), State::Enabled});
    }
    return models;
}

// The pool is a stack and grows on demand: with seven idle rows the last one made is rented first,
// and an eighth rent builds a new row. The caller must add the row to the view, or ClearList
// cannot return it.
PluginCatalogMenuItemView& PluginCatalogMenuController::RentRow()
{
    PluginCatalogMenuItemView* row = nullptr;
    if (idleRows_.empty()) {
        row = &PluginCatalogMenuItemView::Build(scene_, view_.ContentRect());
    } else {
        row = idleRows_.back();
        idleRows_.pop_back();
    }
    row->Owner().SetActive(true);
    return *row;
}

// Rows are cleared before they go idle, which drops their click subscriptions, so listeners have
// to be attached again after each build.
void PluginCatalogMenuController::ClearList()
{
    for (auto* row : view_.MenuItems()) {
        row->Clear();
        row->Owner().SetActive(false);
        idleRows_.push_back(row);
    }
    view_.ClearItems();
}

void PluginCatalogMenuController::OnPluginEntitiesReceived(const Models& models)
{
    try {
        const auto* settings = PluginCatalogMenuUiSettings::Instance();
        const auto margin = settings ? settings->GetMainPanelContentMargin() : engine::RectOffset{};
        const bool isArray = sharedData_ && sharedData_->IsAttributeArrayType();
        const auto attribute = sharedData_ ? sharedData_->Attribute : nullptr;
        int index = 0;
        for (const auto& model : models) {
            auto& row = RentRow();
            row.Owner().SetName("Item " + std::to_string(index));
            // Rented rows come in stack order, not list order, so the sibling index is set afresh
            // for each.
            row.Owner().SetSiblingIndex(index++);
            row.SetModel(model);
            auto& stored = row.Model();
            // Set on the row's own copy of the model and before Redraw, which colours the row from
            // it. Without an attribute to match, every row is disabled.
            stored.State = model.Entity && attribute && Network::PluginCatalogUtils::IsPluginEntityEnabled(*model.Entity, isArray, *attribute, macrotypes_)
                               ? State::Enabled
                               : State::Disabled;
            row.SubscribeToDescriptionClick([this](PluginCatalogMenuItemView& item) { OnMenuItemDescriptionExpandClick(item); });
            view_.AddItem(row);
            row.Redraw(margin.left, margin.right);
        }
        UpdateMenuItemsPositionAndSize();
        // The height only grows here: with 600 now and rows adding up to 450 it stays 600.
        view_.SetContentHeight(std::max(view_.ContentHeight(), CombinedHeight()));
        // Runs once the rows are in the view and positioned, so a listener can walk the finished
        // list.
        if (onUpdateCompleted_) {
            onUpdateCompleted_();
        }
        view_.SetScrollBeginDragCallback([this] {
            Events::PluginCatalogBeginDragEvent::Invoke(Events::PluginCatalogBeginDragEvent::Data{view_.ScrollRect().GetHandle()});
        });
        // Recorded only after the list was built, and only once, so going back to a level already
        // in the history does not add it twice.
        if (selectedEntity_ && std::find(navigationHistory_.begin(), navigationHistory_.end(), selectedEntity_) == navigationHistory_.end()) {
            navigationHistory_.push_back(selectedEntity_);
        }
    } catch (const std::exception& error) {
        MerrowinLab::Utils::AppLogger::PrintException(error);
    }
    // Reached after an exception too, so a failed build does not leave the preloader running.
    StopPreloader();
}

void PluginCatalogMenuController::UpdateMenuItemsPositionAndSize() const
{
    const auto* settings = PluginCatalogMenuUiSettings::Instance();
    if (!settings) {
        return;
    }
    // y is the distance down from the top. With rows of 40 and delimiters of 1 the rows land at 0,
    // 41 and 82.
    float y = 0;
    for (auto* row : view_.MenuItems()) {
        const auto kind = row->Model().ThemeKind();
        row->SetHeight(settings->GetMenuItemHeight(kind));
        row->SetPosition(y);
        y += settings->GetMenuItemHeight(kind) + settings->GetMenuItemDelimiterHeight(kind);
    }
}

float PluginCatalogMenuController::CombinedHeight() const
{
    const auto* settings = PluginCatalogMenuUiSettings::Instance();
    if (!settings) {
        return 0;
    }
    std::vector<GUI::NetworkPluginEntityType> kinds;
    kinds.reserve(view_.MenuItems().size());
    for (const auto* row : view_.MenuItems()) {
        kinds.push_back(row->Model().ThemeKind());
    }
    return settings->GetMenuItemsCombinedHeight(kinds);
}

void PluginCatalogMenuController::OnMenuItemDescriptionExpandClick(PluginCatalogMenuItemView& row)
{
    // Disabled rows and rows without a description ignore the tap, so no empty panel opens.
    if (row.Model().State == State::Disabled || !row.Model().Entity || row.Model().Entity->GetDescription().empty()) {
        return;
    }
    row.ExpandDescription([this](PluginCatalogMenuItemView& item, bool open, float height) { ExpandHeightCallback(item, open, height); });
}

// Restacks the whole list with at most one description open: the toggled row keeps its extra
// height, the others collapse. With rows of 40, delimiters of 1 and the second row opened by 60,
// the first three rows land at 0, 41 and 142.
void PluginCatalogMenuController::ExpandHeightCallback(PluginCatalogMenuItemView& toggled, bool open, float height)
{
    const auto* settings = PluginCatalogMenuUiSettings::Instance();
    if (!settings) {
        return;
    }
    float y = 0;
    for (auto* row : view_.MenuItems()) {
        const auto kind = row->Model().ThemeKind();
        row->SetPosition(y);
        y += settings->GetMenuItemHeight(kind) + settings->GetMenuItemDelimiterHeight(kind);
        if (row == &toggled && open) {
            row->Model().State = State::Active;
            y += height;
        } else {
            // Only Active falls back to Enabled; a disabled row stays disabled.
            if (row->Model().State == State::Active) {
                row->Model().State = State::Enabled;
            }
            row->Collapse();
        }
        row->SetInfoState(row->Model().State);
        row->UpdateState();
    }
    // The content never gets shorter than the scroll area. With an area of 500, rows of 450 and a
    // description of 60 it becomes 510, and 500 again once closed.
    view_.SetContentHeight(std::max(view_.ScrollRect().Transform().GetRect().height, CombinedHeight() + (open ? height : 0)));
}

void PluginCatalogMenuController::PluginParameterSelected(PluginCatalogMenuItemView& item) const
{
    if (sharedData_ && sharedData_->OnPluginParameterSelected) {
        sharedData_->OnPluginParameterSelected(item.Model().Entity);
    }
}

// The callback must unpack the std::any by the type it is given: PluginCategory from the fixed
// cases carries the shared data, the other cases carry the popped entity's parent. With an empty
// history the top level is rebuilt here before the callback runs.
void PluginCatalogMenuController::StepBackInHistory(const StepBackCallback& callback)
{
    if (navigationHistory_.empty()) {
        UpdateDropdownUi(sharedData_);
        if (callback) {
            callback(Kind::PluginCategory, std::any(sharedData_));
        }
        return;
    }
    // A copy, not a reference, because pop_back destroys the stored pointer. The level is popped
    // even when there is no callback.
    const auto entity = navigationHistory_.back();
    navigationHistory_.pop_back();
    if (!callback) {
        return;
    }
    const auto level = Network::PluginCatalogUtils::GetPluginEntityBackwardHierarchyType(*entity);
    switch (level) {
    case Kind::Plugin: callback(entity->GetNetworkPluginEntityType(), std::any(entity->Parent())); break;
    case Kind::PluginCategory: callback(Kind::PluginCategory, std::any(sharedData_)); break;
    default: callback(level, std::any(entity->Parent())); break;
    }
}

void PluginCatalogMenuController::UpdateMenuPanel() { view_.ResetContentAnchors(); }

void PluginCatalogMenuController::StopPreloader()
{
    if (preloaderId_.empty()) {
        return;
    }
    if (auto* preloader = preloader_ ? preloader_() : nullptr) {
        preloader->End(preloaderId_);
    }
    // Cleared even if the preloader is gone, so that the next layout can start a new one.
    preloaderId_.clear();
}

} // namespace PVA::GUI
