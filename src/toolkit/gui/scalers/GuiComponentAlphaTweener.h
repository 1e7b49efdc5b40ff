#pragma once

#include "engine/scene/Component.h"

namespace PVA::GUI {

// At start, sets one alpha on every image of its subtree (inactive ones too), optionally
// leaving those that are already more transparent.
class GuiComponentAlphaTweener : public engine::Component {
public:
    GuiComponentAlphaTweener() = default;
    GuiComponentAlphaTweener(const GuiComponentAlphaTweener&) = default;
    std::unique_ptr<engine::Component> Clone() const override
    {
        return std::make_unique<GuiComponentAlphaTweener>(*this);
    }
    void Start() override { Recalculate(); }

    void Recalculate();

    float AlphaValue = 1;
    bool ApplyToChildren = false;
    bool DoNotApplyOnLowerAlpha = false;
};

} // namespace PVA::GUI
