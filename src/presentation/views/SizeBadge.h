#pragma once

#include "engine/scene/Component.h"

namespace PVA::GUI {

// The editor's size badge on a control view's root, a chip that brings its own ground. While it
// is shown it keeps to its control's body, off the control's own texts, its child controls and
// the selection frame's handles: sibling controls never overlap, so neither do two badges, and
// no badge covers a caption. Every frame it is shown it finds its spot again, since a panel's
// children and a caption's lines are drawn after the size changes. It shrinks towards its least
// readable height before it gives up and hides.
class SizeBadge final : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<SizeBadge>(*this); }
    void Update() override { Place(); }

    // Fits the badge to its text and puts it on the first free spot, or hides it.
    void Place();

    // Heights on screen, in dp: the one it grows to, and the least it shrinks to for a spot.
    static constexpr float HeightDp = 16;
    static constexpr float LeastHeightDp = 12;
};

} // namespace PVA::GUI
