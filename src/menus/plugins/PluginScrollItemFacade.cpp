/*
 * Fills an existing row view from one catalogue entity and keeps it working until it is disposed
 * of or destroyed. The constructor puts the row under its parent, lets the entity's type choose
 * the text and picture, and hands both to Fill, which also wires the buttons of an enabled row.
 * From then on a timer compares the widths of text and scroll view. Timer and click handlers
 * capture this and are gathered in disposables_, so they have to end before the facade does.
 */
#include "menus/plugins/PluginScrollItemFacade.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"
#include "menus/plugins/PluginScrollItemView.h"
#include "plugins/catalog/NetworkPluginCategoryModel.h"
#include "plugins/catalog/NetworkPluginModel.h"
#include "plugins/catalog/NetworkPluginParamsModel.h"
#include "shell/images/ImageProvider.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"

namespace PVA::GUI {

using Network::NetworkPluginCategoryModel;
using Network::NetworkPluginEntityType;

namespace {

std::string NameOrNull(const std::string& name) { return name.empty() ? "Null" : name; }

} // namespace

PluginScrollItemFacade::PluginScrollItemFacade(std::vector<std::string> types, bool isArray, engine::SceneObject& parent, PluginScrollItemView& view,
                                               Entity entity, Network::PluginParamDirection direction, Services services, bool isEnabled)
    : types_(std::move(types)), isArray_(isArray), view_(view), entity_(std::move(entity)), direction_(direction), services_(std::move(services)),
      isEnabled_(isEnabled)
{
    view.Owner().SetParent(&parent, false);
    view.Owner().SetActive(true);
    // A missing entity counts as None and takes the default branch, so the row is shown but not
    // filled.
    switch (entity_ ? entity_->GetNetworkPluginEntityType() : NetworkPluginEntityType::None) {
    case NetworkPluginEntityType::Plugin:
        InitializeForPlugin();
        break;
    case NetworkPluginEntityType::PluginCategory:
        InitializeForPluginCategory();
        break;
    case NetworkPluginEntityType::PluginSubCategory:
        InitializeForPluginSubCategory();
        break;
    case NetworkPluginEntityType::PluginParams:
        InitializeForPluginParams();
        break;
    default:
        break;
    }
    FixScroll();
    SetBackgroundColor();
}

// Leaves the row itself in the scene; only Dispose destroys it.
PluginScrollItemFacade::~PluginScrollItemFacade() { disposables_.Clear(); }

// Uses the view unchecked, because it runs only within the constructor, which was given the view
// by reference.
void PluginScrollItemFacade::Fill(const std::string& text, const std::optional<std::string>& sprite)
{
    auto* view = view_.Get();
    if (auto* forward = view->Forward.Get()) {
        forward->Interactable = true;
    }
    if (auto* image = view->Img.Get()) {
        image->Owner().SetActive(true);
        if (sprite && services_.Sprites) {
            if (auto found = services_.Sprites(*sprite)) {
                image->SetSprite(std::move(found));
            }
        }
    }
    if (auto* content = view->Content.Get()) {
        content->SetText(text);
    }
    // The forward button is interactable by now even on a row that isn't enabled; this flag
    // decides only whether clicks have handlers.
    if (!isEnabled_) {
        return;
    }
    // Each handler holds the address of its callback member, not a copy, so a callback assigned
    // after construction is the one called and an unset one is skipped.
    for (const auto& [button, action] : {std::pair{view->Forward.Get(), &OnSelect}, std::pair{view->Body.Get(), &OnClick}}) {
        if (button) {
            disposables_.Add(button->OnClick.Subscribe([this, action] {
                if (*action) {
                    (*action)(entity_);
                }
            }));
        }
    }
}

void PluginScrollItemFacade::InitializeForPluginCategory()
{
    const auto* category = entity_->GetConcrete<NetworkPluginCategoryModel>();
    const auto subCategories = category->SubCategories.size();
    // Sub-categories take precedence over plugins: 3 sub-categories and 10 plugins show (3), while
    // no sub-categories and 10 plugins show (10).
    const auto count = subCategories > 0 ? subCategories : category->Plugins.size();
    Fill(NameOrNull(category->PluginCategoryName) + " (" + std::to_string(count) + ")", std::nullopt);
}

// Shares the category's model class but counts the plugins alone.
void PluginScrollItemFacade::InitializeForPluginSubCategory()
{
    const auto* category = entity_->GetConcrete<NetworkPluginCategoryModel>();
    Fill(NameOrNull(category->PluginCategoryName) + " (" + std::to_string(category->Plugins.size()) + ")", std::nullopt);
}

void PluginScrollItemFacade::InitializeForPlugin()
{
    const auto* plugin = entity_->GetConcrete<Network::NetworkPluginModel>();
    Fill(NameOrNull(plugin->PluginNameWithIO), services_.Images ? services_.Images->GetSprite("Plugin") : std::nullopt);
}

void PluginScrollItemFacade::InitializeForPluginParams()
{
    const auto* param = entity_->GetConcrete<Network::NetworkPluginParamsModel>();
    Fill(NameOrNull(param->PluginParamName),
         services_.Images ? services_.Images->GetPluginParamDirectionSprite(param->GetPluginParamDirection()) : std::nullopt);
}

void PluginScrollItemFacade::FixScroll()
{
    auto* view = view_.Get();
    if (!view || !view->ScrollRect.Get() || !view->Content.Get() || !services_.Scheduler) {
        return;
    }
    // Repeating the check picks up later changes in the width of the text or the row.
    disposables_.Add(services_.Scheduler->Every(std::chrono::seconds(1), [this] { CheckScroll(); }));
}

void PluginScrollItemFacade::CheckScroll() const
{
    // The handles are read again on each tick, since the row may have gone since the timer was
    // started.
    auto* view = view_.Get();
    auto* scroll = view ? view->ScrollRect.Get() : nullptr;
    auto* content = view ? view->Content.Get() : nullptr;
    if (scroll && content) {
        // The comparison is strict: text 200 wide in a view of 150 scrolls, while equal widths
        // don't.
        scroll->SetEnabled(scroll->Owner().Transform().GetRect().width < content->Owner().Transform().GetRect().width);
    }
}

// Only ever switches the background on; an enabled row keeps it as the view had it.
void PluginScrollItemFacade::SetBackgroundColor()
{
    if (auto* background = view_.Get() ? view_.Get()->Background.Get() : nullptr; background && !isEnabled_) {
        background->SetEnabled(true);
    }
}

// Subscriptions end first, so no tick or click can reach a row that is being destroyed. Emptying
// the handle makes View return null and leaves a second call nothing to destroy.
void PluginScrollItemFacade::Dispose()
{
    disposables_.Clear();
    if (auto* view = view_.Get()) {
        view->Owner().GetScene().Destroy(view->Owner());
    }
    view_ = {};
}

} // namespace PVA::GUI
