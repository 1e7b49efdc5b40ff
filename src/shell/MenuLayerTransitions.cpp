/*
 * Picks the panel and blocker transitions once, at construction, then plays them on Enter and
 * Exit. Enter binds the blocker's click and lets the panel take taps before the transitions start;
 * Exit starts them first, then drops the click and the taps. Either pointer may stay null, which
 * leaves that part without animation.
 */
#include "shell/MenuLayerTransitions.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/TapsThrough.h"
#include "toolkit/gui/animation/TransitionAnimationFactory.h"

namespace PVA::GUI {

MenuLayerTransitions::MenuLayerTransitions(const MenuLayerViewParts& view, Panel panel, bool animateBlocker) : view_(view)
{
    const auto* factory = TransitionAnimationFactory::Instance();
    // Without a factory both transitions stay null, yet Enter and Exit still switch the click and
    // the taps.
    if (!factory) {
        return;
    }
    if (engine::SceneObject* menu = view_.Panel.Get()) {
        panel_ = panel == Panel::Fade ? factory->Create(TransitionAnimationType::Fade, *menu, view_.Background.Get())
                                      : factory->Create(TransitionAnimationType::Slide, *menu, SlideTransitionOrigin::Right);
    }
    if (auto* blocker = view_.ScreenBlocker.Get(); blocker && animateBlocker) {
        blocker_ = factory->Create(TransitionAnimationType::ColorAlpha, blocker->Owner(), view_.BlockerImage.Get());
    }
}

void MenuLayerTransitions::Enter(std::function<void()> onBlockerClick, bool collectItems)
{
    if (auto* blocker = view_.ScreenBlocker.Get(); blocker && onBlockerClick) {
        blockerClick_ = blocker->OnClick.Subscribe(std::move(onBlockerClick));
    }
    TakeTaps(true);
    if (panel_ && collectItems) {
        panel_->Initialize();
    }
    for (auto* transition : {panel_, blocker_}) {
        if (transition) {
            transition->Enter(nullptr);
        }
    }
}

void MenuLayerTransitions::Exit()
{
    for (auto* transition : {panel_, blocker_}) {
        if (transition) {
            transition->Exit(nullptr);
        }
    }
    // Assigning an empty subscription releases the old one, so a tap during the exit no longer
    // reaches the handler.
    blockerClick_ = {};
    TakeTaps(false);
}

void MenuLayerTransitions::TakeTaps(bool take)
{
    if (engine::SceneObject* menu = view_.Panel.Get()) {
        SetTakesTaps(*menu, take);
    }
}

} // namespace PVA::GUI
