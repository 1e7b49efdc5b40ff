#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Handle.h"
#include "foundation/events/catalogue/PopupEvents.h"

#include <functional>
#include <optional>

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::Core::Services {
class ListableHintDataDistributor;
} // namespace PVA::Core::Services

namespace PVA::GUI {

class ListableHintView;

// Opens the listable hint of a help button's key on its panel (a second press closes it), with the
// one card made on first use under the layer `layer` gives then; an open card is placed again
// when the device turns. Main thread only.
class ListableHintManager {
public:
    using Layer = std::function<engine::SceneObject*()>;
    ListableHintManager(engine::Scene& scene, Layer layer, Core::Services::ListableHintDataDistributor& hints);
    ListableHintView* View() const { return view_.Get(); }

private:
    void EnsureInstance();

    engine::Scene& scene_;
    Layer layer_;
    Core::Services::ListableHintDataDistributor& hints_;
    engine::Handle<ListableHintView> view_;
    std::optional<Core::Signals::CreateListHintEventSignalData> lastSignalData_;
    engine::Subscription requests_;
    engine::Subscription orientation_;
};

} // namespace PVA::GUI
