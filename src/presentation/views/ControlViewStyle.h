#pragma once

#include "engine/scene/Color.h"

#include <functional>
#include <string>

#include <memory>

namespace engine {
class SceneObject;
struct SvgIcon;
} // namespace engine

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
    engine::Color inputBackground{0.24F, 0.25F, 0.26F, 1};
    engine::Color trackBackground{0.30F, 0.33F, 0.40F, 1};
    // The fill reads against its track (over 3:1), the track against the panel.
    engine::Color trackForeground{0.31F, 0.76F, 0.97F, 1};
    engine::Color thumbColor{0.95F, 0.96F, 0.98F, 1};
    engine::Color switchForeground{0.95F, 0.96F, 0.98F, 1};
    engine::Color lineColor{0.55F, 0.58F, 0.65F, 1};
    // A line's thickness until its layout gives one, canvas units.
    float lineThickness = 2;
    engine::Color borderColor{0.35F, 0.38F, 0.46F, 1};
    // The outline of a checkbox's or a radio button's box, canvas units.
    float borderWidth = 2;
    engine::Color captionColor{0.96F, 0.97F, 1, 1};
    // Captions on a button and on a toggle switch read on their own fill, not on the panel's.
    engine::Color buttonCaptionColor{0.96F, 0.97F, 1, 1};
    engine::Color toggleCaptionColor{0.96F, 0.97F, 1, 1};
    // The editor's size badge: one dark chip on every control, its light rim setting it off a
    // dark panel; the rim's width in canvas units.
    engine::Color badgeBackground{0.07F, 0.08F, 0.10F, 1};
    engine::Color badgeRimColor{0.62F, 0.65F, 0.72F, 1};
    float badgeRimWidth = 2;
    engine::Color inputTextColor{0.96F, 0.97F, 1, 1};
    // The line under an input field's text.
    engine::Color inputUnderlineColor{0.62F, 0.65F, 0.72F, 1};
    // A caption's size before the layout gives one: in points for the caption sizing below, in
    // canvas units without it.
    float captionPoints = 14;
    float captionFontSize = 32;
    // Puts the app's point-to-pixel sizing on a caption object; without it sizes are drawn as given.
    std::function<void(engine::SceneObject& caption)> captionSizing;
    // A caption's inset from its control's sides, and the round corners of a control's
    // background until its layout gives a radius, canvas units.
    float captionPadding = 8;
    // Each control's background is inset by this from its cells, so neighbours of one colour
    // keep a gap between them, canvas units.
    float controlInset = 2;
    float cornerRadius = 8;
    // Empty: the text renderer's default family.
    std::string captionFont;
    // Over a disabled control or widget.
    engine::Color blockedColor{0, 0, 0, 0.45F};
    engine::Color gridColor{1, 1, 1, 0.08F};
    // Side of a slider thumb, width of a tick mark, side of an emulator's icon, canvas units.
    float thumbSize = 40;
    float emulatorIconSize = 96;
    engine::Color emulatorIconColor{0.62F, 0.65F, 0.72F, 1};
    // Drawn in the middle of the emulators; none leaves them plain.
    std::shared_ptr<const engine::SvgIcon> touchpadIcon;
    std::shared_ptr<const engine::SvgIcon> keyboardIcon;
    float tickWidth = 4;
};

} // namespace PVA::GUI
