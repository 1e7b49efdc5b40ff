#include "shell/dropdowns/DropdownMenuSheetState.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "shell/IDropdownMenuStateController.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/animation/TransitionAnimationFactory.h"

namespace PVA::GUI {

DropdownMenuSheetState::DropdownMenuSheetState(DropdownMenuStateType type, const MenuLayerViewParts& view, IDropdownMenuStateController& dropdowns,
                                               bool withBlocker)
    : DropdownMenuState(type), view_(view), dropdowns_(dropdowns)
{
    if (!withBlocker) {
        view_.ScreenBlocker = {};
    }
    if (const auto* factory = TransitionAnimationFactory::Instance()) {
        if (engine::SceneObject* panel = view_.Panel.Get()) {
            slide_ = factory->Create(TransitionAnimationType::Slide, *panel, SlideTransitionOrigin::Right);
        }
        if (auto* blocker = view_.ScreenBlocker.Get()) {
            blocker_ = factory->Create(TransitionAnimationType::ColorAlpha, blocker->Owner(), view_.BlockerImage.Get());
        }
    }
}

void DropdownMenuSheetState::OnStateEnter(const std::any& args)
{
    if (!Fill(args)) {
        return;
    }
    if (auto* blocker = view_.ScreenBlocker.Get()) {
        blockerClick_ = blocker->OnClick.Subscribe([this] { OnScreenBlockerClick(); });
    }
    for (auto* transition : {slide_, blocker_}) {
        if (transition) {
            transition->Enter(nullptr);
        }
    }
    AfterTransitions();
}

void DropdownMenuSheetState::OnStateExit()
{
    BeforeExit();
    for (auto* transition : {slide_, blocker_}) {
        if (transition) {
            transition->Exit(nullptr);
        }
    }
    blockerClick_ = {};
    AfterExit();
}

void DropdownMenuSheetState::OnScreenBlockerClick() { dropdowns_.SetState(DropdownMenuStateType::Default); }

} // namespace PVA::GUI
