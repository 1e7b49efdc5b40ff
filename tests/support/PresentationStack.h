/*
 * Builds the presentation classes on a headless scene and wires them together with pointers,
 * references and lambdas, so that a test can drive them through one object. Render passes a layout
 * to the renderer and then steps the scene, after which Find and ViewOf look up the drawn objects
 * by name. The members lean on one another, so their declaration order, which is their
 * construction order, has to be kept. Tests steer the stack through public state such as mode,
 * recorded and current, which the lambdas read at each call.
 */
#pragma once

#include "editor/controllers/LayoutController.h"
#include "engine/container/Container.h"
#include "model/controls/factory/ControlModelCustomFactory.h"
#include "model/layouts/LayoutModel.h"
#include "editor/controllers/WidgetController.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/text/Text.h"
#include "engine/scene/tween/TweenManager.h"
#include "foundation/android/AndroidMetrics.h"
#include "foundation/assets/SvgIconBundle.h"
#include "foundation/logging/ILogger.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/facades/ControlFacadeFactory.h"
#include "presentation/facades/ControlModelNetworkFactory.h"
#include "presentation/views/ControlView.h"
#include "presentation/views/ControlViewPool.h"
#include "presentation/views/ControlViewTemplates.h"
#include "presentation/grid/GridHelper.h"
#include "presentation/facades/IPropertyFacadeFactory.h"
#include "presentation/facades/LayoutFacade.h"
#include "presentation/rendering/LayoutRenderingService.h"
#include "presentation/views/LayoutView.h"
#include "presentation/facades/PropertyFacadeFactory.h"
#include "presentation/attributes/ShapeAttributeService.h"
#include "presentation/grid/ScreenHelper.h"
#include "presentation/facades/WidgetFacade.h"
#include "presentation/views/WidgetView.h"

#include <memory>
#include <optional>
#include <string>

namespace PresentationSupport {

using namespace PVA::Core::Models;
using PVA::Core::States::AppModeType;
using PVA::Core::States::ApplicationOrientation;

class PlainWidgets final : public WidgetModel::Factory {
public:
    std::shared_ptr<WidgetModel> Create(GSize) override { return std::make_shared<WidgetModel>(); }
};

struct QuietLogger final : PVA::Core::Services::ILogger {
    void Log(const PVA::Core::Services::LogMessage&) override {}
    void LogException(const std::exception&) override {}
    // A message without text is kept as an empty string, so the size of the list still equals the
    // number of errors logged.
    void LogError(const PVA::Core::Services::LogMessage& message) override { errors.push_back(message.Text().value_or("")); }
    void LogWarning(const PVA::Core::Services::LogMessage&) override {}
    std::vector<std::string> errors;
};

// The presentation composed on a headless scene: screen, grid, templates, pool, facade
// factories, the layout controller and the renderer, rendering into a view-mode layer.
class PresentationStack {
public:
    explicit PresentationStack(engine::Vector2 screen = {1080, 1920}, PVA::GUI::ScreenGeometrySettings settings = {})
        : scene(screen), screenHelper(scene.RootCanvas(), settings, &PoolBase())
    {
        // Replaces a density set earlier, so a test that wants another one has to set it after the
        // stack is built.
        PVA::Core::AndroidMetrics::SetDensity(1);
        engine::Scheduler::SetCurrent(&scene.GetScheduler());
        layer = &scene.GetScene().CreateObject("PVAView", &scene.RootCanvas());
        layer->Transform().StretchToFill();
        scene.Step();
    }
    ~PresentationStack()
    {
        // Runs while the pool, templates and scene still exist, since members are destroyed only
        // after this body ends.
        if (const auto active = renderer.ActiveLayoutFacade()) {
            active->Dispose();
        }
        // The current scheduler belongs to this stack's scene; clearing it keeps the global
        // pointer from outliving the scene. It also clears it for another stack alive at the time,
        // so use one stack at a time.
        engine::Scheduler::SetCurrent(nullptr);
    }

    // Every cell size computed from the screen down.
    void RefreshCells(const LayoutModel& layout)
    {
        layout.ChildControls_Iterate([this](const std::shared_ptr<ControlModel>& control) { grid.RefreshGridCells(control); });
    }
    // Renders, lets the walks finish and the canvases update.
    void Render(const std::shared_ptr<LayoutModel>& layout, int frames = 3)
    {
        renderer.Render(layout, layer);
        scene.Step(frames);
    }
    engine::SceneObject* Find(const std::string& name) const { return scene.GetScene().FindObject(name); }
    // Null both when no object has that name and when the object found carries no ControlView.
    PVA::GUI::ControlView* ViewOf(const std::string& typeAndUid) const
    {
        engine::SceneObject* object = Find(typeAndUid);
        return object ? object->GetComponent<PVA::GUI::ControlView>() : nullptr;
    }

    // Declared first, so it is built before and destroyed after the members that refer to it. It
    // is mutable because the const lookups need its scene.
    mutable engine::SceneHarness scene;
    // Has to stay above screenHelper: the constructor's PoolBase() call sets it while screenHelper
    // is initialised, and a later declaration would put it back to null.
    engine::SceneObject* poolBase = nullptr;
    engine::SceneObject* layer = nullptr;
    PVA::GUI::ScreenHelper screenHelper;
    PVA::GUI::GridHelper grid{&screenHelper};
    PVA::GUI::ControlViewTemplates templates;
    AppModeType mode = AppModeType::View;
    engine::TweenManager tweens{scene.GetScheduler()};
    QuietLogger logger;
    // The vector icons that image sources naming an ".svg" find; none unless a test loads some.
    PVA::Core::Utils::SvgIconBundle icons;
    // The shape sprites that Shape attributes find; none unless a test loads some.
    PVA::GUI::ShapeAttributeService shapes{&logger, {}, {}};
    PVA::GUI::PropertyFacadeFactory properties{{&logger, nullptr,
                                                [this](const std::string& name) {
                                                    // An unknown name gives null; when several assets
                                                    // match, the first one is used.
                                                    auto found = icons.LoadAssetWithSubAssets(name);
                                                    return found.empty() ? nullptr : found.front();
                                                },
                                                [this] { return mode == AppModeType::View; }, &shapes}};
    PVA::GUI::ControlFacade::Services services{&grid, [this] { return std::optional(mode); }, nullptr, &properties, {}, &tweens, &logger};
    PVA::GUI::ControlViewPool::CustomFactory facadeFactory{scene.GetScene(), templates, services};
    // Dereferencing poolBase is valid here only because screenHelper, declared earlier, has
    // already made the object.
    PVA::GUI::ControlViewPool pool{facadeFactory, *poolBase};
    PVA::GUI::ControlFacadeFactory controlFacades{pool};
    int disabledHints = 0;
    // The last lambda's optional always holds a value: false in View mode, true in Editor mode.
    PVA::GUI::WidgetFacade::Factory widgetFacades{
        [this] { return MakeView<PVA::GUI::WidgetView>(templates.Widget()); }, [this] { ++disabledHints; },
        [this] { return std::optional(mode == AppModeType::Editor); }};
    PVA::GUI::LayoutFacade::Factory layoutFacades{[this] { return MakeView<PVA::GUI::LayoutView>(templates.Layout()); }};
    engine::Container containerForModels;
    PlainWidgets widgetModels;
    ControlModel::CustomFactory controlModels{containerForModels, nullptr};
    PVA::GUI::ControlModelNetworkFactory networkModels{controlModels};
    Property::CustomFactory propertyModels;
    Attribute::CustomFactory attributeModels{logger};
    PVA::Core::Controllers::WidgetController widgetController{widgetModels, controlModels, propertyModels, attributeModels,
                                                              widgetFacades, &controlFacades};
    PVA::Core::Controllers::LayoutController layoutController{nullptr, layoutFacades, widgetController, controlFacades};
    std::optional<ApplicationOrientation> recorded;
    std::optional<ApplicationOrientation> current = ApplicationOrientation::P;
    // The layer is passed as a lambda because it is still null at this point; the constructor body
    // creates it afterwards.
    PVA::GUI::LayoutRenderingService renderer{{&layoutController, &logger, [this] { return recorded; }, [this] { return current; }, [this] { return layer; }}};

private:
    // Each call creates another object and repoints poolBase, so it is called once, from the
    // constructor.
    engine::SceneObject& PoolBase()
    {
        poolBase = &scene.GetScene().CreateObject("ControlFacadePool");
        poolBase->SetOffstage(true);
        return *poolBase;
    }
    template <class View>
    PVA::GUI::IFacadeView* MakeView(const engine::ViewTemplate& view)
    {
        return scene.GetScene().Instantiate(view, nullptr).template GetComponent<View>();
    }
};

} // namespace PresentationSupport
