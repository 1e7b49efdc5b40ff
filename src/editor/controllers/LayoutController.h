#pragma once

#include "engine/loop/CancellationSource.h"
#include "engine/loop/CancellationToken.h"
#include "engine/loop/Task.h"
#include "foundation/controllers/Singleton.h"
#include "presentation/rendering/ILayoutBuilder.h"
#include "presentation/facades/LayoutFacade.h"

#include <memory>
#include <optional>
#include <vector>

namespace PVA::Core::Models {
class IEntityModel;
class IWidget;
class LayoutFactory;
} // namespace PVA::Core::Models

namespace PVA::GUI {
class ControlFacadeFactory;
class EntityFacade;
class LayoutFacade;
} // namespace PVA::GUI

namespace PVA::Core::Controllers {

class WidgetController;

// Makes layout models and builds the facade tree that puts a layout on screen: the layout, its
// widgets and each widget's first level at once, the rest by walks that make a bounded number of
// facades per parent per frame. A new build stops the walks of the previous one. Main thread only.
class LayoutController final : public Singleton<LayoutController>, public GUI::ILayoutBuilder {
public:
    static constexpr int DefaultFacadesPerFrame = 10;

    LayoutController(Models::LayoutFactory* layoutFactory, GUI::LayoutFacade::Factory& layoutFacadeFactory,
                     WidgetController& widgetController, GUI::ControlFacadeFactory& controlFacadeFactory);

    std::shared_ptr<Models::ILayout> CreateModel(bool local);
    std::shared_ptr<GUI::LayoutFacade> CreateFacade(const std::shared_ptr<Models::ILayout>& model);
    std::shared_ptr<GUI::LayoutFacade> CreateLayout(const std::shared_ptr<Models::ILayout>& layout,
                                                    engine::SceneObject* baseTransform) override;
    // The editor's tree: the layout and one widget (the active one, else the first).
    std::shared_ptr<GUI::LayoutFacade> EditorCreateFacade(const std::shared_ptr<Models::ILayout>& model,
                                                          engine::SceneObject* baseTransform);
    std::shared_ptr<GUI::LayoutFacade> EditorCreateFacade(const std::shared_ptr<Models::ILayout>& model,
                                                          const std::shared_ptr<Models::IWidget>& widget,
                                                          engine::SceneObject* baseTransform);
    std::shared_ptr<GUI::EntityFacade> CreateFacadeRecursive(const std::shared_ptr<Models::IEntityModel>& model,
                                                             const std::shared_ptr<GUI::EntityFacade>& parent);
    // The walk; it may span many frames. A given count is kept for later walks too.
    engine::Task<> CreateWidgetChildrenRecursiveAsync(std::shared_ptr<Models::IEntityModel> model,
                                                      std::shared_ptr<GUI::EntityFacade> parent, engine::CancellationToken token,
                                                      std::optional<int> facadesPerFrame = std::nullopt);
    void CreateChildrenWidgetsRecursive(const std::vector<std::shared_ptr<Models::IEntityModel>>& children,
                                        const std::shared_ptr<GUI::EntityFacade>& parent);

private:
    // A facade for one node, and the children a walk goes on with.
    std::shared_ptr<GUI::EntityFacade> MakeNode(const std::shared_ptr<Models::IEntityModel>& model,
                                                const std::shared_ptr<GUI::EntityFacade>& parent, bool skipHidden,
                                                std::vector<std::shared_ptr<Models::IEntityModel>>& children);
    // The walk of a made node's children; `model` and `parent` are the node's, the walk stops with them.
    engine::Task<> CreateChildrenAsync(std::shared_ptr<Models::IEntityModel> model, std::shared_ptr<GUI::EntityFacade> parent,
                                       std::shared_ptr<GUI::EntityFacade> facade, std::vector<std::shared_ptr<Models::IEntityModel>> children,
                                       engine::CancellationToken token, std::optional<int> facadesPerFrame);
    static bool Stopped(const engine::CancellationToken& token, const Models::IEntityModel& model, const GUI::EntityFacade* parent);
    // Cancels the walks of the previous build and starts a new source.
    engine::CancellationToken Renew();

    Models::LayoutFactory* layoutFactory_;
    GUI::LayoutFacade::Factory& layoutFacadeFactory_;
    WidgetController& widgetController_;
    GUI::ControlFacadeFactory& controlFacadeFactory_;
    int facadesPerFrame_ = DefaultFacadesPerFrame;
    std::unique_ptr<engine::CancellationSource> cancellationSource_;
};

} // namespace PVA::Core::Controllers
