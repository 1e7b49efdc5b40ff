#pragma once

#include "engine/scene/ViewTemplate.h"
#include "model/enums/ControlType.h"
#include "presentation/views/ControlViewStyle.h"

#include <map>
#include <memory>

namespace engine {
class Image;
struct Sprite;
} // namespace engine

namespace PVA::GUI {

class ControlView;

// The view templates of the layout, the widget and every control kind, built in code from the
// theme's values. Which template a control type gets is the pool's table: types that share a
// template (the panel, for the types without one of their own) share its view type.
class ControlViewTemplates {
public:
    explicit ControlViewTemplates(ControlViewStyle style = {});

    const ControlViewStyle& Style() const { return style_; }
    const engine::ViewTemplate& Layout() const { return layout_; }
    const engine::ViewTemplate& Widget() const { return widget_; }
    // The template that serves the control type.
    const engine::ViewTemplate& ForType(Core::Models::ControlType type) const;
    // A white nine-slice frame of one pixel: drawn without its centre, it is an outline.
    static std::shared_ptr<const engine::Sprite> FrameSprite();
    // Makes `outline` a frame `stroke` px wide along the inside of the background's round
    // corners, or a square frame when the background has none (or a picture of its own).
    static void OutlineAlongCorners(engine::Image& outline, const engine::Image* background, float stroke);
    // The layout's border of the view drawn at its width along its background's corners: a
    // square frame on a rounded button would stand out of it at every corner.
    static void FitBorderFrame(const ControlView& view);
    // A facade's mark on its view (a chosen frame, a selected tint): the view's own child of that
    // name, kept by the pooled view once made, or none.
    static engine::Image* FindMark(const ControlView& view, const char* name);
    // Makes that mark: stretched over the view, taking no touches, over the background and border
    // and under the kind's parts.
    static engine::Image& AddMark(ControlView& view, const char* name);
    // The control type the template's views are pooled under.
    static Core::Models::ControlType TemplateType(Core::Models::ControlType type);

private:
    ControlViewStyle style_;
    engine::ViewTemplate layout_;
    engine::ViewTemplate widget_;
    std::map<Core::Models::ControlType, engine::ViewTemplate> controls_;
};

} // namespace PVA::GUI
