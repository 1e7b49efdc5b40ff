/*
 * Passes the Pvw type and this class's identity to the single-view base, which does the work.
 */
#include "foundation/preload/PVWPreloader.h"

namespace PVA::Core::Services {

PVWPreloader::PVWPreloader(PreloaderView& view, engine::Scheduler& scheduler, int timeoutSeconds)
    : SingleViewPreloader(view, PreloaderType::Pvw, MerrowinLab::Utils::TypeOf<PVWPreloader>(), scheduler, timeoutSeconds)
{
}

} // namespace PVA::Core::Services
