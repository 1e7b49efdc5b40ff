/*
 * Rents a facade for a control model from the view pool, adds input handling when an attacher was
 * set, and links it under a parent facade. SetFacadeTo is the interface's route to the same work,
 * and SetFacadeRecursive repeats it down the model tree, passing each new facade as the parent of
 * the next level.
 */
#include "presentation/facades/ControlFacadeFactory.h"

#include "model/contracts/IHasDynamicChildren.h"
#include "model/controls/ControlModel.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/views/ControlViewPool.h"

#include <exception>

namespace PVA::GUI {

std::shared_ptr<ControlFacade> ControlFacadeFactory::SetFacadeToControl(const std::shared_ptr<Core::Models::ControlModel>& model,
                                                                        const std::shared_ptr<EntityFacade>& parent)
{
    auto facade = pool_.Rent(model, parent);
    if (inputAttacher_) {
        facade->KeepUntilDisposed(inputAttacher_(*facade));
    }
    // SetParent stores the weak link upwards and moves the view; AddChild takes the owning
    // reference downwards. AddChild comes last because it may fire the parent's
    // OnChildrenAttached, whose listeners then find the input and the parent link in place.
    facade->SetParent(parent);
    if (parent) {
        parent->AddChild(facade);
    }
    return facade;
}

std::shared_ptr<EntityFacade> ControlFacadeFactory::SetFacadeTo(const std::shared_ptr<Core::Models::ControlModel>& model,
                                                                const std::shared_ptr<EntityFacade>& parent)
{
    return SetFacadeToControl(model, parent);
}

void ControlFacadeFactory::SetFacadeRecursive(const std::shared_ptr<Core::Models::ControlModel>& control,
                                              const std::shared_ptr<EntityFacade>& parent)
{
    if (!control || !parent || control->IsDisposed()) {
        return;
    }
    try {
        if (parent->IsDisposed()) {
            return;
        }
        const auto facade = SetFacadeToControl(control, parent);
        // Listeners run while the facade is built may dispose either side. Disposing the new
        // facade also takes it out of the parent's list.
        if (control->IsDisposed() || parent->IsDisposed()) {
            facade->Dispose();
            return;
        }
        if (control->GetChildrenCount() < 1 || dynamic_cast<const Core::Models::IHasDynamicChildren*>(control.get())) {
            return;
        }
        for (const auto& child : control->GetVisibleChildren()) {
            SetFacadeRecursive(child, facade);
        }
    } catch (const std::exception&) {
        // Only this subtree stays without facades; its siblings and the caller carry on.
    }
}

} // namespace PVA::GUI
