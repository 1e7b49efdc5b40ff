#pragma once

#include "engine/scene/Color.h"
#include "model/enums/GridPropType.h"
#include "presentation/facades/EntityFacade.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class GridView;

// The editor's overlay of a control's own cell grid, drawn by the renderer's grid shader over
// the grid view. Owned and disposed by its control facade; main thread only.
class GridFacade final : public EntityFacade {
public:
    static constexpr const char* ShaderName = "UI/Grid";
    static constexpr int RenderQueue = 3000;
    static constexpr engine::Color SelectedColor{0.635F, 0.635F, 0.635F, 0.635F};
    static constexpr engine::Color UnselectedColor{0.27059F, 0.27059F, 0.2824F, 0.27059F};

    // The parent is the control facade; the grid view stays under its content.
    GridFacade(GridView& view, std::shared_ptr<Core::Models::ControlModel> model, const std::shared_ptr<EntityFacade>& parent);

    // Nothing is drawn for a move; a failure leaves the grid undrawn.
    void Draw(Core::Models::GridPropType prop);
    void ReDraw() override { Draw(Core::Models::GridPropType::All); }
    void SetGridColorIfSelected();
    // 1 selected, 0 not selected.
    void ChangeGridColor(int color);
    void EnableGridView(bool enable);
    // No lines, but the grid area still catches the pointer.
    void DisableGridButAllowRaycast();
    void FlushGridSprite();
    void Dispose() override;

private:
    GridView* Grid() const;

    std::shared_ptr<Core::Models::ControlModel> control_;
};

} // namespace PVA::GUI
