#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Material.h"
#include "engine/scene/Vector2.h"

#include <memory>

namespace engine {

class Canvas;

// Base of everything drawn: colour, raycast target, an optional material. Only state: the
// renderer reads it from the draw list. A text component derives from this too.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha);
    // The renderer-level alpha, multiplied with the colour's (fades set it without touching the colour).
    float RendererAlpha() const { return rendererAlpha_; }
    void SetRendererAlpha(float alpha);

    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material);

    // The nearest enabled canvas on this object or above.
    Canvas* GetCanvas() const;

    // Whether a hit at this screen point reaches the graphic: it is active and enabled, and every
    // filter on its object and parents agrees (CanvasGroup blocksRaycasts, masks), up to the
    // nearest canvas that overrides sorting. Does not test the graphic's own rectangle.
    bool Raycast(Vector2 screen) const;

    // Something drawn changed (for derived classes and callers that edit shared data in place).
    void SetVerticesDirty() const { MarkDrawDirty(); }

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Color color_ = Color::White();
    float rendererAlpha_ = 1;
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
};

} // namespace engine
