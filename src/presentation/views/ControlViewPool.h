#pragma once

#include "engine/scene/Handle.h"
#include "foundation/controllers/Singleton.h"
#include "model/enums/ControlType.h"
#include "presentation/facades/ControlFacade.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class ControlView;
class ControlViewTemplates;

// Owns every control view not bound to a facade and is the one place control facades are made:
// a rent takes a queued view of the control's template, or has the factory instantiate one.
// Views are pooled under the key of the template they came from, and rented by that same key,
// so views of types that share a template are reused too. Main thread only.
class ControlViewPool : public Core::Controllers::Singleton<ControlViewPool> {
public:
    // Builds the facade kind of a control type on a view; a null view is instantiated first.
    class Factory {
    public:
        virtual ~Factory() = default;
        virtual std::shared_ptr<ControlFacade> Create(const std::shared_ptr<Core::Models::ControlModel>& model,
                                                      const std::shared_ptr<EntityFacade>& parent, ControlView* view) = 0;
    };
    class CustomFactory;

    // `poolBase` keeps the idle views out of sight; the views under it are adopted at once.
    ControlViewPool(Factory& facadeFactory, engine::SceneObject& poolBase);
    ControlViewPool(const ControlViewPool&) = delete;
    ControlViewPool& operator=(const ControlViewPool&) = delete;

    void InitializePool();
    // Fails with ObjectDisposedException for a disposed model.
    std::shared_ptr<ControlFacade> Rent(const std::shared_ptr<Core::Models::ControlModel>& model,
                                        const std::shared_ptr<EntityFacade>& parent);
    // Queues a live view under the pool base.
    void Return(Core::Models::ControlType type, ControlView& view);
    // Moves what is left in the view's scroll content, except its grid, under the pool base.
    void CleanControlView(ControlView& view);
    // Destroys every queued view.
    void ClearPool();
    std::size_t QueuedCount(Core::Models::ControlType type) const;

private:
    Factory& facadeFactory_;
    engine::ObjectHandle poolBase_;
    // Vectors keep their room when rents empty them: the views' next return allocates nothing.
    std::map<Core::Models::ControlType, std::vector<engine::Handle<ControlView>>> pool_;
};

// The container's factory of facades: the view template of each type, the services every facade
// gets, and the facade kind of each type.
class ControlViewPool::CustomFactory final : public ControlViewPool::Factory {
public:
    CustomFactory(engine::Scene& scene, const ControlViewTemplates& templates, ControlFacade::Services services);
    std::shared_ptr<ControlFacade> Create(const std::shared_ptr<Core::Models::ControlModel>& model,
                                          const std::shared_ptr<EntityFacade>& parent, ControlView* view) override;

private:
    // The facade kind of the control's type.
    std::shared_ptr<ControlFacade> CreateKind(const std::shared_ptr<Core::Models::ControlModel>& model, ControlView& view,
                                              const std::shared_ptr<EntityFacade>& parent);

    engine::Scene& scene_;
    const ControlViewTemplates& templates_;
    std::shared_ptr<const ControlFacade::Services> services_;
};

} // namespace PVA::GUI
