#pragma once

#include "foundation/view/ILayoutRenderingService.h"

#include <memory>

namespace PVA::GUI {

class LayoutFacade;

// Keeps the one layout facade on screen. Main thread only.
class LayoutRenderingService final : public ILayoutRenderingService {
public:
    LayoutRenderingService() = default;
    ~LayoutRenderingService() override;
    LayoutRenderingService(const LayoutRenderingService&) = delete;
    LayoutRenderingService& operator=(const LayoutRenderingService&) = delete;

    // The active layout facade's layout, or none.
    std::shared_ptr<Core::Models::ILayout> GetLayoutModel() const;
    std::shared_ptr<Core::Models::ILayout> ActiveLayout() const override { return GetLayoutModel(); }
    // True in every state: whether a layout is shown is GetLayoutModel() being set.
    bool HasActiveLayout() const override { return true; }
    // Detaches and disposes the widget facades; the layout facade and its layout stay active and
    // the widget models are kept.
    void Unload() override;
    void Redraw();
    std::shared_ptr<LayoutFacade> ActiveLayoutFacade() const override { return activeLayoutFacade_; }
    // Puts a newly built layout facade on screen: the widget models of the old one and the old
    // facade are disposed first. The same facade again changes nothing.
    void ReplaceActiveLayoutFacade(std::shared_ptr<LayoutFacade> facade);

private:
    std::shared_ptr<LayoutFacade> activeLayoutFacade_;
};

} // namespace PVA::GUI
