/*
 * Draws a control's grid by giving the view's cell image a shader material computed from the
 * rect's size, the screen and the control's inner size. Draw builds that material and then colours
 * it by selection. FlushGridSprite takes it off and makes the cell transparent, which serves as
 * the fallback when drawing throws and as the first step of Dispose. Grid() is asked anew in each
 * method, since the view may have gone.
 */
#include "presentation/facades/GridFacade.h"

#include "engine/scene/Image.h"
#include "engine/scene/Material.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "model/controls/ControlModel.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/views/GridView.h"

#include <cmath>
#include <exception>

namespace PVA::GUI {

using Core::Models::ControlType;
using Core::Models::GridPropType;

// The base is initialised first and gets a copy of the pointer, so control_ can then take the
// original. It keeps the concrete type that the base's model pointer loses.
GridFacade::GridFacade(GridView& view, std::shared_ptr<Core::Models::ControlModel> model, const std::shared_ptr<EntityFacade>& parent)
    : EntityFacade(model, &view, parent), control_(std::move(model))
{
    view.Rebind();
}

// The static cast holds because the constructor accepts nothing but a GridView.
GridView* GridFacade::Grid() const { return static_cast<GridView*>(View()); }

void GridFacade::Draw(GridPropType prop)
{
    GridView* grid = Grid();
    // The material depends on sizes, so a mere change of position needs no redraw.
    if (prop == GridPropType::Position || !grid || grid->Disposed()) {
        return;
    }
    try {
        engine::SceneObject* rect = grid->Rect();
        engine::Image* cell = grid->Cell();
        if (!rect || !cell) {
            return;
        }
        // Stretched before the corners are read, so that a rect laid out by this object is
        // measured at its final size.
        grid->Owner().Transform().StretchToFill();
        auto material = std::make_shared<engine::Material>();
        material->shader = ShaderName;
        const auto corners = rect->Transform().GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their differences give both sides.
        const float width = std::abs(corners[2].x - corners[0].x);
        const float height = std::abs(corners[2].y - corners[0].y);
        const engine::Vector2 screen = grid->Owner().GetScene().ScreenSize();
        const auto inner = control_->InnerSize().Value();
        // The first two values are the screen's size over the rect's: a 1920 by 1080 screen and a
        // 480 by 540 rect give 4 and 2, and an empty side gives 0 instead of a division by zero.
        // The last two are the inner size without its fraction, 3.7 becoming 3.
        material->SetColor("_Color", {width > 0 ? screen.x / width : 0, height > 0 ? screen.y / height : 0, std::trunc(inner.width),
                                      std::trunc(inner.height)});
        material->renderQueue = RenderQueue;
        cell->SetMaterial(std::move(material));
        cell->SetSprite(nullptr);
        // An earlier FlushGridSprite left the alpha at 0; without this a flushed grid would stay
        // invisible.
        engine::Color color = cell->GetColor();
        color.a = 1;
        cell->SetColor(color);
        // Has to follow SetMaterial, because ChangeGridColor colours the material it finds on the
        // cell.
        SetGridColorIfSelected();
    } catch (const std::exception&) {
        FlushGridSprite();
    }
}

void GridFacade::SetGridColorIfSelected()
{
    // Selection lives in the control's own facade; a control without one counts as unselected.
    const auto facade = ControlFacade::Of(*control_);
    ChangeGridColor(facade && facade->IsSelected && control_->GetControlType() != ControlType::MainPanel ? 1 : 0);
}

void GridFacade::ChangeGridColor(int color)
{
    GridView* grid = Grid();
    engine::Image* cell = grid ? grid->Cell() : nullptr;
    if (const auto& material = cell ? cell->GetMaterial() : nullptr) {
        material->SetColor("_GridColor", color == 1 ? SelectedColor : UnselectedColor);
        cell->SetMaterial(material);
    }
}

void GridFacade::EnableGridView(bool enable)
{
    if (GridView* grid = Grid(); grid && grid->Cell()) {
        grid->Cell()->SetEnabled(enable);
    }
}

void GridFacade::DisableGridButAllowRaycast()
{
    // The image stays enabled though transparent, where EnableGridView(false) would switch it off.
    FlushGridSprite();
    if (GridView* grid = Grid()) {
        grid->Owner().Transform().StretchToFill();
    }
}

void GridFacade::FlushGridSprite()
{
    GridView* grid = Grid();
    if (engine::Image* cell = grid ? grid->Cell() : nullptr) {
        cell->SetMaterial(nullptr);
        cell->SetSprite(nullptr);
        engine::Color color = cell->GetColor();
        color.a = 0;
        cell->SetColor(color);
    }
}

void GridFacade::Dispose()
{
    if (IsDisposed()) {
        return;
    }
    // The cell is cleared before the base runs, since afterwards Grid() returns null.
    FlushGridSprite();
    EnableGridView(false);
    EntityFacade::Dispose();
}

} // namespace PVA::GUI
