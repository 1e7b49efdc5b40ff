#pragma once

#include "model/enums/GridPropType.h"

#include <functional>
#include <memory>

namespace engine {
class RectTransform;
} // namespace engine

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {
class EntityFacade;
class GridHelper;
} // namespace PVA::GUI

namespace PVA::Core::Controllers {

// Sizes and places control views from their cells through the grid geometry service.
class GridCellController {
public:
    explicit GridCellController(GUI::GridHelper& gridHelper) : gridHelper_(gridHelper) {}

    void SetControlSize(const std::shared_ptr<Models::ControlModel>& grid, engine::RectTransform* rect, GUI::EntityFacade* facade,
                        const std::function<void()>& onComplete, Models::GridPropType prop);
    void InitializeScrollGridBackground(const std::shared_ptr<Models::ControlModel>& grid, engine::RectTransform* controlRect,
                                        GUI::EntityFacade* facade, const std::function<void()>& onComplete, Models::GridPropType prop);

private:
    GUI::GridHelper& gridHelper_;
};

} // namespace PVA::Core::Controllers
