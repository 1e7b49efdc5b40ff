/*
 * Owns the active layout facade and controls how widgets are torn down. Unload empties the facade
 * but keeps it active, while replacing it also disposes the widget models.
 */
#include "presentation/LayoutRenderingService.h"

#include "model/contracts/IEntityModel.h"
#include "model/contracts/ILayout.h"
#include "presentation/LayoutFacade.h"

#include <vector>

namespace PVA::GUI {

LayoutRenderingService::~LayoutRenderingService() = default;

std::shared_ptr<Core::Models::ILayout> LayoutRenderingService::GetLayoutModel() const
{
    return activeLayoutFacade_ ? activeLayoutFacade_->Layout() : nullptr;
}

void LayoutRenderingService::Unload()
{
    if (!activeLayoutFacade_) {
        return;
    }
    // Detaching shrinks the real list, so a copy is walked; it also keeps the facade alive for the
    // Dispose that follows.
    for (const auto& widgetFacade : std::vector(activeLayoutFacade_->Children())) {
        widgetFacade->DetachFromParent();
        widgetFacade->Dispose();
    }
}

void LayoutRenderingService::Redraw()
{
    if (activeLayoutFacade_) {
        activeLayoutFacade_->ReDraw();
    }
}

void LayoutRenderingService::ReplaceActiveLayoutFacade(std::shared_ptr<LayoutFacade> facade)
{
    if (facade == activeLayoutFacade_) {
        return;
    }
    // Moving the pointer out first means that code run during disposal sees no active layout.
    if (const auto old = std::move(activeLayoutFacade_)) {
        for (const auto& widgetFacade : std::vector(old->Children())) {
            if (const auto& model = widgetFacade->Model()) {
                // Must precede old->Dispose(), which empties the child list and leaves models
                // alone.
                model->Dispose();
            }
        }
        old->Dispose();
    }
    activeLayoutFacade_ = std::move(facade);
}

} // namespace PVA::GUI
