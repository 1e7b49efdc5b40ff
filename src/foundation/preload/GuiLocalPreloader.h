#pragma once

#include "foundation/preload/SingleViewPreloader.h"

namespace PVA::Core::Services {

// The busy indicator a panel shows inside itself; every request gets its own preloader, all of
// them sharing the one local view.
class GuiLocalPreloader final : public SingleViewPreloader {
public:
    GuiLocalPreloader(PreloaderView& view, engine::Scheduler& scheduler, int timeoutSeconds);

    // Moves the view under `parent` (keeping its local layout) to `position`, then shows it.
    std::string StartLocal(engine::SceneObject& parent, engine::Vector2 position) override;
};

} // namespace PVA::Core::Services
