#pragma once

#include "presentation/facades/EntityFacade.h"

#include <functional>
#include <memory>
#include <vector>

namespace PVA::Core::Models {
class ILayout;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// The root facade of a layout: it has no parent; its children are the widget facades.
class LayoutFacade final : public EntityFacade {
public:
    class Factory;

    // A layout without a uid takes the decimal instance id of its view.
    explicit LayoutFacade(const std::shared_ptr<Core::Models::ILayout>& model, IFacadeView* view = nullptr);

    // The model as a layout, or null when it is none.
    std::shared_ptr<Core::Models::ILayout> Layout() const;

    // The facades of the layout's widgets in the model's order, widgets without one skipped.
    // Held as an EntityFacade, the same facade answers with the list in the order attached.
    std::vector<std::shared_ptr<EntityFacade>> Children() const;

    // Redraws every widget facade.
    void ReDraw() override;

    // The facade in this tree bound to `model`: at each level a direct child wins; otherwise the
    // children's subtrees are searched in order and a match in a later one wins. For a control
    // found nowhere, the control's own facade; otherwise null.
    std::shared_ptr<EntityFacade> GetFacadeByModel(const std::shared_ptr<Core::Models::IEntityModel>& model) const;
};

// Makes layout facades, each with a new layout view when it has a way to make one.
class LayoutFacade::Factory {
public:
    Factory() = default;
    explicit Factory(std::function<IFacadeView*()> makeView) : makeView_(std::move(makeView)) {}
    virtual ~Factory() = default;
    virtual std::shared_ptr<LayoutFacade> Create(const std::shared_ptr<Core::Models::ILayout>& model);

private:
    std::function<IFacadeView*()> makeView_;
};

} // namespace PVA::GUI
