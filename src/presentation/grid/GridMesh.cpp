/*
 * Builds the line mesh on awakening: each loop pass adds one vertical and one horizontal segment,
 * so a GridSize of 3 gives six segments of length 3, and 0 gives none.
 */
#include "presentation/grid/GridMesh.h"

#include "engine/scene/LineMesh.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace PVA::GUI {

void GridMesh::Awake()
{
    const auto n = static_cast<float>(GridSize);
    std::vector<engine::LineMesh::Segment> lines;
    for (int i = 0; i < GridSize; ++i) {
        const auto at = static_cast<float>(i);
        lines.push_back({{at, 0}, {at, n}});
        lines.push_back({{0, at}, {n, at}});
    }
    auto& mesh = Owner().GetOrAddComponent<engine::LineMesh>();
    mesh.SetColor(engine::Color::White());
    mesh.SetSegments(std::move(lines));
}

} // namespace PVA::GUI
