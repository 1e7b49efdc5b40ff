/*
 * Keeps the grid overlay's references inside its own copy when a view tree is cloned, and logs
 * when the overlay is detached from its parent.
 */
#include "presentation/views/GridView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "foundation/logging/AppLogger.h"

namespace PVA::GUI {

void GridView::RemapReferences(const engine::CloneMap& map)
{
    cell_ = map.MapComponent(cell_.Get());
    rect_ = map.Map(rect_.Get());
}

void GridView::SetParent(engine::SceneObject* parent, bool worldPositionStays)
{
    if (!parent) {
        // Read before the base call, which changes the parent; a root object logs an empty name.
        const engine::SceneObject* previous = Owner().Parent();
        MerrowinLab::Utils::AppLogger::Debug("GridView SetParent parent is null , previous parent is " + (previous ? previous->Name() : std::string()));
    }
    SceneFacadeView::SetParent(parent, worldPositionStays);
}

} // namespace PVA::GUI
