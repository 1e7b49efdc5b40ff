#pragma once

#include "engine/scene/Matrix2D.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Vector2.h"

#include <array>
#include <vector>

namespace engine {

class Canvas;
class Graphic;

// Four corners of a clipping rectangle in screen pixels: bottom-left, top-left, top-right,
// bottom-right (a rotated mask gives a rotated quad).
using ClipQuad = std::array<Vector2, 4>;

// A point is visible when it lies inside every quad of the set (Mask and RectMask2D ancestors,
// up to the nearest canvas that overrides sorting). Masks clip by their rectangle, not by the
// mask sprite's alpha.
struct ClipSet {
    std::vector<ClipQuad> quads;
};

// One graphic in draw order.
struct GraphicEntry {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;        // nearest canvas above (or on) the graphic's object
    Matrix2D toScreen;               // graphic's local space -> screen pixels (origin bottom-left, y up)
    Rect rect;                       // the graphic's rectangle in its local space
    float alpha = 1;                 // product of the CanvasGroup alphas above; the graphic's colour alpha is apart
    int clipSet = -1;                // index into DrawList::clipSets; -1: not clipped
    int sortingLayer = 0;            // value of the sorting layer of the canvas batch it is drawn in
    int sortingOrder = 0;
    bool drawn = true;               // false for a Mask's graphic with showMaskGraphic off (still takes hits)
};

// What the renderer draws, back to front. Draw each item's graphic (dynamic type: Image,
// RawImage, SvgImage, LineMesh, text) over `rect` mapped by `toScreen`, with opacity
// colour alpha * RendererAlpha() * `alpha`, clipped by its clip set.
struct DrawList {
    Vector2 screenSize;
    std::vector<GraphicEntry> items;
    std::vector<ClipSet> clipSets;
};

} // namespace engine
