/*
 * Assembles the hidden controls window: scrim, dressed window, masked grid, cell template and
 * close button, with the handles the popup needs stored in the view. Sizes are worked out in
 * layout units from the constants below and go through P::Px where they are applied. A cell is
 * only the preview square; its button hangs below it, so the grid's row gap has to leave room for
 * that button.
 */
#include "menus/popups/HiddenControlsPopupViewBuilder.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/SceneObject.h"
#include "menus/MenuViewParts.h"
#include "menus/popups/HiddenControlView.h"
#include "menus/popups/HiddenControlsPopupView.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/Button.h"

namespace PVA::GUI {
namespace {

using P = MenuViewParts;

// Three columns and their margins fit a phone of 411 dp across.
constexpr float Cell = 112;
constexpr float ButtonHeight = 32;
constexpr float Gap = 12;
constexpr int Columns = 3;

HiddenControlView& CellTemplate(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& cell = GuiRect::Create(scene, "HiddenControl", parent, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {P::Px(Cell), P::Px(Cell)});
    // Inactive so that the template itself never appears; the popup activates each clone.
    cell.SetActive(false);
    auto& view = cell.AddComponent<HiddenControlView>();
    auto& holder = GuiRect::Create(scene, "ControlBase", cell, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {P::Px(Cell), P::Px(Cell)});
    P::Fill(holder, P::FieldColor).SetRaycastTarget(false);
    view.ControlBase = holder.GetHandle();
    // Under the square, in the grid's row gap.
    auto& show = GuiRect::Create(scene, "Show", cell, {0, 0}, {1, 0}, {0.5f, 1}, {0, -P::Px(4)}, {0, P::Px(ButtonHeight)});
    view.ShowButton = *P::TextButton(scene, show, "Show", P::Accent).second;
    return view;
}

} // namespace

HiddenControlsPopupView& HiddenControlsPopupViewBuilder::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& root = P::Stretch(scene, "HiddenControlsPopup", parent);
    auto& view = root.AddComponent<HiddenControlsPopupView>();
    view.Type = Core::Signals::PopupType::HiddenControlsMenu;
    view.Scrim = P::PopupScrim(scene, root).GetHandle();
    // 3 * 112 + 2 * 12 + 32 = 392 units, within the 411 of the phone; the 32 is twice the 16 given
    // to TopRow below.
    const float width = Columns * Cell + (Columns - 1) * Gap + 32;
    // Room for two rows of square and button: 2 * (112 + 32 + 8) + 12 = 316.
    const float gridHeight = 2 * (Cell + ButtonHeight + 8) + Gap;
    auto& window = GuiRect::Create(scene, "Window", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                   {P::Px(width), P::Px(56 + gridHeight + 72)});
    P::DressWindow(scene, window, "Hidden controls");
    view.Window = window.GetHandle();

    auto& base = P::TopRow(scene, "ControlsBase", window, P::Px(56), P::Px(gridHeight), P::Px(16));
    // Clips cells from the third row on, which would otherwise be drawn past the grid's area.
    base.AddComponent<engine::RectMask2D>();
    // The row gap is 32 + 8 + 12 = 52, so rows start 164 units apart and a button ends 16 units
    // before the next square.
    P::Grid(base, {P::Px(Cell), P::Px(Cell)}, {P::Px(Gap), P::Px(ButtonHeight + 8 + Gap)}, Columns);
    view.ControlsBase = base.GetHandle();
    // Placed under the root rather than the grid, so the grid holds only the popup's clones.
    view.HiddenControlTemplate = CellTemplate(scene, root);

    view.CloseButton = P::CloseButton(scene, window);
    return view;
}

} // namespace PVA::GUI
