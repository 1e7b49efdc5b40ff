#pragma once

#include "foundation/controllers/Singleton.h"
#include "model/enums/ControlAnchorOption.h"
#include "model/enums/ControlExtendOption.h"
#include "model/enums/GSizeProp.h"
#include "model/values/GSize.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
class IProperty;
} // namespace PVA::Core::Models

namespace PVA::GUI {
class GridHelper;
} // namespace PVA::GUI

namespace PVA::Core::Controllers {

// What the model asks of the editor's grid controller: placing, growing and re-laying out
// controls on their parent's cell grid. The live controller publishes itself as the instance.
class GridController : public Singleton<GridController> {
public:
    using ControlPtr = std::shared_ptr<Models::ControlModel>;

    virtual ~GridController() = default;

    // Left: to the parent's origin, the other children beside it; Right: to the parent's inner
    // right edge, the others to the origin; nothing for other anchors or without a parent.
    virtual void AnchorControlInsideParent(const ControlPtr& control, Models::ControlAnchorOption anchor) = 0;
    // Grows the control into the free space of its parent's grid in the given directions.
    virtual void ExtendControlToParentFreeSpace(const ControlPtr& control, Models::ControlExtendOption extend) = 0;
    virtual void RecalculateChildrenGridForInnerSizeParent(const ControlPtr& grid) = 0;
    // Clamps the size to the widget limits, sets it as the inner size and refreshes the cells.
    virtual void TryChangeGridInnerSize(const ControlPtr& grid, Models::GSize size, Models::GSizeProp fromProp, bool scale) = 0;
    // Adds `value` (+1 or -1) columns or rows, whichever keeps the cells larger.
    virtual void TryChangeGridInnerSizeIncrementally(const ControlPtr& control, int value, bool scale) = 0;
    // False when nothing changed; otherwise the validated size is applied and the cells recomputed.
    virtual bool TryChangeGridOuterSize(const ControlPtr& grid, Models::GSize newSize,
                                        const std::shared_ptr<Models::IProperty>& fromProp, bool scale) = 0;
    virtual void TryChangeGridVisibility(const ControlPtr& control, bool visible) = 0;
    virtual GUI::GridHelper& GetGridHelper() = 0;
};

} // namespace PVA::Core::Controllers
