#pragma once

#include "engine/scene/Color.h"

#include <string>

namespace PVA::GUI {

// The theme values the view templates are built from. The theme binds the real ones; these
// defaults are a plain dark look.
struct ControlViewStyle {
    engine::Color widgetBackground{0.09F, 0.10F, 0.12F, 1};
    engine::Color mainPanelBackground{0.12F, 0.13F, 0.16F, 1};
    engine::Color panelBackground{0.17F, 0.19F, 0.23F, 1};
    engine::Color buttonBackground{0.20F, 0.45F, 0.85F, 1};
    engine::Color toggleBackground{0.25F, 0.30F, 0.38F, 1};
    engine::Color labelBackground{0, 0, 0, 0};
    engine::Color inputBackground{0.93F, 0.94F, 0.96F, 1};
    engine::Color trackBackground{0.30F, 0.33F, 0.40F, 1};
    engine::Color trackForeground{0.20F, 0.45F, 0.85F, 1};
    engine::Color thumbColor{0.95F, 0.96F, 0.98F, 1};
    engine::Color switchForeground{0.95F, 0.96F, 0.98F, 1};
    engine::Color lineColor{0.55F, 0.58F, 0.65F, 1};
    engine::Color borderColor{0.35F, 0.38F, 0.46F, 1};
    // Canvas units.
    float borderWidth = 2;
    engine::Color captionColor{0.96F, 0.97F, 1, 1};
    // Captions on a button and on a toggle switch read on their own fill, not on the panel's.
    engine::Color buttonCaptionColor{0.96F, 0.97F, 1, 1};
    engine::Color toggleCaptionColor{0.96F, 0.97F, 1, 1};
    engine::Color inputTextColor{0.10F, 0.11F, 0.13F, 1};
    float captionFontSize = 32;
    // Empty: the text renderer's default family.
    std::string captionFont;
    // Over a disabled control or widget.
    engine::Color blockedColor{0, 0, 0, 0.45F};
    engine::Color gridColor{1, 1, 1, 0.08F};
    // Side of a slider thumb, width of a tick mark, canvas units.
    float thumbSize = 40;
    float tickWidth = 4;
};

} // namespace PVA::GUI
