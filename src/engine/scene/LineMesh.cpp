/*
 * Stores line segments and their thickness, marking the graphic for redraw on every set.
 */
#include "engine/scene/LineMesh.h"

namespace engine {

void LineMesh::SetSegments(std::vector<Segment> segments)
{
    segments_ = std::move(segments);
    MarkDrawDirty();
}

void LineMesh::SetThickness(float value)
{
    thickness_ = value;
    MarkDrawDirty();
}

} // namespace engine
