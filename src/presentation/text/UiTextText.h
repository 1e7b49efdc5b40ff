#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/text/Text.h"
#include "presentation/text/IText.h"

namespace PVA::GUI {

// A caption on a plain text component; sizes are whole numbers, not scaled.
class UiTextText : public IText {
public:
    explicit UiTextText(engine::Text& text) : text_(&text) {}
    bool Enabled() const override;
    void SetEnabled(bool enabled) override;
    engine::Color Color() const override;
    void SetColor(engine::Color color) override;
    void SetText(const std::string& text) override;
    std::string GetText() const override;
    void SetFontSize(float size) override;

protected:
    engine::Handle<engine::Text> text_;
};

} // namespace PVA::GUI
