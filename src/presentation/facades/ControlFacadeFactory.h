#pragma once

#include "foundation/controllers/Singleton.h"
#include "presentation/facades/IControlFacadeFactory.h"

#include "engine/reactive/Disposable.h"

#include <functional>
#include <memory>

namespace PVA::GUI {

class ControlFacade;
class ControlViewPool;

// Gives a control model its facade and view and hangs the facade under a parent facade, for one
// control or a whole subtree. Main thread only.
class ControlFacadeFactory final : public IControlFacadeFactory, public Core::Controllers::Singleton<ControlFacadeFactory> {
public:
    explicit ControlFacadeFactory(ControlViewPool& pool) : pool_(pool) {}

    // The pool's error for a disposed model reaches the caller.
    std::shared_ptr<ControlFacade> SetFacadeToControl(const std::shared_ptr<Core::Models::ControlModel>& model,
                                                      const std::shared_ptr<EntityFacade>& parent);
    std::shared_ptr<EntityFacade> SetFacadeTo(const std::shared_ptr<Core::Models::ControlModel>& model,
                                              const std::shared_ptr<EntityFacade>& parent) override;
    // The control and its visible children, depth first; hidden children and the children of a
    // control that manages its own get no facade. A failure leaves only that subtree without
    // facades and never gets out.
    void SetFacadeRecursive(const std::shared_ptr<Core::Models::ControlModel>& control, const std::shared_ptr<EntityFacade>& parent);

    // Gives every facade built from now on its input handling; the facade ends it when disposed.
    using InputAttacher = std::function<engine::Subscription(ControlFacade& facade)>;
    void SetInputAttacher(InputAttacher attacher) { inputAttacher_ = std::move(attacher); }

private:
    ControlViewPool& pool_;
    InputAttacher inputAttacher_;
};

} // namespace PVA::GUI
