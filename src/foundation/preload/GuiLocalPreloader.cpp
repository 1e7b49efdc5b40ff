/*
 * Shows the shared view inside a given parent, leaving the id and the showing to StartShowing.
 */
#include "foundation/preload/GuiLocalPreloader.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "foundation/preload/PreloaderView.h"

namespace PVA::Core::Services {

GuiLocalPreloader::GuiLocalPreloader(PreloaderView& view, engine::Scheduler& scheduler, int timeoutSeconds)
    : SingleViewPreloader(view, PreloaderType::GuiLocal, MerrowinLab::Utils::TypeOf<GuiLocalPreloader>(), scheduler,
                          timeoutSeconds)
{
}

std::string GuiLocalPreloader::StartLocal(engine::SceneObject& parent, engine::Vector2 position)
{
    // The placement is passed as a callback, so StartShowing decides when the view moves. The
    // position is set after the new parent because an anchored position is relative to it.
    return StartShowing([&](PreloaderView& view) {
        view.Owner().SetParent(&parent, false);
        view.Transform().SetAnchoredPosition(position);
    });
}

} // namespace PVA::Core::Services
