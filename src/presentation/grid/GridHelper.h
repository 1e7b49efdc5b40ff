#pragma once

#include "engine/scene/Vector2.h"
#include "foundation/app/ApplicationOrientation.h"
#include "foundation/utils/Decimal.h"
#include "model/enums/GridPropType.h"
#include "model/enums/Orientation.h"
#include "model/values/GSize.h"
#include "presentation/grid/GridSettings.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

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
class GridPositionTransitionService;
class GridSizeTransitionService;
class ScreenHelper;

// Cell-grid arithmetic for the whole app: padding, cell sizes, the conversions between cells and
// GUI positions (origin at the screen's centre, y up; rows count downwards), and the sizing and
// placing of a control's view. A container singleton; main thread only.
class GridHelper {
public:
    using ControlPtr = std::shared_ptr<Core::Models::ControlModel>;
    using Callback = std::function<void()>;
    using Controls = std::vector<ControlPtr>;
    enum class GridPositionAnchor { None, Center, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleRight, LowerLeft, LowerCenter, LowerRight };

    // The animated moves and resizes of the views, for whoever animates them.
    struct Transitions {
        GridPositionTransitionService* position = nullptr;
        GridSizeTransitionService* size = nullptr;
    };

    // The screen is optional: without one the editor-zoom positions are (0, 0).
    explicit GridHelper(ScreenHelper* screen = nullptr, GridSettings settings = {}) : GridHelper(screen, settings, Transitions{}) {}
    GridHelper(ScreenHelper* screen, GridSettings settings, Transitions transitions)
        : screen_(screen), settings_(settings), transitions_(transitions)
    {
    }
    virtual ~GridHelper() = default;
    GridHelper(const GridHelper&) = delete;
    GridHelper& operator=(const GridHelper&) = delete;

    const GridSettings& Settings() const { return settings_; }
    GridPositionTransitionService* PositionTransitions() const { return transitions_.position; }
    GridSizeTransitionService* SizeTransitions() const { return transitions_.size; }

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
    // The same for a caller that has the facade's control view at hand already.
    void SetScrollGridBackgroundProps(const ControlPtr& grid, engine::RectTransform* controlRect, EntityFacade* facade,
                                      ControlView* view, const Callback& onComplete, Core::Models::GridPropType prop) const;
    static void ResetScrollToBegin(const ControlPtr& grid, ControlView* view);
    static bool IsGridScrollable(const ControlPtr& control);
    static Core::Models::Orientation GetScrollOrientation(const ControlPtr& control);
    static engine::Vector2 GetMainPanelSizeIgnoringScrollContent(const ControlPtr& mainPanel, Core::Models::GSize innerSize);

    // Placement: whole cells in floats; (-1, -1) means that no free cell exists.
    engine::Vector2 ValidateGridPosition(const ControlPtr& grid, const ControlPtr& parent, engine::Vector2 pos) const;
    static engine::Vector2 ValidateGridPositionWithoutCollision(const ControlPtr& grid, const ControlPtr& parent, engine::Vector2 pos);
    // The parent's visible children other than the grid (by uid).
    static Controls GetOtherChild(const ControlPtr& grid, const ControlPtr& parent);
    static bool IsGridCollideWithSiblings(Core::Models::GSize gridSize, engine::Vector2 gridPos, const Controls& obstacles);
    static bool IsGridFittingInParent(Core::Models::GSize size, engine::Vector2 pos, const ControlPtr& parent);
    // The first free cell row by row, or the cell a scroll grid grows for the candidate.
    engine::Vector2 GetParentGridFreeSpace_OrExpandScroll(Core::Models::GSize candidateOuterSize, const ControlPtr& parent) const;
    engine::Vector2 ExpandScrollableGridForChildren_AndGetPosition(const ControlPtr& control, Core::Models::GSize childSize,
                                                                   std::optional<Core::Models::Orientation> orientation,
                                                                   std::optional<float> offset = std::nullopt) const;
    // The free cell nearest the first finger; (-1, -1) when there is none or the parent has no view.
    engine::Vector2 GetParentGridFreeSpaceNearInput(Core::Models::GSize size, const ControlPtr& parent) const;
    // Widens the window around `startPos` by one cell per pass until a free cell fits.
    static engine::Vector2 GetParentGridFreeSpaceNearInputRecursive(Core::Models::GSize size, const ControlPtr& parent,
                                                                    const Controls& obstacles, engine::Vector2 startPos, int radius);
    // The first finger in GUI units; (0, 0) without a finger or a screen.
    engine::Vector2 GetInputGuiPosition() const;
    // The cell of the grid whose centre is nearest to a GUI position; (-1, -1) without a view.
    engine::Vector2 GetGridInnerCellFromUserInput(const ControlPtr& grid, engine::Vector2 userInput) const;
    Core::Models::GSize ValidateGridOuterSize(const ControlPtr& resized, const ControlPtr& parent, Core::Models::GSize newSize) const;
    Core::Models::GSize ValidateGridOuterSize(const ControlPtr& resized, const ControlPtr& parent, engine::Vector2 gridPos,
                                              Core::Models::GSize newSize) const;
    // Each axis that collides alone against the old value of the other keeps its old value.
    static Core::Models::GSize ValidateGridOuterSizeCollision(engine::Vector2 gridPos, Core::Models::GSize oldSize,
                                                              Core::Models::GSize newSize, const Controls& obstacles);
    bool ParentGridHaveSpaceForChildren(const ControlPtr& parent, const ControlPtr& child) const;
    static void RemoveChildGrid(const ControlPtr& parent, const ControlPtr& child);
    static void ApplyGridVisibility(const ControlPtr& grid, bool visible);

    // Sizing.
    // The smallest inner grid that still holds the grid's visible children.
    Core::Models::GSize GetGridMinInnerSize(const ControlPtr& grid) const;
    Core::Models::GSize GetGridMinOuterSize() const { return Core::Models::GSize(settings_.minControlSize); }
    // Each axis clamped to the widget inner-size limits.
    Core::Models::GSize ValidateGridInnerSize(Core::Models::GSize newSize) const;
    // The part of the inner grid that the control's outer screen size shows.
    static Core::Models::GSize GetGridInnerSizeIfScrollDisabled(const ControlPtr& control);
    Core::Models::GSize CalculateGridInnerSizeBasedOnWidth(const ControlPtr& grid, Core::Models::GSize newSize, bool scale) const;
    Core::Models::GSize ResizeInnerForMainPanel(const ControlPtr& panel, Core::Models::GSize newSize) const;
    void AutoResizeScrollPanelToDefault(const ControlPtr& target, Core::Models::Orientation direction, Core::Models::GSize childSize,
                                        int childCount) const;
    // Grows a scroll panel so that `childCount` equal children fit; no spare row or column.
    void TryExpandScrollPanel(const ControlPtr& target, Core::Models::Orientation direction, Core::Models::GSize childSize,
                              int childCount) const;
    Core::Models::GSize GetEntitySizeBasedOnRealDeviceSize(Core::Models::GSize containerSize) const;
    // A grid of cells of the default physical size whose aspect follows the screen (the virtual
    // screen when none is given); `currentWidth` 0 picks the columns too.
    Core::Models::GSize GetGridInnerSizeBasedOnScreenSize(const ControlPtr& control, float currentWidth,
                                                          std::optional<Core::Models::GSize> screenSize = std::nullopt) const;
    Core::Models::GSize GenerateCompoundGridInnerSize(const ControlPtr& grid) const;
    // The main panel's grid for an orientation: 17 x 5 in landscape, 6 x 10 in portrait.
    static Core::Models::GSize MainPanelDefaultInnerSize(Core::States::ApplicationOrientation orientation);
    // The main panel's default for the app's orientation; any other control the screen-derived
    // grid, raised on each axis to the grid that still holds its children.
    Core::Models::GSize GetControlDefaultInnerSize(const ControlPtr& control) const;
    // The grid the outer screen size holds at the current cell size, halves to even; `initialSize`
    // while the control has no cell size.
    static Core::Models::GSize GetBestFitInnerSize(const ControlPtr& target, Core::Models::GSize initialSize);

    // Re-lays out a scrollable panel's grid for a new scroll direction.
    virtual void ChangePanelScrollDirection(const ControlPtr& control, Core::Models::Orientation direction);

private:
    // Sizes the facade's view and places the background; false when either is missing. May throw.
    bool PlaceGridBackground(engine::RectTransform* background, const ControlPtr& grid, EntityFacade* facade) const;
    // The cell size after the scroll correction of a scrolling grid.
    static MerrowinLab::Utils::Decimal ValidateScrollCellSizeGenerated(const ControlPtr& control, const GridDecimal& generated);

    ScreenHelper* screen_;
    GridSettings settings_;
    Transitions transitions_;
};

} // namespace PVA::GUI
