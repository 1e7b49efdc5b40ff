#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "toolkit/theme/ThemeAssets.h"

#include <cstdint>
#include <string>

namespace PVA::GUI {

class UiLabel;

// What the plugin selector's button and checkbox rows share: the setters of their label.
class PluginSelectorLabelRow : public engine::Component {
public:
    // The label's left edge, in from the row's.
    void SetLabelMargin(float margin);
    void SetLetterSpacing(float spacing);
    void SetFontSize(std::int32_t size);
    // No font keeps the label's.
    void SetFont(const ThemeFont& font);
    void SetFontColor(engine::Color color);
    void SetText(const std::string& text);

protected:
    PluginSelectorLabelRow() = default;

    UiLabel* _label = nullptr;
};

} // namespace PVA::GUI
