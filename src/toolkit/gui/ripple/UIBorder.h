#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
} // namespace engine

namespace PVA::GUI {

// A coloured frame of four edge images (authored children anchored to the four edges) whose
// width and colour can change; it redraws only when one of them did. Main thread only.
class UIBorder : public engine::Component {
public:
    enum class BorderSide { All = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };

    UIBorder() = default;
    UIBorder(const UIBorder&) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UIBorder>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;
    void Start() override;

    // Size 0 hides the four edges; any other size shows them.
    void SetSize(float size);
    void SetColor(engine::Color color);
    void RedrawBorders();
    void EnableBorder() { SetSize(10); }
    float GetBorderSize(BorderSide) const { return UnifiedBorderSize; }
    bool IsActive() const { return _isActive; }

    bool UseUnifiedSize = true;
    float UnifiedBorderSize = 0;
    engine::Color Color = engine::Color::White();
    engine::Handle<engine::Image> _topBorder;
    engine::Handle<engine::Image> _botBorder;
    engine::Handle<engine::Image> _leftBorder;
    engine::Handle<engine::Image> _rightBorder;
    // Optional: one image that draws the whole frame (round corners) in place of the edges. It is
    // shown, hidden and coloured with them; its owner gives it the sprite for the width.
    engine::Handle<engine::Image> _frame;

private:
    bool NeedsRedraw() const;
    void SetEdgesActive(bool active);

    float _prevUnifiedBorderSize = 0;
    engine::Color _prevColor = engine::Color::Clear();
    bool _prevUseUnifiedSize = false;
    bool _isActive = true;
};

} // namespace PVA::GUI
