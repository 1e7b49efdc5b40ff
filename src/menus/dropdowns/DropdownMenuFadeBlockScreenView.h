#pragma once

#include "engine/scene/Component.h"
#include "toolkit/gui/animation/ITransitionAnimationEventReceiver.h"

#include <memory>

namespace PVA::GUI {

// Sits on a dropdown's fading screen blocker, so the blocker's own fades tell it, not the menu's
// view above it, when they start; it leaves the blocker as the fade left it.
class DropdownMenuFadeBlockScreenView final : public engine::Component, public ITransitionAnimationEventReceiver {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DropdownMenuFadeBlockScreenView>(*this); }
    void OnTransitionEnter() override {}
    void OnTransitionExit() override {}
};

} // namespace PVA::GUI
