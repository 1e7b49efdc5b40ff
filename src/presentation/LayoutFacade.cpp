/*
 * Forms the root of the facade tree, built without a parent, and finds facades by the model they
 * show. A lookup searches the tree first and then falls back on the facade that a control model
 * itself refers to.
 */
#include "presentation/LayoutFacade.h"

#include "model/contracts/ILayout.h"
#include "model/controls/ControlModel.h"
#include "presentation/ControlFacade.h"

namespace PVA::GUI {

namespace {

std::shared_ptr<EntityFacade> FindByModel(const std::vector<std::shared_ptr<EntityFacade>>& facades,
    const std::shared_ptr<Core::Models::IEntityModel>& model)
{
    // Checks this whole level before going deeper, so a shallow match wins.
    for (const auto& facade : facades) {
        if (facade->Model() == model) {
            return facade;
        }
    }
    std::shared_ptr<EntityFacade> found;
    for (const auto& facade : facades) {
        if (auto deeper = FindByModel(facade->Children(), model)) {
            // The loop does not stop at a hit: if two branches contain the model, the later
            // branch's facade is returned.
            found = std::move(deeper);
        }
    }
    return found;
}

} // namespace

LayoutFacade::LayoutFacade(const std::shared_ptr<Core::Models::ILayout>& model) : EntityFacade(model, nullptr) {}

std::shared_ptr<Core::Models::ILayout> LayoutFacade::Layout() const
{
    return std::dynamic_pointer_cast<Core::Models::ILayout>(Model());
}

void LayoutFacade::ReDraw()
{
    // Iterates over a copy, so a child may join or leave the list while redrawing.
    for (const auto& child : std::vector(Children())) {
        child->ReDraw();
    }
}

std::shared_ptr<EntityFacade> LayoutFacade::GetFacadeByModel(const std::shared_ptr<Core::Models::IEntityModel>& model) const
{
    if (auto found = FindByModel(Children(), model)) {
        return found;
    }
    if (const auto control = std::dynamic_pointer_cast<Core::Models::ControlModel>(model)) {
        return std::dynamic_pointer_cast<EntityFacade>(control->Facade());
    }
    return nullptr;
}

} // namespace PVA::GUI
