/*
 * Runs the presets panel for as long as the editor stays in this state. Entering rents the panel,
 * gives it its models and callbacks, and listens to toolbar commands, network events and swipes;
 * leaving undoes all of that and returns the panel. Taps and drags on presets go out as controller
 * events, menu requests go to the dropdown controller, and hidden controls are looked up in the
 * widget being edited. The handlers share _rentedPanel, which may be null, and test it before use.
 */
#include "panels/presets/EditorPanelPresetsState.h"

#include "editor/events/EditorEvents.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/ScrollRect.h"
#include "foundation/app/AppModeStateController.h"
#include "menus/popups/HiddenControls.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "engine/scene/SceneObject.h"
#include "foundation/utils/EnumUtils.h"
#include "model/enums/ControlGroup.h"
#include "model/presets/ControlPreset.h"
#include "network/ActionCommandParser.h"
#include "network/events/NetworkEvents.h"
#include "panels/events/PresetPanelBeginDragEvent.h"
#include "panels/presets/PresetMenuItemView.h"
#include "panels/presets/PresetsMenuPanelSwitcher.h"
#include "panels/presets/PresetsMenuPanelView.h"
#include "shell/states/ActionBarStateController.h"
#include "editor/states/GridStateType.h"
#include "foundation/app/OrientationTools.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "foundation/states/StateManager.h"
#include "shell/IDropdownMenuStateController.h"
#include "shell/dropdowns/DropdownMenuWidgetEditorHiddenControlContextData.h"
#include "shell/dropdowns/DropdownMenuWidgetEditorPresetContextData.h"

#include <algorithm>

namespace PVA::GUI {
namespace {

// Sends the preset as the event's data; the type tells the receiver whether a tap or a drag asked
// for the control. A null preset sends nothing.
void RequestControl(Core::Signals::GUIControllerEventSignalType type, const EditorPanelPresetsState::Preset& preset)
{
    if (!preset) {
        return;
    }
    Core::Signals::GUIControllerEventSignalData request;
    request.Type = type;
    request.Data = preset;
    Core::Signals::GUIControllerEvent::Invoke(request);
}

} // namespace

EditorPanelPresetsState::EditorPanelPresetsState(EditorPanelStateData data, EditorPanelServices services)
    : EditorAttributePanelState(std::move(data), std::move(services))
{
}

void EditorPanelPresetsState::OnStateEnter(const std::any&)
{
    _rentedPanel = Rent<PresetsMenuPanelView>(AttributeEditorPanelType::PresetsPanel);
    const auto& services = Services();
    // Without both services the panel stays rented but is neither initialized nor enabled.
    // EnablePanel comes last, once the models and callbacks are in place.
    if (_rentedPanel && services.Controls && services.Presets) {
        _rentedPanel->Initialize(*services.Controls, *services.Presets);
        _rentedPanel->SubscribeToBeginScroll([this] { OnBeginScroll(); });
        _rentedPanel->SubscribeForPresetClick([this](const Preset& preset) { OnPresetClick(preset); });
        _rentedPanel->SubscribeForPresetDrag([this](const Preset& preset) { OnPresetDrag(preset); });
        _rentedPanel->SubscribeForPresetOpenDropdownMenu([this](const Preset& preset, engine::Vector2 point) { OnOpenDropdownMenu(preset, point); });
        _rentedPanel->SubscribeForHiddenControlClick([this](PresetMenuItemView& item) { OnHiddenControlClick(item); });
        _rentedPanel->SubscribeForHiddenControlOpenDropdownMenu(
            [this](const std::shared_ptr<Core::Models::ControlModel>& control, engine::Vector2 point) { OnHiddenControlOpenMenu(control, point); });
        _rentedPanel->EnablePanel();
    }
    // This and the two subscriptions below are made even when no panel was rented, which is why
    // their handlers check for one.
    actions_ = Core::Signals::ActionCommandEvent::SubscribeToken([this](const Core::Signals::ActionCommandEvent::SignalData& data) {
        if (data.CommandObject.CommandType != Network::ActionCommandParser::CommandType::SelectPresetsTab || !_rentedPanel) {
            return;
        }
        const auto group = MerrowinLab::EnumUtils::TryParseNameOrNumber<Core::Models::ControlGroup>(data.CommandObject.Value);
        // A value that names no group falls back to None instead of keeping the group shown
        // before.
        _rentedPanel->ShowPresets(group.value_or(Core::Models::ControlGroup::None));
    });
    networkEvents_ = Core::Signals::NetworkEvent::SubscribeToken([this](const Core::Signals::NetworkEvent::SignalData& data) {
        // A deleted control can only alter the list on screen while that list shows the Hidden
        // group; other groups need no reload.
        if (data.Type == Core::Signals::NetworkEventSignalType::DeleteControl && _rentedPanel &&
            _rentedPanel->FilteredPresetGroup() == Core::Models::ControlGroup::Hidden) {
            ReloadHiddenOnNextFrame();
        }
    });
    swipes_ = Core::Signals::GlobalInputEvent::SubscribeToken([this](const Core::Signals::GlobalInputEventSignalData& data) { OnGlobalSwipeEvent(data); });
}

void EditorPanelPresetsState::OnStateExit()
{
    // The event sources and the pending reload are cut off first, so none of them can call into
    // this state while the panel is being unhooked and returned.
    actions_.Dispose();
    networkEvents_.Dispose();
    swipes_.Dispose();
    reload_.Dispose();
    if (_rentedPanel) {
        // The panel keeps the callbacks of this state: they must not outlive it.
        _rentedPanel->SubscribeToBeginScroll(nullptr);
        _rentedPanel->SubscribeForPresetClick(nullptr);
        _rentedPanel->SubscribeForPresetDrag(nullptr);
        _rentedPanel->SubscribeForPresetOpenDropdownMenu(nullptr);
        _rentedPanel->SubscribeForHiddenControlClick(nullptr);
        _rentedPanel->SubscribeForHiddenControlOpenDropdownMenu(nullptr);
        ReturnPanel(_rentedPanel);
    }
    // Cleared so that a handler called after the exit finds no panel, and the next entry rents
    // afresh.
    _rentedPanel = nullptr;
}

void EditorPanelPresetsState::OnPresetClick(const Preset& preset) const
{
    RequestControl(Core::Signals::GUIControllerEventSignalType::CreateControlFromPresetByClick, preset);
}

// The request goes out before the switcher is touched, so the control is already asked for when
// the big panel shrinks. A missing switcher or an already small panel needs no further step.
void EditorPanelPresetsState::OnPresetDrag(const Preset& preset) const
{
    RequestControl(Core::Signals::GUIControllerEventSignalType::CreateControlFromPresetByDrag, preset);
    // The new control follows the finger over the grid, which the big panel would cover.
    auto* switcher = _rentedPanel ? _rentedPanel->Owner().GetComponent<PresetsMenuPanelSwitcher>() : nullptr;
    if (switcher && switcher->IsBigPanelOpen()) {
        switcher->DrawInSmallPanel();
    }
}

void EditorPanelPresetsState::OnOpenDropdownMenu(const Preset& preset, engine::Vector2 screenPoint) const
{
    auto* menus = IDropdownMenuStateController::Instance();
    if (!menus) {
        return;
    }
    DropdownMenuWidgetEditorPresetContextData data;
    // The cast serves only as a test of the kind: a ControlPreset is passed on through its
    // original pointer, anything else as null, and the menu opens in both cases.
    data.PresetModel = std::dynamic_pointer_cast<Core::Models::ControlPreset>(preset) ? preset : nullptr;
    data.ScreenPosition = screenPoint;
    menus->SetState(DropdownMenuStateType::WidgetEditorPresetContext, data);
}

// Called for a tap and for a drag-out alike, as the item view has one callback for both. The item
// leaves the list at once, and the reload on the next frame then rebuilds the group from the
// models.
void EditorPanelPresetsState::OnHiddenControlClick(PresetMenuItemView& item)
{
    // A shared pointer of its own keeps the copy alive through the removal below, since an item
    // drops its model when it is cleared; the Uid is still needed afterwards.
    const auto copy = item.HiddenControl();
    if (_rentedPanel) {
        _rentedPanel->RemoveViewWithControl(copy);
    }
    const auto* mode = Core::Controllers::AppModeStateController::Instance();
    const auto widget = mode ? mode->CurrentEditingWidget() : nullptr;
    // The item holds only a clone, so the widget's real control is found by the Uid they share.
    // The result is null when no widget is being edited, the item had no control, or the child is
    // not a ControlModel.
    const auto found = widget && copy ? std::dynamic_pointer_cast<Core::Models::ControlModel>(widget->FindChildByUID(copy->Uid())) : nullptr;
    HiddenControls::ShowAgain(found);
    ReloadHiddenOnNextFrame();
}

// The subscription is kept in reload_ so that leaving the state can cancel it. Without a scheduler
// the list is not reloaded.
void EditorPanelPresetsState::ReloadHiddenOnNextFrame()
{
    if (auto* scheduler = Services().Scheduler) {
        reload_ = scheduler->NextFrame([this] {
            // Tested when the frame comes, not when the reload is scheduled, as the panel may have
            // gone by then.
            if (_rentedPanel) {
                _rentedPanel->ShowPresets(Core::Models::ControlGroup::Hidden);
            }
        });
    }
}

void EditorPanelPresetsState::OnHiddenControlOpenMenu(const std::shared_ptr<Core::Models::ControlModel>& control, engine::Vector2 screenPoint) const
{
    if (auto* menus = IDropdownMenuStateController::Instance()) {
        menus->SetState(DropdownMenuStateType::WidgetEditorHiddenControlContext, DropdownMenuWidgetEditorHiddenControlContextData{control, screenPoint});
    }
}

// Opens the big panel only if all the conditions hold: a switcher with its big panel closed, an
// accepted bar, no held item, the grid in its default state and portrait orientation. For example,
// a swipe up in portrait with the big panel already open does nothing.
void EditorPanelPresetsState::OnGlobalSwipeEvent(const Core::Signals::GlobalInputEventSignalData& data) const
{
    if (data.Type != Core::Signals::GlobalInputEventGestureType::SwipeUp || !_rentedPanel) {
        return;
    }
    auto* switcher = _rentedPanel->Owner().GetComponent<PresetsMenuPanelSwitcher>();
    const auto* bar = ActionBarStateController::Instance();
    // The editor rests in this state under the widget editor's own bar (undo, redo, its menu), which
    // never turns to the presets bar: that bar counts as the presets bar here, or no swipe would open.
    const bool presetsBar = bar && (bar->CurrentType() == ActionBarStateType::PresetsMenu || bar->CurrentType() == ActionBarStateType::WidgetEditor);
    // A swipe up that starts on an item pulls that item out to the grid; it opened the big panel
    // under the finger instead, whose upright list takes an upward pull for a scroll.
    const auto& items = _rentedPanel->Items();
    // Null entries in the list are skipped, and one held item is enough to leave the swipe to it.
    const bool onItem = std::any_of(items.begin(), items.end(), [](const PresetMenuItemView* item) { return item && item->IsHeld(); });
    if (!switcher || switcher->IsBigPanelOpen() || !presetsBar || onItem ||
        Core::StateManager::GetGridStateType() != Core::States::GridStateType::Default ||
        OrientationTools::Current() != Core::States::ApplicationOrientation::P) {
        return;
    }
    switcher->DrawInBigPanel();
}

void EditorPanelPresetsState::OnBeginScroll() const
{
    // Without a panel or a scroll the event is still sent, carrying a default handle.
    const auto* scroll = _rentedPanel ? _rentedPanel->Scroll() : nullptr;
    Events::PresetPanelBeginDragEvent::Invoke({scroll ? scroll->Owner().GetHandle() : engine::ObjectHandle()});
}

} // namespace PVA::GUI
