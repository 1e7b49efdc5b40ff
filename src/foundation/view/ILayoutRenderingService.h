#pragma once

#include <memory>

namespace PVA::Core::Models {
class ILayout;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class LayoutFacade;

// What the view layer needs of the renderer of the active layout. The presentation's rendering
// service implements it.
class ILayoutRenderingService {
public:
    virtual ~ILayoutRenderingService() = default;

    // The layout being rendered, or none.
    virtual std::shared_ptr<Core::Models::ILayout> ActiveLayout() const = 0;
    virtual bool HasActiveLayout() const = 0;
    virtual void Unload() = 0;
    // Builds the facades of an unloaded layout again from its models; true when it did.
    virtual bool RenderUnloaded() = 0;
    // The facade of the layout on screen, or none.
    virtual std::shared_ptr<LayoutFacade> ActiveLayoutFacade() const = 0;
};

} // namespace PVA::GUI
