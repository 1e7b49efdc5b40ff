#pragma once

#include "engine/scene/Handle.h"
#include "presentation/text/UiTextText.h"
#include "toolkit/gui/UiLabel.h"

namespace PVA::GUI {

// A caption on the kit's label: a new text tells the label's text listeners; a size set through
// the adapter is the silent one (whole numbers), so the wrap mask does not run again.
class UiLabelText final : public UiTextText {
public:
    explicit UiLabelText(UiLabel& label) : UiTextText(label), label_(&label) {}
    void SetText(const std::string& text) override;
    void SetFontSize(float size) override;

private:
    engine::Handle<UiLabel> label_;
};

} // namespace PVA::GUI
