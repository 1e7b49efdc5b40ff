#pragma once

#include "engine/scene/Vector2.h"
#include "foundation/utils/Decimal.h"
#include "model/enums/GridPropType.h"
#include "model/enums/Orientation.h"
#include "model/values/GSize.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class RectTransform;
} // namespace engine

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class ControlView;
class EntityFacade;
class GridDecimal;
class ScreenHelper;

// Cell-grid arithmetic for the whole app: padding, cell sizes, the conversions between cells and
// GUI positions (origin at the screen's centre, y up; rows count downwards), and the sizing and
// placing of a control's view. A container singleton; main thread only.
class GridHelper {
public:
    using ControlPtr = std::shared_ptr<Core::Models::ControlModel>;
    using Callback = std::function<void()>;
    enum class GridPositionAnchor { None, Center, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleRight, LowerLeft, LowerCenter, LowerRight };

    // The screen is optional: without one the editor-zoom positions are (0, 0).
    explicit GridHelper(ScreenHelper* screen = nullptr) : screen_(screen) {}
    virtual ~GridHelper() = default;
    GridHelper(const GridHelper&) = delete;
    GridHelper& operator=(const GridHelper&) = delete;

    // Padding and scale.
    static int GetControlPaddingValue(const ControlPtr& control);
    static float GetScaledSizeValue(float size);
    static engine::Vector2 GetGridPaddingOffset(const ControlPtr& grid);

    // Cell size: computed anew each time; parent and forceRewrite do not change it.
    MerrowinLab::Utils::Decimal GetGridInnerCellSize(const ControlPtr& grid, const ControlPtr& parent = nullptr,
                                                     bool forceRewrite = false) const;
    MerrowinLab::Utils::Decimal CalculateCellSize(const ControlPtr& grid, Core::Models::GSize gridOuterSize) const;
    float SetGridInnerCellSize(const ControlPtr& grid, bool forceRewrite = false) const;
    void RefreshGridCells(const ControlPtr& grid, const ControlPtr& parent = nullptr, std::optional<float> cellSize = std::nullopt) const;
    void RefreshGridCellSize(const ControlPtr& grid) const;
    void RefreshGridCellSizeRecursive(const ControlPtr& target) const;

    // Positions.
    static engine::Vector2 GetGridOffsetByPositionInsideParent(const ControlPtr& control, const ControlPtr& parent);
    static Core::Models::GSize GetGuiScreenOffset(const ControlPtr& control);
    static engine::Vector2 GetControlPositionRelativeParent(const ControlPtr& grid);
    static engine::Vector2 GetGridCellPosition(const ControlPtr& grid, engine::Vector2 cellPos, engine::Vector2 offset);
    engine::Vector2 GetGridCenterPositionRelativeToViewport(const ControlPtr& grid, GridPositionAnchor anchor) const;

    // Views. Errors are dropped: the view keeps whatever size and place it had.
    void SetGridBackgroundProps(engine::RectTransform* background, const ControlPtr& grid, EntityFacade* facade,
                                const Callback& onSizeChanged, Core::Models::GridPropType prop) const;
    void SetScrollGridBackgroundProps(const ControlPtr& grid, engine::RectTransform* controlRect, EntityFacade* facade,
                                      const Callback& onComplete, Core::Models::GridPropType prop) const;
    static void ResetScrollToBegin(const ControlPtr& grid, ControlView* view);
    static bool IsGridScrollable(const ControlPtr& control);
    static Core::Models::Orientation GetScrollOrientation(const ControlPtr& control);
    static engine::Vector2 GetMainPanelSizeIgnoringScrollContent(const ControlPtr& mainPanel, Core::Models::GSize innerSize);

    // Re-lays out a scrollable panel's grid for a new scroll direction.
    virtual void ChangePanelScrollDirection(const ControlPtr& control, Core::Models::Orientation direction);

private:
    // The cell size after the scroll correction of a scrolling grid.
    static MerrowinLab::Utils::Decimal ValidateScrollCellSizeGenerated(const ControlPtr& control, const GridDecimal& generated);

    ScreenHelper* screen_;
};

} // namespace PVA::GUI
