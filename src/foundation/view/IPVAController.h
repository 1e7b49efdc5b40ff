#pragma once

#include "foundation/controllers/Singleton.h"

#include <memory>

namespace PVA::Core::Models {
class ILayout;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {

// What the layers below the app ask of the view-layer controller: the layout being shown, the
// widget the user is on, and going back to the widget focused before. Instance() is the live
// controller, absent before the app layer has built one.
class IPVAController : public Singleton<IPVAController> {
public:
    virtual ~IPVAController() = default;

    virtual std::shared_ptr<Models::ILayout> GetActiveLayoutModel() const = 0;
    virtual const std::shared_ptr<Models::ILayout>& LastSelectedLayout() const = 0;
    // The shown widget in view mode, the edited one (or the preset being edited) in the editor.
    virtual std::shared_ptr<Models::IWidget> GetCurrentWidget() const = 0;
    virtual void ReturnToPreviouslyFocusedWidget() = 0;
    // Restarts the wait after which the downloaded-asset cache is cleared.
    virtual void Activate() = 0;
    // Detaches and disposes the rendered layout's widget facades; the model stays.
    virtual void UnloadActiveLayout() = 0;
    // Draws an unloaded layout again from its model, so that view mode never stays blank when
    // the desktop does not send the layout again; a drawn layout is left as it is.
    virtual void DrawUnloadedLayout() = 0;

    // The live controller's shown layout; none without a controller.
    static std::shared_ptr<Models::ILayout> GetActiveLayout()
    {
        const auto* controller = Instance();
        return controller ? controller->GetActiveLayoutModel() : nullptr;
    }
};

} // namespace PVA::Core::Controllers
