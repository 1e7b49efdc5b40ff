/*
 * Finds and redraws the facades below a layout. No child list is stored here: it is rebuilt from
 * the layout model on every call by asking the widgets for their facades, so a widget facade is
 * reachable once it is registered with its widget. Searching and redrawing both start from that
 * list.
 */
#include "presentation/facades/LayoutFacade.h"

#include "model/contracts/ILayout.h"
#include "model/controls/ControlModel.h"
#include "model/contracts/IWidget.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/views/IFacadeView.h"
#include "presentation/facades/WidgetFacade.h"

namespace PVA::GUI {

namespace {

std::shared_ptr<EntityFacade> FindByModel(const std::vector<std::shared_ptr<EntityFacade>>& facades,
    const std::shared_ptr<Core::Models::IEntityModel>& model)
{
    for (const auto& facade : facades) {
        if (facade->Model() == model) {
            return facade;
        }
    }
    // There is no early exit here, so a hit in a later subtree overwrites an earlier one. With the
    // model bound below both the first and the third child, the third child's match is returned.
    std::shared_ptr<EntityFacade> found;
    for (const auto& facade : facades) {
        if (auto deeper = FindByModel(facade->Children(), model)) {
            found = std::move(deeper);
        }
    }
    return found;
}

} // namespace

LayoutFacade::LayoutFacade(const std::shared_ptr<Core::Models::ILayout>& model, IFacadeView* view)
    : EntityFacade(model, view, nullptr)
{
    // A uid the layout already has is kept.
    if (model && model->Uid().empty() && view) {
        model->SetUid(view->GetInstanceID());
    }
}

std::vector<std::shared_ptr<EntityFacade>> LayoutFacade::Children() const
{
    std::vector<std::shared_ptr<EntityFacade>> facades;
    if (const auto layout = Layout()) {
        for (const auto& widget : layout->Children()) {
            if (const auto& facade = widget->Facade()) {
                facades.push_back(facade);
            }
        }
    }
    return facades;
}

std::shared_ptr<Core::Models::ILayout> LayoutFacade::Layout() const
{
    return std::dynamic_pointer_cast<Core::Models::ILayout>(Model());
}

void LayoutFacade::ReDraw()
{
    // The loop owns its list, so a child that changes the layout's widgets while drawing does not
    // disturb the iteration.
    for (const auto& child : std::vector(Children())) {
        child->ReDraw();
    }
}

std::shared_ptr<EntityFacade> LayoutFacade::GetFacadeByModel(const std::shared_ptr<Core::Models::IEntityModel>& model) const
{
    if (auto found = FindByModel(Children(), model)) {
        return found;
    }
    // The control's own link also reaches a facade that does not hang in this tree.
    if (const auto control = std::dynamic_pointer_cast<Core::Models::ControlModel>(model)) {
        return std::dynamic_pointer_cast<EntityFacade>(control->Facade());
    }
    return nullptr;
}

std::shared_ptr<LayoutFacade> LayoutFacade::Factory::Create(const std::shared_ptr<Core::Models::ILayout>& model)
{
    return std::make_shared<LayoutFacade>(model, makeView_ ? makeView_() : nullptr);
}

} // namespace PVA::GUI
