/*
 * Keeps the tool bar in step with the editor's states and the app mode. The constructor subscribes
 * to three streams: editor state changes choose a bar state and pass on the editor's last
 * arguments, reloads rebuild the attribute-edit bar, and mode switches turn paging off and bring
 * up the View bar after a delay. The handlers remember the previous editor state, whether the
 * editor mode is on and the pending View activation, so the order of events matters.
 */
#include "shell/toolbar/ToolBarEditorStateFollower.h"

#include "editor/states/EditorControlPropertyAttributeEditState.h"
#include "editor/states/EditorStateController.h"
#include "editor/states/EditorStateType.h"
#include "engine/loop/Scheduler.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/utils/EnumUtils.h"
#include "shell/toolbar/ToolBarController.h"

#include <chrono>
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "shell/states/ToolBarControlPropsStateModel.h"
#include "shell/states/ToolBarStateController.h"

namespace PVA::GUI {
namespace {

using Core::States::EditorStateType;
using Type = ToolBarStateType;

// The cast needs the exact type: a shared_ptr to a derived or const class held in the arguments
// gives null. Callers then leave the bar's state alone.
template <class T>
std::shared_ptr<T> As(const std::any& args)
{
    const auto* held = std::any_cast<std::shared_ptr<T>>(&args);
    return held ? *held : nullptr;
}

} // namespace

ToolBarEditorStateFollower::ToolBarEditorStateFollower(Core::Controllers::EditorStateController& editor,
                                                       Core::Controllers::AppModeStateController& appMode, ToolBarStateController& toolBar,
                                                       std::function<void(bool)> paging)
    : _editor(editor), _toolBar(toolBar), _paging(std::move(paging)),
      _changes(editor.OnStateChanged().Subscribe([this](const EditorStateType& type) { Follow(static_cast<int>(type)); })),
      _reloads(editor.OnStateReloaded().Subscribe([this](const EditorStateType& type) { FollowReload(static_cast<int>(type)); })),
      _modes(appMode.OnStateChanged().Subscribe([this](const Core::States::AppModeType& mode) { FollowMode(static_cast<int>(mode)); }))
{
    // The app starts in View mode before this follower exists: that start counts as entering it.
    if (const auto* state = appMode.CurrentState()) {
        FollowMode(static_cast<int>(state->GetAppModeType()));
    }
}

void ToolBarEditorStateFollower::FollowMode(int mode)
{
    _viewActivation = {};
    if (_paging) {
        _paging(false);
    }
    // The flag still describes the mode being left, so the panel width is restored on the way out
    // of the editor. Updating the flag first would lose that.
    if (_editorMode) {
        if (auto* bar = ToolBarController::Instance()) {
            bar->AnchoredBackButton().RestorePanelWidth();
        }
    }
    _editorMode = static_cast<Core::States::AppModeType>(mode) == Core::States::AppModeType::Editor;
    engine::Scheduler* scheduler = engine::Scheduler::Current();
    // In the editor the bar waits for the editor's own states. Without a scheduler, paging stays
    // off and no View state is set.
    if (_editorMode || !scheduler) {
        return;
    }
    // Cancelled by the next mode switch: a mode left within the delay shows no widget tabs.
    _viewActivation = scheduler->After(std::chrono::milliseconds(ViewActivationDelayMs), [this] {
        if (_paging) {
            _paging(true);
        }
        _toolBar.SetState(Type::View);
    });
}

void ToolBarEditorStateFollower::Follow(int stateType)
{
    const auto type = static_cast<EditorStateType>(stateType);
    const auto previous = static_cast<EditorStateType>(std::exchange(_previous, stateType));
    const auto& args = _editor.GetLastArguments();
    // Disconnect empties the bar, so leaving it first asks for the state before it. A new state
    // that has no case below, or whose arguments do not fit, then does not leave the bar empty;
    // one that does fit replaces the restored state straight away.
    if (previous == EditorStateType::Disconnect && type != EditorStateType::Disconnect) {
        _toolBar.RevertToPreviousState();
    }
    switch (type) {
    case EditorStateType::SelectControls:
    case EditorStateType::ControlProperties:
        if (const auto control = As<Core::Models::ControlModel>(args)) {
            // The state model takes a list, so the one selected control is wrapped in a list of
            // one.
            _toolBar.SetState(Type::EditorControlProperties,
                              std::make_shared<Core::States::ToolBarControlPropsStateModel>(std::vector<std::shared_ptr<Core::Models::ControlModel>>{control}));
        }
        break;
    case EditorStateType::ControlPropertyAttributes:
        if (const auto property = As<Core::Models::IProperty>(args)) {
            _toolBar.SetState(Type::EditorPropertyAttributes, property);
        }
        break;
    case EditorStateType::ControlPropertyAttributeEdit:
        if (const auto attribute = As<Core::Models::IAttribute>(args)) {
            _toolBar.SetState(Type::EditorPropertyAttributeEdit, attribute);
        }
        break;
    case EditorStateType::ControlPresets: _toolBar.SetState(Type::EditorPresetsMenu); break;
    case EditorStateType::SelectChildren:
        if (const auto control = As<Core::Models::ControlModel>(args)) {
            _toolBar.SetState(Type::EditorSelectChildren, control);
        }
        break;
    case EditorStateType::Disconnect: _toolBar.SetState(Type::Empty); break;
    // Other editor states keep the bar that is already shown.
    default: break;
    }
}

// Reads the attribute from the editor's current state object instead of the last arguments that
// Follow uses. Reloads of other states, or a state without an attribute, change nothing.
void ToolBarEditorStateFollower::FollowReload(int stateType)
{
    if (static_cast<EditorStateType>(stateType) != EditorStateType::ControlPropertyAttributeEdit) {
        return;
    }
    const auto* state = dynamic_cast<const Core::States::EditorControlPropertyAttributeEditState*>(_editor.CurrentState());
    if (!state || !state->Attribute()) {
        return;
    }
    _toolBar.SetState(Type::EditorPropertyAttributeEdit, state->Attribute());
    // The reload forgot the edit type where it does not keep it (an icon's editor starts afresh).
    if (const auto editType = state->CachedEditType(); editType != Core::Models::AttributeEditType::NotDefined) {
        // Comes after SetState, because the tab to select belongs to the bar of the attribute just
        // set.
        if (auto* bar = ToolBarController::Instance()) {
            bar->ManualSelectTabWithActionValue(std::string(MerrowinLab::EnumUtils::GetName(editType).value_or("")));
        }
    }
}

} // namespace PVA::GUI
