/*
 * Drives the icon picker for three uses: the widget's own icon, a context menu icon and a control
 * attribute. Each UpdateMenu overload stores its model and calls Open, which resets the view and
 * fills the chosen tab. The grid holds views just for the paginator's current window; scrolling
 * moves the window and CreateIconsMenuItems swaps views through the pool. Widget picks are sent
 * out as commands, while the other two uses write to their shared model and call its callback.
 */
#include "shell/iconpicker/AppIconPickerMenuController.h"

#include "editor/commands/SetAttributeValueCommand.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "foundation/assets/IconsBundleProvider.h"
#include "model/contracts/IAttribute.h"
#include "model/enums/AttributeType.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/services/AttributeHelper.h"
#include "model/values/AttributeValue.h"
#include "shell/actionbar/ActionBarController.h"
#include "shell/iconpicker/AppIconPickerMenuIconView.h"
#include "shell/iconpicker/AppIconPickerMenuView.h"
#include "toolkit/ScrollRectExtend.h"
#include "toolkit/theme/AppIconPickerMenuUiSettings.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace PVA::GUI {

using Core::Models::AttributeType;

AppIconPickerMenuController::AppIconPickerMenuController(AppIconPickerMenuView& view, const AppIconPickerMenuUiSettings& settings, Sources sources)
    : view_(view), settings_(settings), sources_(std::move(sources))
{
    // Without a template there is no pool and the grid stays empty, so each use of `pool_` checks
    // it first.
    if (auto* icon = view_.IconTemplate.Get()) {
        pool_ = std::make_unique<Merrowin::Utils::ViewObjectPool<AppIconPickerMenuIconView>>(view_.ContentRect.Get(), *icon, PoolCapacity);
    }
}

AppIconPickerMenuController::~AppIconPickerMenuController() = default;

std::string AppIconPickerMenuController::IconTitle(const std::string& iconName)
{
    // "arrow_left.svg" loses everything from its last dot, '_' becomes a space and each word gets
    // a capital: "Arrow Left". Without a dot, rfind gives npos and the whole name is kept.
    std::string title = iconName.substr(0, iconName.rfind('.'));
    bool wordStart = true;
    for (char& c : title) {
        if (c == '_') {
            c = ' ';
        }
        // The standard toupper and tolower are undefined for negative values, which a plain char
        // can hold, hence the cast.
        const auto byte = static_cast<unsigned char>(c);
        c = static_cast<char>(wordStart ? std::toupper(byte) : std::tolower(byte));
        wordStart = c == ' ';
    }
    return title;
}

void AppIconPickerMenuController::UpdateMenu(Tab tab)
{
    // Each overload clears the models it doesn't use. Open and OnMenuIconClick tell the uses apart
    // by which model is set, so a leftover one would receive the wrong pick.
    contextModel_.reset();
    controlModel_.reset();
    Open(IconPicketMenuModel::WidgetIcon, tab);
}

void AppIconPickerMenuController::UpdateMenu(const std::shared_ptr<ContextMenuIconPickerModel>& model, Tab tab)
{
    contextModel_ = model;
    controlModel_.reset();
    Open(IconPicketMenuModel::ContextMenuIcon, tab);
}

void AppIconPickerMenuController::UpdateMenu(const std::shared_ptr<ControlAttributeIconPickerModel>& model, Tab tab)
{
    controlModel_ = model;
    contextModel_.reset();
    Open(IconPicketMenuModel::ControlAttribute, tab);
}

void AppIconPickerMenuController::SetTitle(const std::string& text) const
{
    if (sources_.ActionBar) {
        sources_.ActionBar->SetTitleText(text);
    }
}

void AppIconPickerMenuController::Open(IconPicketMenuModel mode, Tab tab)
{
    // The title stays empty until CreateIconsMenuItems places the marked icon and names it.
    SetTitle({});
    mode_ = mode;
    tab_ = tab;
    lastSelectedIcon_.clear();
    // The icon to mark comes from the active model, or else from the widget's image attribute, but
    // only if that was changed.
    if (contextModel_) {
        lastSelectedIcon_ = contextModel_->SelectedIconName;
    } else if (controlModel_) {
        lastSelectedIcon_ = controlModel_->SelectedIconName;
    } else if (const auto image = sources_.WidgetIconAttribute ? sources_.WidgetIconAttribute(AttributeType::ImageSource) : nullptr;
               image && Core::Services::AttributeHelper::IsAttributeChanged(*image)) {
        lastSelectedIcon_ = image->GetValue<std::string>();
    }
    // Clears the old grid and its subscriptions before the column count and tab contents are
    // replaced.
    ClearGrid();
    const auto orientation = sources_.Orientation ? sources_.Orientation() : Core::States::ApplicationOrientation::P;
    // ItemSize and the row count divide by this, so it's at least 1.
    columns_ = std::max(settings_.GetMenuPanelItemColumns(orientation), 1);
    spacing_ = settings_.GetMenuPanelItemSpacing();
    view_.UpdateMenuSize(sources_.ScreenWidth ? sources_.ScreenWidth() : 0, sources_.SheetHeight ? sources_.SheetHeight() : 0,
                         settings_.GetMenuPanelContentMargin());
    // Both panels are switched off and the previous clipboard images put away before the chosen
    // tab turns its own panel on. The palette is offered for the widget icon alone.
    view_.EnableColorPalette(false);
    view_.EnableClipboardPanel(false);
    PutClipboardAway();
    view_.EnableClipboardPanel(tab == Tab::Clipboard);
    view_.EnableColorPalette(tab == Tab::Color && mode == IconPicketMenuModel::WidgetIcon);
    // These two tabs show no grid, so the scroll content gets no height.
    if (tab == Tab::Clipboard || tab == Tab::Browse) {
        view_.SetHeight(0);
    }
    switch (tab) {
    case Tab::Icons:
    case Tab::Color: {
        UpdateScrollableViewModel();
        if (mode == IconPicketMenuModel::WidgetIcon) {
            // The palette colour is set before the tiles are made, because they read it through
            // GetIconColor. It is also set before the colour subscription below, so the preset
            // isn't handled as a user's pick.
            const auto colour = sources_.WidgetIconAttribute ? sources_.WidgetIconAttribute(AttributeType::Color) : nullptr;
            view_.SelectDefaultColor(colour ? colour->GetValue<engine::Color>() : sources_.DefaultWhite);
        } else {
            view_.SelectDefaultColor(sources_.DefaultWhite);
        }
        CreateIconsMenuItems();
        // Subscribed before ScrollToMarkedIcon, so a scroll event raised by that jump can reach
        // the handler.
        view_.SubscribeToContentScroll([this](float y) { OnContentScrolled(y); });
        view_.SubscribeToColorSelected([this](engine::Color colour) { OnColorSelected(colour); });
        ScrollToMarkedIcon();
        // Search counts as active when the optional holds a value, even an empty text.
        if (sources_.SearchText && sources_.SearchText() && sources_.ListenToSearchText) {
            // Each change of the text opens the grid again over it, in the same mode.
            sources_.ListenToSearchText([this, alive = std::weak_ptr<bool>(alive_)](const std::string&) {
                if (!alive.expired()) {
                    Open(mode_, Tab::Icons);
                }
            });
        }
        break;
    }
    case Tab::Clipboard:
        if (sources_.ShowClipboardImages) {
            // The callback may arrive after the controller is gone. The weak pointer has expired
            // by then, and `this` isn't touched.
            sources_.ShowClipboardImages([this, alive = std::weak_ptr<bool>(alive_)](const std::string& hash) {
                if (!alive.expired()) {
                    OnClipboardImageSelected(hash);
                }
            });
        }
        break;
    case Tab::Browse:
        if (sources_.PickGalleryImage) {
            sources_.PickGalleryImage([this, alive = std::weak_ptr<bool>(alive_)](const std::string& path) {
                if (!alive.expired()) {
                    OnImageGalleryCallback(path);
                }
            });
        }
        break;
    default: break;
    }
}

void AppIconPickerMenuController::ClearGrid()
{
    view_.ClearSubscriptions();
    const auto colour = GetIconColor();
    for (auto* item : view_.MenuItems) {
        item->SetIconColor(colour);
        if (pool_) {
            pool_->Return(*item);
        }
    }
    view_.MenuItems.clear();
    models_.clear();
    // The next scroll event is compared with this, so a new grid has to start from the top.
    lastY_ = 0;
}

void AppIconPickerMenuController::UpdateScrollableViewModel()
{
    const std::string filter = sources_.SearchText ? sources_.SearchText().value_or(std::string()) : std::string();
    auto& icons = sources_.Icons;
    paginator_.emplace(
        [&icons](const std::string& text) {
            // Asks for the number of matches first, then fetches them all as one page. The lambda
            // refers to the icon source itself and not to a local, so it still works after this
            // method returns, as long as the source lives.
            return icons.GetAllIconNamesWithFilter(0, icons.GetAllIconNamesCountWithFilter(text), text);
        },
        static_cast<int>(icons.GetAllIconNames().size()), columns_, filter);
    // The index is looked up by name without the filter, so it fits only the unfiltered list.
    // While searching, the window therefore stays at the start.
    if (filter.empty() && !lastSelectedIcon_.empty()) {
        paginator_->CentreOn(icons.GetIconIndex(lastSelectedIcon_));
    }
    models_ = paginator_->TakeItemModels();
    // The height covers all matches, not just the window, so the scroll range is right from the
    // start. Ten names in four columns give ceil(2.5) = 3 rows; integer division would lose the
    // last one.
    view_.SetHeight(RowStep() * std::ceil(static_cast<float>(icons.GetAllIconNamesCountWithFilter(filter)) / static_cast<float>(columns_)));
    view_.ResetScrollPosition();
}

float AppIconPickerMenuController::ItemSize() const
{
    // There is one gap fewer than columns: a width of 400 with four columns and a spacing of 16
    // gives (400 - 48) / 4 = 88.
    return (view_.ContentWidth() - spacing_.x * static_cast<float>(columns_ - 1)) / static_cast<float>(columns_);
}

void AppIconPickerMenuController::CreateIconsMenuItems()
{
    auto& items = view_.MenuItems;
    const auto inWindow = [this](int index) {
        return std::any_of(models_.begin(), models_.end(), [index](const auto& m) { return m.Index == index; });
    };
    // Views that stay in the window keep their place; only those leaving it go back.
    for (auto it = items.begin(); it != items.end();) {
        if (!(*it)->Model() || !inWindow((*it)->Model()->Index)) {
            if (pool_) {
                pool_->Return(**it);
            }
            it = items.erase(it);
        } else {
            ++it;
        }
    }
    const float size = ItemSize();
    const float step = RowStep();
    const auto colour = GetIconColor();
    for (std::size_t position = 0; position < models_.size(); ++position) {
        auto& model = models_[position];
        // The model can be read without a check, since the loop above has removed the views that
        // had none.
        const bool shown = std::any_of(items.begin(), items.end(), [&model](const auto* view) { return view->Model()->Index == model.Index; });
        if (shown || !pool_) {
            continue;
        }
        auto& view = pool_->Rent();
        view.Owner().SetActive(true);
        // The state is set on the model before the view receives it, so that UpdateState draws the
        // tile as selected.
        if (model.IconName == lastSelectedIcon_) {
            model.SetState(InteractableComponentStateType::Selected);
            SetTitle(IconTitle(model.IconName));
        }
        view.SetModel(model);
        view.SetIconSprite(sources_.Icons.GetIconSprite(model.IconName));
        view.SetIconColor(colour);
        view.UpdateState(settings_);
        view.Owner().SetSiblingIndex(static_cast<int>(position));
        view.SetSize(size, size);
        // The place comes from the index in the whole list, not in the window. With four columns,
        // index 9 sits in column 1, row 2, at x = 1 step and y = -2 steps, as rows run downwards.
        view.SetPosition(static_cast<float>(model.Index % columns_) * step, -static_cast<float>(model.Index / columns_) * step);
        view.SubscribeToClick([this](AppIconPickerMenuIconView& clicked) { OnMenuIconClick(clicked); });
        items.push_back(&view);
    }
}

// The window was moved to the marked icon: the grid is scrolled to it, or it opens on an empty top.
void AppIconPickerMenuController::ScrollToMarkedIcon() const
{
    auto* scroll = view_.ScrollView.Get();
    const auto marked = std::find_if(view_.MenuItems.begin(), view_.MenuItems.end(),
                                     [this](const auto* item) { return item->Model() && item->Model()->IconName == lastSelectedIcon_; });
    if (scroll && marked != view_.MenuItems.end()) {
        Core::Utils::ScrollRectExtend::ScrollToCenterVertical(*scroll, (*marked)->Owner().Transform());
    }
}

void AppIconPickerMenuController::OnContentScrolled(float y)
{
    if (tab_ != Tab::Icons || !paginator_) {
        return;
    }
    const float previous = lastY_;
    // Stored even when the window doesn't move, so the next event is compared with the latest
    // position.
    lastY_ = y;
    // The views are touched only when the paginator reports a new window; small scrolls within it
    // cost no rebuild.
    if (paginator_->OnContentScrolled(y, previous, view_.VisibleHeight(), ItemSize() + spacing_.y)) {
        models_ = paginator_->TakeItemModels();
        CreateIconsMenuItems();
    }
}

engine::Color AppIconPickerMenuController::GetIconColor() const
{
    return view_.GetColorPickerSelectedColor().value_or(settings_.GetIconDefaultColor());
}

void AppIconPickerMenuController::SetWidgetIcon(AttributeType type, Core::Models::DynamicValue value) const
{
    // The value goes out as a command event instead of being written to the attribute here.
    // Without an attribute nothing is sent.
    if (auto attribute = sources_.WidgetIconAttribute ? sources_.WidgetIconAttribute(type) : nullptr) {
        Core::Signals::ExecuteCommandEvent::Invoke(Core::Signals::ExecuteCommandEventSignalData{std::make_shared<Core::Commands::SetAttributeValueCommand>(
            std::move(attribute), std::make_shared<Core::Models::AttributeValue>(std::move(value)), false)});
    }
}

void AppIconPickerMenuController::WidgetIconChanged() const
{
    if (sources_.ActionBar) {
        sources_.ActionBar->UpdateWidgetIcon();
    }
    if (sources_.SetWidgetDirty) {
        sources_.SetWidgetDirty();
    }
}

void AppIconPickerMenuController::OnMenuIconClick(AppIconPickerMenuIconView& clicked)
{
    // All marks are cleared first, so at most one tile in the window stays selected.
    for (auto* item : view_.MenuItems) {
        if (auto* model = item->MutableModel()) {
            model->SetState(InteractableComponentStateType::Enabled);
            item->UpdateState(settings_);
        }
    }
    auto* model = clicked.MutableModel();
    if (!model) {
        return;
    }
    model->SetState(InteractableComponentStateType::Selected);
    clicked.UpdateState(settings_);
    // Copied because the title is set after the callbacks, which may reopen the menu and replace
    // the model.
    const std::string name = model->IconName;
    lastSelectedIcon_ = name;
    if (mode_ == IconPicketMenuModel::WidgetIcon) {
        SetWidgetIcon(AttributeType::ImageSource, Core::Models::DynamicValue(name));
        // A pick applies the palette's colour too, or the default icon colour without one.
        OnColorSelected(GetIconColor());
    } else if (contextModel_) {
        // Written back before the callback, which gets this model. Open also reads it, so the mark
        // survives when a search text rebuilds the grid.
        contextModel_->SelectedIconName = name;
        if (contextModel_->IconSelectedCallback) {
            contextModel_->IconSelectedCallback(*contextModel_);
        }
    } else if (controlModel_) {
        controlModel_->SelectedIconName = name;
        if (controlModel_->IconSelectedCallback) {
            controlModel_->IconSelectedCallback(*controlModel_);
        }
    }
    SetTitle(IconTitle(name));
}

void AppIconPickerMenuController::OnColorSelected(engine::Color colour)
{
    // Recolours the tiles now in the window; those rented later take their colour from
    // GetIconColor.
    for (auto* item : view_.MenuItems) {
        item->SetIconColor(colour);
    }
    SetWidgetIcon(AttributeType::Color, Core::Models::DynamicValue(colour));
    WidgetIconChanged();
}

void AppIconPickerMenuController::PutClipboardAway() const
{
    if (sources_.HideClipboardImages) {
        sources_.HideClipboardImages();
    }
}

void AppIconPickerMenuController::OnClipboardImageSelected(const std::string& hash)
{
    // A clipboard picture is stored by its hash in the same attribute that otherwise holds an icon
    // name. The action bar is told last, after the image has been handed over for caching.
    SetWidgetIcon(AttributeType::ImageSource, Core::Models::DynamicValue(hash));
    if (sources_.CacheClipboardImage) {
        sources_.CacheClipboardImage(hash);
    }
    WidgetIconChanged();
}

void AppIconPickerMenuController::OnImageGalleryCallback(const std::string& path)
{
    if (path.empty() || !sources_.AssignGalleryImage) {
        return; // a cancelled pick leaves the icon as it is
    }
    // The bar shows the new icon once the picture is assigned, frames later.
    sources_.AssignGalleryImage(path, [this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired()) {
            WidgetIconChanged();
        }
    });
}

void AppIconPickerMenuController::ResetWidgetIcon()
{
    // Sends two commands, an empty image source and the default white, then refreshes the bar and
    // marks the widget dirty once for both.
    SetWidgetIcon(AttributeType::ImageSource, Core::Models::DynamicValue(std::string()));
    SetWidgetIcon(AttributeType::Color, Core::Models::DynamicValue(sources_.DefaultWhite));
    WidgetIconChanged();
}

} // namespace PVA::GUI
