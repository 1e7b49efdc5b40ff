#pragma once

#include "engine/scene/Handle.h"
#include "foundation/controllers/Singleton.h"
#include "model/enums/ControlType.h"
#include "presentation/ControlFacade.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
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
// so views of types that share a template are reused too. A returned view that still has a
// parent is parked where it is; the control of the same uid takes that one back first, so an
// unchanged layout rendered again moves no view. Main thread only.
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
    // Queues a live view: parked in place for the control `uid` when it has a parent, else
    // under the pool base.
    void Return(Core::Models::ControlType type, ControlView& view, const std::string& uid = {});
    // Moves what is left in the view's scroll content, except its grid and parked views, under
    // the pool base.
    void CleanControlView(ControlView& view);
    // Destroys every queued view.
    void ClearPool();
    std::size_t QueuedCount(Core::Models::ControlType type) const;

private:
    // One return of a view; it stands while the view's idle ticket is still this one (a view
    // taken back by its uid leaves its queue entry behind).
    struct Entry {
        engine::Handle<ControlView> handle;
        std::uint64_t ticket = 0;
    };
    static bool Stands(const Entry& entry);
    ControlView* Take(const Entry& entry);
    ControlView* TakeParked(const std::string& uid, Core::Models::ControlType key);
    ControlView* TakeQueued(Core::Models::ControlType key);

    Factory& facadeFactory_;
    engine::ObjectHandle poolBase_;
    std::map<Core::Models::ControlType, std::vector<Entry>> pool_;
    std::unordered_map<std::string, Entry> parked_;
    std::uint64_t lastTicket_ = 0;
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
    ControlFacade::Services services_;
};

} // namespace PVA::GUI
