#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/input/InputField.h"
#include "presentation/text/IText.h"

namespace PVA::GUI {

// A caption in an input field: a text set while the user types is dropped, line breaks become
// blanks, and font sizes are scaled by the display density. Outside view mode each change
// enables the field for one frame, so it shows the change while staying untypeable.
class InputFieldText final : public IText {
public:
    InputFieldText(engine::InputField& field, bool viewMode) : field_(&field), viewMode_(viewMode) {}
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    engine::Color Color() const override;
    void SetColor(engine::Color color) override;
    void SetText(const std::string& text) override;
    std::string GetText() const override;
    void SetFontSize(float size) override;

private:
    void Pulse();

    engine::Handle<engine::InputField> field_;
    bool viewMode_;
    bool enabled_ = true;
    engine::Subscription pulse_;
};

} // namespace PVA::GUI
