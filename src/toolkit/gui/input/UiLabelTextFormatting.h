#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "toolkit/gui/input/LabelTextFormatting.h"

#include <string>

namespace PVA::GUI {

class UiLabel;

// Keeps the text of the kit label on the same object in upper or lower case.
class UiLabelTextFormatting : public engine::Component {
public:
    UiLabelTextFormatting() = default;
    UiLabelTextFormatting(const UiLabelTextFormatting& other) : engine::Component(other), _formatting(other._formatting) {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UiLabelTextFormatting>(*this); }
    void Awake() override;

    // Case follows the program's global locale.
    std::string FormatText(const std::string& text) const;

    LabelTextFormatting _formatting = LabelTextFormatting::None;

private:
    void Apply();

    engine::Handle<UiLabel> _label;
    engine::Subscription _textChanged;
};

} // namespace PVA::GUI
