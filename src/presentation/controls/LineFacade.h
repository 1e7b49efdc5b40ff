#pragma once

#include "model/enums/Orientation.h"
#include "presentation/facades/ControlFacade.h"

namespace PVA::GUI {

class LineView;

// The facade of a line: a bar of the model's thickness along its orientation, as long as the
// view less the padding. A line never holds other controls.
class LineFacade : public ControlFacade {
public:
    using ControlFacade::ControlFacade;

    void Draw(Core::Models::GridPropType prop) override;
    // Fails with std::out_of_range for an orientation other than Vertical and Horizontal.
    static void DrawLine(LineView& lineView, int thickness, int padding, Core::Models::Orientation orientation);

protected:
    void OnBeforeBaseConstructor() override;
};

} // namespace PVA::GUI
