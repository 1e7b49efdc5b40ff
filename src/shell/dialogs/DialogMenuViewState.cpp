#include "shell/dialogs/DialogMenuViewState.h"

#include "engine/log/PlatformLog.h"
#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "shell/IDialogMenuStateController.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/animation/TransitionAnimationFactory.h"

namespace PVA::GUI {

DialogMenuViewState::DialogMenuViewState(DialogMenuStateType type, const MenuLayerViewParts& view, IDialogMenuStateController& dialogs)
    : DialogMenuState(type), view_(view), dialogs_(dialogs)
{
    // The factory hands every state of one view the same transition components.
    if (const auto* factory = TransitionAnimationFactory::Instance()) {
        if (engine::SceneObject* menu = view_.Panel.Get()) {
            menu_ = factory->Create(TransitionAnimationType::Fade, *menu, view_.Background.Get());
        }
        if (auto* blocker = view_.ScreenBlocker.Get()) {
            blocker_ = factory->Create(TransitionAnimationType::ColorAlpha, blocker->Owner(), view_.BlockerImage.Get());
        }
    }
}

void DialogMenuViewState::OnStateEnter(const std::any& args)
{
    EnterDialog(args);
    if (auto* blocker = view_.ScreenBlocker.Get()) {
        blockerClick_ = blocker->OnClick.Subscribe([this] { OnScreenBlockerClick(); });
    }
    for (auto* transition : {menu_, blocker_}) {
        if (transition) {
            transition->Enter(nullptr);
        }
    }
    AfterTransitions();
}

void DialogMenuViewState::OnStateExit()
{
    ExitDialog();
    for (auto* transition : {menu_, blocker_}) {
        if (transition) {
            transition->Exit(nullptr);
        }
    }
    blockerClick_ = {};
}

void DialogMenuViewState::OnScreenBlockerClick() { Close(); }

void DialogMenuViewState::Close() { dialogs_.SetState(DialogMenuStateType::Default); }

void DialogMenuViewState::DebugLine(const std::string& line) { engine::PlatformLog::Write(engine::LogLevel::Log, line); }

} // namespace PVA::GUI
