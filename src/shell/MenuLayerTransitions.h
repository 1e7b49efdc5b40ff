#pragma once

#include "engine/reactive/Disposable.h"
#include "shell/MenuLayerViewParts.h"

#include <functional>

namespace PVA::GUI {

class ITransitionAnimation;

// What a dialog or dropdown state runs of its menu's view: the panel fading or sliding in from the
// right, and the screen blocker behind it, bound to the state's tap-outside handler and, where it
// dims the screen, animated. The transition components belong to the view and are shared by every
// state made over it.
class MenuLayerTransitions {
public:
    enum class Panel { Fade, Slide };

    MenuLayerTransitions(const MenuLayerViewParts& view, Panel panel, bool animateBlocker);

    // Binds the blocker's click, then enters the panel's and the blocker's transitions.
    // `collectItems`: the panel's items were built anew, so the fade collects them first.
    void Enter(std::function<void()> onBlockerClick, bool collectItems = false);
    // Exits both transitions and unbinds the blocker; the panel takes no more taps.
    void Exit();

private:
    // The panel takes taps while shown, and lets them through from the start of its exit.
    void TakeTaps(bool take);

    MenuLayerViewParts view_;
    ITransitionAnimation* panel_ = nullptr;
    ITransitionAnimation* blocker_ = nullptr;
    engine::Subscription blockerClick_;
};

} // namespace PVA::GUI
