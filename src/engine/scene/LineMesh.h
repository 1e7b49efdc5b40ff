#pragma once

#include "engine/scene/Graphic.h"
#include "engine/scene/Vector2.h"

#include <vector>

namespace engine {

// Line segments in the graphic's local space, drawn in its colour `thickness` canvas units wide.
class LineMesh : public Graphic {
public:
    struct Segment {
        Vector2 from;
        Vector2 to;
    };

    std::unique_ptr<Component> Clone() const override { return std::make_unique<LineMesh>(*this); }

    const std::vector<Segment>& Segments() const { return segments_; }
    void SetSegments(std::vector<Segment> segments);
    float Thickness() const { return thickness_; }
    void SetThickness(float value);

private:
    std::vector<Segment> segments_;
    float thickness_ = 1;
};

} // namespace engine
