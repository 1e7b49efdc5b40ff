/*
 * Gives the single-view base the GuiGlobal type and this class's identity, and adds no behaviour
 * of its own.
 */
#include "foundation/preload/GuiGlobalPreloader.h"

namespace PVA::Core::Services {

GuiGlobalPreloader::GuiGlobalPreloader(PreloaderView& view, engine::Scheduler& scheduler, int timeoutSeconds)
    : SingleViewPreloader(view, PreloaderType::GuiGlobal, MerrowinLab::Utils::TypeOf<GuiGlobalPreloader>(), scheduler, timeoutSeconds)
{
}

} // namespace PVA::Core::Services
