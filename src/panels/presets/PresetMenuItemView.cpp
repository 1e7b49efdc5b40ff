/*
 * Shows one entry of the presets list, either a preset or a clone of a hidden control, and tells a
 * tap, a drag-out and a list scroll apart. Assigning stores the model and facade, sizes the item
 * around the preview and fills the texts; Clear gives all of it up so the item can be used again.
 * A press starts in OnPointerDown, is watched by Update, and ends as a drag-out, by running out of
 * time or in OnPointerUp. Drag events are also handed on, so that the list still scrolls under a
 * finger resting on an item. Whether _hiddenModel is set decides which callback a gesture reaches.
 */
#include "panels/presets/PresetMenuItemView.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/PointerEventData.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/SvgImage.h"
#include "foundation/account/UserAccountData.h"
#include "foundation/app/ApplicationOrientation.h"
#include "foundation/states/StateManager.h"
#include "foundation/text/InputUtils.h"
#include "foundation/utils/InvariantNumber.h"
#include "link/info/WidgetInfo.h"
#include "editor/commands/SetAttributeValueCommand.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/controls/kinds/RadioButtonGroupModel.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/values/AttributeValue.h"
#include "presentation/views/ControlView.h"
#include "model/presets/IControlModelPreset.h"
#include "panels/presets/PresetsMenuPanelView.h"
#include "presentation/facades/EntityFacade.h"
#include "toolkit/gui/UiIcon.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/PanelsUiSettings.h"
#include "toolkit/theme/ThemeRules.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace PVA::GUI {

namespace {

// The search starts at the parent, so a scroll on the item itself is not taken for the list's. The
// result is null while the item has no parent.
engine::ScrollRect* ListScroll(const engine::SceneObject& item)
{
    const auto* parent = item.Parent();
    return parent ? parent->GetComponentInParent<engine::ScrollRect>() : nullptr;
}

} // namespace

// Only the references to child parts are carried over; model, facade, callbacks and press state
// start empty, so two items never share a preview.
std::unique_ptr<engine::Component> PresetMenuItemView::Clone() const
{
    auto copy = std::make_unique<PresetMenuItemView>();
    copy->_presetContent = _presetContent;
    copy->_menu = _menu;
    copy->_menuGlyph = _menuGlyph;
    copy->_headerLabel = _headerLabel;
    copy->_footerLabel = _footerLabel;
    return copy;
}

// Until this runs, a clone's references still point at the parts of the item it was copied from;
// the map swaps them for the clone's own.
void PresetMenuItemView::RemapReferences(const engine::CloneMap& map)
{
    _presetContent = map.Map(_presetContent.Get());
    _menu = map.MapComponent(_menu.Get());
    _menuGlyph = map.MapComponent(_menuGlyph.Get());
    _headerLabel = map.MapComponent(_headerLabel.Get());
    _footerLabel = map.MapComponent(_footerLabel.Get());
}

engine::RectTransform& PresetMenuItemView::RectTransform() const { return Owner().Transform(); }

std::string PresetMenuItemView::FooterText(float width, float height)
{
    using MerrowinLab::Utils::InvariantNumber;
    return InvariantNumber::FormatUpToFourDecimals(width) + "x" + InvariantNumber::FormatUpToFourDecimals(height);
}

void PresetMenuItemView::PlacePreview(float extraWidth, bool stretch)
{
    auto* content = _presetContent.Get();
    auto* view = _facade ? _facade->GetRectTransform() : nullptr;
    // Read before the stretch below sets the view's size delta to zero, after which the preview's
    // size could no longer be taken from it.
    const engine::Vector2 previewSize = view ? view->SizeDelta() : engine::Vector2{0, 0};
    if (content) {
        content->Transform().SetSizeDelta(previewSize);
    }
    const auto* theme = PanelsUiSettings::Instance();
    const float minWidth = theme ? theme->GetPresetsPanelMenuItemMinWidth() : 0.0f;
    const float minHeight = theme ? theme->GetPresetsPanelMenuItemMinHeight() : 0.0f;
    const float header = theme ? theme->GetPresetsPanelMenuItemHeaderSize() : 0.0f;
    const float footer = theme ? theme->GetPresetsPanelMenuItemFooterSize() : 0.0f;
    // Room for the header and footer is added to the height only. With a minimum of 80x60, a
    // 100x40 preview, an extraWidth of 120, a header of 20 and a footer of 10, the item becomes
    // 120x70.
    RectTransform().SetSizeDelta({std::max({previewSize.x, minWidth, extraWidth}), std::max(previewSize.y + header + footer, minHeight)});
    if (!view || !content) {
        return;
    }
    view->Owner().SetParent(content, false);
    // A stretched view takes its size from the content object, which was given the preview's size
    // above, so a zero size delta fills it exactly. Otherwise the view keeps its own size and
    // hangs from the content's top left corner.
    if (stretch) {
        view->SetAnchorMin({0, 0});
        view->SetAnchorMax({1, 1});
        view->SetPivot({0.5f, 0.5f});
        view->SetSizeDelta({0, 0});
    } else {
        view->SetAnchorMin({0, 1});
        view->SetAnchorMax({0, 1});
        view->SetPivot({0, 1});
    }
    // The position is reset after anchors and pivot, because it is relative to them.
    view->SetLocalPosition({0, 0, 0});
    view->SetAnchoredPosition({0, 0});
}

void PresetMenuItemView::AssignPreset(Preset preset, std::shared_ptr<EntityFacade> facade)
{
    _presetModel = std::move(preset);
    _facade = std::move(facade);
    if (auto* header = _headerLabel.Get()) {
        header->SetText(_presetModel ? _presetModel->Name() : std::string());
    }
    const float menuWidth = _menu.Get() ? _menu->Owner().Transform().GetRect().width : 0.0f;
    // The header text has to be set by now, as its preferred width is measured here; the menu's
    // width is added so that the two fit side by side.
    PlacePreview(GetHeaderTextPreferredWidth() + menuWidth, false);
    if (auto* footerLabel = _footerLabel.Get()) {
        // The footer shows the model's outer size, not the size of the scaled preview.
        const auto outer = _presetModel ? _presetModel->OuterSize() : Core::Models::GSize{};
        footerLabel->SetText(FooterText(outer.width, outer.height));
    }
    ScheduleTouchOff();
    UpdateContextMenuState();
}

void PresetMenuItemView::AssignHiddenControl(Control copy, std::shared_ptr<EntityFacade> facade)
{
    _hiddenModel = std::move(copy);
    _facade = std::move(facade);
    // Runs before the preview is placed, so that the item is measured after the size attribute has
    // changed.
    HalveRadioGroupSize();
    PlacePreview(0, true);
    if (auto* header = _headerLabel.Get()) {
        header->SetText({});
    }
    if (auto* footerLabel = _footerLabel.Get()) {
        const auto outer = _hiddenModel ? _hiddenModel->OuterSize().Value() : Core::Models::GSize{};
        footerLabel->SetText(FooterText(outer.width, outer.height));
    }
    ScheduleTouchOff();
    // Returns at once for a hidden control, which has no preset to check; the menu keeps the
    // Enabled state that Clear gives it.
    UpdateContextMenuState();
}

// Halves the Size attribute of a radio button group's copy; other controls are left alone. The
// value may be a GSize, an integer or a float: 30x20 becomes 15x10, the integer 15 becomes 7 and
// the float 15 becomes 7.5. A missing attribute or a value of another type changes nothing.
void PresetMenuItemView::HalveRadioGroupSize() const
{
    if (!std::dynamic_pointer_cast<Core::Models::RadioButtonGroupModel>(_hiddenModel)) {
        return;
    }
    const auto property = _hiddenModel->GetProperty(Core::Models::PropertyType::Group);
    const auto attribute = property ? property->GetAttribute(Core::Models::AttributeType::Size) : nullptr;
    const auto& holder = attribute ? attribute->GetValue() : nullptr;
    if (!holder) {
        return;
    }
    // The new value is built in a clone because the command takes the attribute and its new value
    // separately; the current holder is not edited in place.
    auto halved = holder->Clone();
    if (const auto size = holder->Value.As<Core::Models::GSize>()) {
        halved->Value = Core::Models::GSize(size->width * 0.5f, size->height * 0.5f);
    } else if (const auto whole = holder->Value.As<std::int32_t>()) {
        halved->Value = static_cast<std::int32_t>(*whole / 2);
    } else if (const auto number = holder->Value.As<float>()) {
        halved->Value = *number * 0.5f;
    } else {
        return;
    }
    // The copy stands alone, out of the edit: the command changes it and stays off the undo history.
    Core::Signals::ExecuteCommandEvent::Invoke({std::make_shared<Core::Commands::SetAttributeValueCommand>(attribute, halved, attribute->IsExternal())});
}

void PresetMenuItemView::ScheduleTouchOff()
{
    // The facade is looked up when the delay ends, so a missing facade or a view of another type
    // is passed over. The handle is kept in touchOff_, because the callback captures this item and
    // Clear must be able to cancel it.
    touchOff_ = GetScene().GetScheduler().After(TouchOffDelay, [this] {
        auto* view = _facade ? dynamic_cast<ControlView*>(_facade->View()) : nullptr;
        if (view) {
            view->DisableGraphicsRaycast();
        }
    });
}

// Drops everything tied to the current entry so the item can take another one. Callbacks are not
// reset here; whoever fills the item next sets them again.
void PresetMenuItemView::Clear()
{
    touchOff_.Dispose();
    // The preview's control is this item's own copy.
    if (_facade) {
        // Without a model there is only the facade itself to dispose of. Both calls come before
        // the pointers are reset below, while the models are still held.
        if (_facade->Model()) {
            _facade->DisposeWithOwnModel();
        } else {
            _facade->Dispose();
        }
    }
    _facade.reset();
    _presetModel.reset();
    _hiddenModel.reset();
    _down = false;
    _held = false;
    _dragged = false;
    SetMenuState(InteractableComponentStateType::Enabled);
}

// The icon's colour is set apart from the button's state, so both change here to stay in step.
void PresetMenuItemView::SetMenuState(InteractableComponentStateType state)
{
    if (auto* menu = _menu.Get()) {
        menu->SetState(state);
        menu->UpdateState();
    }
    if (auto* glyph = _menuGlyph.Get()) {
        glyph->SetColor(ThemeRules::GlobalIconColor(state));
    }
}

void PresetMenuItemView::OnMenuClick(std::function<void(engine::Vector2)> action)
{
    auto* menu = _menu.Get();
    if (!menu) {
        return;
    }
    // Preset and hidden-control menus share this one button, so earlier subscribers are removed
    // first; otherwise a reused item would also open the menu of its former entry.
    menu->ClearSubscribers();
    menu->SubscribeToClick([this, action = std::move(action)] {
        auto* icon = _menu.Get();
        if (!action || !icon) {
            return;
        }
        const auto corners = icon->Owner().Transform().GetWorldCorners();
        // Corners 0 and 2 lie opposite each other, so their mean is the icon's centre: (100, 200)
        // and (140, 240) give (120, 220).
        action((corners[0] + corners[2]) / 2);
    });
}

void PresetMenuItemView::SubscribeForPresetOpenMenu(PresetMenuCallback callback)
{
    OnMenuClick([this, callback = std::move(callback)](engine::Vector2 centre) {
        if (callback) {
            // The model is read at the time of the click, so the callback gets whatever preset the
            // item holds then.
            callback(_presetModel, centre);
        }
    });
}

void PresetMenuItemView::SubscribeForHiddenControlOpenMenu(HiddenControlMenuCallback callback)
{
    OnMenuClick([this, callback = std::move(callback)](engine::Vector2 centre) {
        if (callback) {
            callback(_hiddenModel, centre);
        }
    });
}

void PresetMenuItemView::UpdateContextMenuState()
{
    if (!_presetModel) {
        return;
    }
    const auto& record = _presetModel->LegacyWidgetData();
    const std::string uid = record ? record->UId().value_or("") : std::string();
    const auto* account = User::UserAccountData::Instance();
    // Either privilege is enough to enable the menu; with no account it is disabled.
    const bool allowed = account && (account->Privileges.CanEditWidget(uid) || account->Privileges.CanDeleteWidget(uid));
    SetMenuState(allowed ? InteractableComponentStateType::Enabled : InteractableComponentStateType::Disabled);
}

float PresetMenuItemView::GetHeaderTextPreferredWidth() const
{
    const auto* header = _headerLabel.Get();
    return header ? header->PreferredWidth() : 0.0f;
}

// Two flags follow the press: _down means it can still become a tap or a drag-out, while _held
// lasts until the finger lifts, even after Update has ended the press.
void PresetMenuItemView::OnPointerDown(engine::PointerEventData&)
{
    _down = true;
    _held = true;
    _downAt = GetScene().GetScheduler().Time();
    _initialInputPos = Core::Utils::InputUtils::GetInputPosition(GetScene());
}

void PresetMenuItemView::OnPointerUp(engine::PointerEventData& data)
{
    // Cleared before the early return, because a press that Update has already ended must still
    // stop counting as held.
    _held = false;
    if (!_down) {
        return;
    }
    _down = false;
    // Not when the menu icon took the tap.
    if (!_dragged && data.eligibleForClick) {
        Tapped();
    }
}

// A hidden control takes precedence and hands over the item itself, since its receiver has to
// remove the item from the list; a preset hands over only the model.
void PresetMenuItemView::Tapped()
{
    if (_hiddenModel) {
        if (_onHiddenControlClick) {
            _onHiddenControlClick(*this);
        }
    } else if (_onPresetClick) {
        _onPresetClick(_presetModel);
    }
}

bool PresetMenuItemView::DraggedOut() const
{
    const auto position = Core::Utils::InputUtils::GetInputPosition(GetScene());
    // Without a state container the orientation is unknown, and the pull is then measured
    // sideways.
    const auto orientation = Core::StateManager::Container() ? Core::StateManager::GetAppOrientation() : std::nullopt;
    // In portrait the grid is above the list: only a pull upward counts. The big panel's list
    // scrolls up and down, so there a pull up is a scroll and a pull sideways leaves the list.
    const auto* scroll = ListScroll(Owner());
    const bool upward = orientation == Core::States::ApplicationOrientation::P && !(scroll && scroll->Vertical());
    // Sideways both directions count: moving from x 300 to 260 gives 40. Upwards the sign is kept,
    // so a pull down gives a negative distance.
    const float distance = upward ? position.y - _initialInputPos.y : std::abs(position.x - _initialInputPos.x);
    return distance > DragOutDistance;
}

void PresetMenuItemView::EndPress()
{
    _down = false;
}

// Watches a press that is still open. The drag-out is tested before the time limit, so a pull
// noticed in the same frame as the limit still counts; once the limit has passed, lifting the
// finger is no longer a tap.
void PresetMenuItemView::Update()
{
    if (!_down) {
        return;
    }
    if (DraggedOut()) {
        // The press ends here without a tap: a drag-out makes one control, never two.
        EndPress();
        if (!_hiddenModel) {
            if (_onPresetDraged) {
                _onPresetDraged(_presetModel);
            }
        } else if (_onHiddenControlClick) {
            // Pulling out a hidden control does the same as tapping it. The callback may remove
            // this item from the list, so the press is closed beforehand and nothing of the item
            // is touched afterwards.
            _onHiddenControlClick(*this);
        }
        return;
    }
    if (std::chrono::duration<float>(GetScene().GetScheduler().Time() - _downAt).count() > PressSeconds) {
        EndPress();
        return;
    }
}

void PresetMenuItemView::OnDrag(engine::PointerEventData& data)
{
    // Marks the press as a drag, so that lifting the finger while it is set does not also tap the
    // item.
    _dragged = true;
    if (auto* scroll = ListScroll(Owner())) {
        scroll->OnDrag(data);
    }
}

void PresetMenuItemView::OnBeginDrag(engine::PointerEventData& data)
{
    // The start goes through the panel rather than straight to the scroll, unlike the later drag
    // events; an item outside a panel reports nothing.
    if (auto* panel = Owner().GetComponentInParent<PresetsMenuPanelView>()) {
        panel->BeginListDrag(data);
    }
}

void PresetMenuItemView::OnEndDrag(engine::PointerEventData& data)
{
    // Cleared even when no scroll is found, or the item would refuse later taps.
    _dragged = false;
    if (auto* scroll = ListScroll(Owner())) {
        scroll->OnEndDrag(data);
    }
}

} // namespace PVA::GUI
