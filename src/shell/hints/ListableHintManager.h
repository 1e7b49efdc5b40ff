#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Handle.h"
#include "foundation/events/catalogue/PopupEvents.h"

#include <optional>

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::Core::Services {
class HintTextSource;
} // namespace PVA::Core::Services

namespace PVA::GUI {

class ListableHintView;

// Opens the listable hint of a help button's key on its panel (a second press closes it), with the
// one card made on first use under `layer`; an open card is placed again when the device turns.
// Main thread only.
class ListableHintManager {
public:
    ListableHintManager(engine::Scene& scene, engine::SceneObject& layer, Core::Services::HintTextSource& texts);
    ListableHintView* View() const { return view_.Get(); }

private:
    void EnsureInstance();

    engine::Scene& scene_;
    engine::ObjectHandle layer_;
    Core::Services::HintTextSource& texts_;
    engine::Handle<ListableHintView> view_;
    std::optional<Core::Signals::CreateListHintEventSignalData> lastSignalData_;
    engine::Subscription requests_;
    engine::Subscription orientation_;
};

} // namespace PVA::GUI
