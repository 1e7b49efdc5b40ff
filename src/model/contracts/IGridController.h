#pragma once

#include "foundation/controllers/Singleton.h"
#include "model/enums/ControlAnchorOption.h"
#include "model/enums/ControlExtendOption.h"
#include "model/enums/Orientation.h"
#include "model/values/GSize.h"

#include <memory>

namespace PVA::Core::Models {

class ControlModel;
class IProperty;

// What the model asks of the editor's grid controller: placing, growing and re-laying out
// controls on their parent's cell grid. The live controller publishes itself as the instance.
class IGridController : public Controllers::Singleton<IGridController> {
public:
    using ControlPtr = std::shared_ptr<ControlModel>;

    virtual ~IGridController() = default;

    // Left: to the parent's origin, the other children beside it; Right: to the parent's inner
    // right edge, the others to the origin; nothing for other anchors or without a parent.
    virtual void AnchorControlInsideParent(const ControlPtr& control, ControlAnchorOption anchor) = 0;
    // Grows the control into the free space of its parent's grid in the given directions.
    virtual void ExtendControlToParentFreeSpace(const ControlPtr& control, ControlExtendOption extend) = 0;
    virtual void RecalculateChildrenGridForInnerSizeParent(const ControlPtr& grid) = 0;
    // False when nothing changed; otherwise the validated size is applied and the cells recomputed.
    virtual bool TryChangeGridOuterSize(const ControlPtr& grid, GSize newSize,
                                        const std::shared_ptr<IProperty>& fromProp, bool scale) = 0;
    virtual void TryChangeGridVisibility(const ControlPtr& control, bool visible) = 0;
    // Re-lays out a scrollable panel's grid for a new scroll direction.
    virtual void ChangePanelScrollDirection(const ControlPtr& control, Orientation direction) = 0;
};

} // namespace PVA::Core::Models
