#pragma once

#include "engine/scene/Component.h"

namespace PVA::GUI {

// A square grid of lines from 0 to GridSize on both axes, made when its object is created: the
// lines at 0 … GridSize − 1 each way (the closing lines at GridSize are not drawn), opaque white.
class GridMesh final : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<GridMesh>(*this); }
    void Awake() override;

    int GridSize = 0;
};

} // namespace PVA::GUI
