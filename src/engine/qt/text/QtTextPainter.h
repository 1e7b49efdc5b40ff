#pragma once

#include "engine/scene/DrawList.h"

#include <QRectF>

#include <memory>

class QPainter;

namespace engine {
class InputCaret;
class Text;
} // namespace engine

namespace engine::qt {

class QtFontLibrary;

// The renderer's painter for text graphics and input carets (SceneRenderer::AddGraphicPainter):
// draws the text's laid-out glyph runs with the same font files the measurer read, so what is
// drawn stands exactly where the metrics say.
class QtTextPainter {
public:
    explicit QtTextPainter(std::shared_ptr<QtFontLibrary> fonts) : fonts_(std::move(fonts)) {}

    bool Paint(QPainter& painter, const GraphicEntry& entry, const QRectF& rect);

private:
    void PaintText(QPainter& painter, const Text& text, const QRectF& rect);
    static void PaintCaret(QPainter& painter, const InputCaret& caret);

    std::shared_ptr<QtFontLibrary> fonts_;
};

} // namespace engine::qt
