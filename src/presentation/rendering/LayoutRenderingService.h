#pragma once

#include "foundation/view/ILayoutRenderingService.h"
#include "foundation/app/ApplicationOrientation.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class SceneObject;
} // namespace engine

namespace PVA::Core::Models {
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core::Services {
class ILogger;
} // namespace PVA::Core::Services

namespace PVA::GUI {

class ILayoutBuilder;
class LayoutFacade;

// Renders received layouts and keeps the one layout facade on screen; a re-render keeps the
// pinned widget the user is looking at when nothing else changed. Main thread only.
class LayoutRenderingService final : public ILayoutRenderingService {
public:
    using Orientation = Core::States::ApplicationOrientation;
    struct Services {
        ILayoutBuilder* layoutBuilder = nullptr;
        Core::Services::ILogger* logger = nullptr;
        // The orientation view mode recorded at its last drawn layout; none when none was.
        std::function<std::optional<Orientation>()> recordedOrientation;
        // The app's orientation now; unset reads the app's state machine.
        std::function<std::optional<Orientation>()> currentOrientation;
        // Where Render(layout) draws: the app's layout layer.
        std::function<engine::SceneObject*()> layoutLayer;
    };

    LayoutRenderingService() = default;
    explicit LayoutRenderingService(Services services) : services_(std::move(services)) {}
    ~LayoutRenderingService() override;
    LayoutRenderingService(const LayoutRenderingService&) = delete;
    LayoutRenderingService& operator=(const LayoutRenderingService&) = delete;

    void SetServices(Services services) { services_ = std::move(services); }

    // Builds the layout's facades under `baseTransform` and raises LayoutActiveEvent, also when
    // the same layout comes again. A missing or destroyed base is logged and changes nothing.
    void Render(const std::shared_ptr<Core::Models::ILayout>& layout, engine::SceneObject* baseTransform);
    // Renders into the layout layer of the services; none bound is logged and changes nothing.
    void Render(const std::shared_ptr<Core::Models::ILayout>& layout);
    void MergeRenderLayout(const std::shared_ptr<Core::Models::ILayout>& newLayout, engine::SceneObject* baseTransform);
    // Whether the shown layout's active widget stays through the render of newLayout.
    bool IsNeedToSaveActiveWidget(const std::shared_ptr<Core::Models::ILayout>& newLayout,
                                  std::shared_ptr<Core::Models::IWidget>& toSave) const;

    // The active layout facade's layout, or none.
    std::shared_ptr<Core::Models::ILayout> GetLayoutModel() const;
    std::shared_ptr<Core::Models::ILayout> ActiveLayout() const override { return GetLayoutModel(); }
    // True in every state: whether a layout is shown is GetLayoutModel() being set.
    bool HasActiveLayout() const override { return true; }
    // Detaches and disposes the widget facades; the layout facade and its layout stay active and
    // the widget models are kept.
    void Unload() override;
    // Into the layout layer, raising LayoutActiveEvent; nothing while a widget is drawn.
    bool RenderUnloaded() override;
    void Redraw();
    std::shared_ptr<LayoutFacade> ActiveLayoutFacade() const override { return activeLayoutFacade_; }
    // Puts a newly built layout facade on screen: the widget models of the old one and the old
    // facade are disposed first. The same facade again changes nothing.
    void ReplaceActiveLayoutFacade(std::shared_ptr<LayoutFacade> facade);

private:
    void LogError(const std::string& message) const;
    // Disposes the models of its widget facades, then the facade.
    static void DisposeLayoutFacade(LayoutFacade& facade);
    std::optional<Orientation> CurrentOrientation() const;

    Services services_;
    std::shared_ptr<LayoutFacade> activeLayoutFacade_;
};

} // namespace PVA::GUI
