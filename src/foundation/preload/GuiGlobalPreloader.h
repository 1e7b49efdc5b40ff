#pragma once

#include "foundation/preload/SingleViewPreloader.h"

namespace PVA::Core::Services {

// The app-wide busy indicator.
class GuiGlobalPreloader final : public SingleViewPreloader {
public:
    GuiGlobalPreloader(PreloaderView& view, engine::Scheduler& scheduler, int timeoutSeconds);
};

} // namespace PVA::Core::Services
