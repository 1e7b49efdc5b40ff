#pragma once

#include "foundation/preload/SingleViewPreloader.h"

namespace PVA::Core::Services {

// Shows while the app waits for the desktop server.
class PVWPreloader final : public SingleViewPreloader {
public:
    PVWPreloader(PreloaderView& view, engine::Scheduler& scheduler, int timeoutSeconds);
};

} // namespace PVA::Core::Services
