#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/scene/Color.h"
#include "engine/scene/Vector3.h"
#include "engine/scene/Vector2.h"
#include "foundation/app/AppModeType.h"
#include "model/enums/GridPropType.h"
#include "model/enums/Orientation.h"
#include "model/contracts/IControlFacade.h"
#include "presentation/grid/ControlResizer.h"
#include "presentation/facades/EntityFacade.h"
#include "presentation/grid/GridHelper.h"
#include "presentation/facades/IDrawEndCallbackReceiver.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace engine {
class TweenManager;
} // namespace engine

namespace PVA::Core::Services {
class ILogger;
} // namespace PVA::Core::Services

namespace PVA::GUI {

class ControlView;
class GridFacade;
class IControlEditorInput;
class IPropertyFacadeFactory;

// The live binding of one control model to its control view: it sizes and places the view from
// the model's cells, follows the model's position, sizes, visibility and enabled state, prepares
// the view for the app mode and owns the property facade. Built in two phases (Create), so the
// kinds' own overrides run during the first draw. Main thread only.
class ControlFacade : public EntityFacade, public Core::Models::IControlFacade {
public:
    using AppModeType = Core::States::AppModeType;

    // What every facade is given; only the grid helper is required.
    struct Services {
        GridHelper* gridHelper = nullptr;
        // The current app mode, none when unknown; unset reads the app's state machine.
        std::function<std::optional<AppModeType>()> appMode;
        // Later app-mode switches; optional.
        engine::ReactiveCommand<AppModeType>* appModeChanged = nullptr;
        IPropertyFacadeFactory* propertyFacadeFactory = nullptr;
        // Whether a cloneable master's dynamic data has arrived; unset counts as arrived.
        std::function<bool(const Core::Models::ControlModel&)> isDynamicControlInitialized;
        // The kinds' animations; without it they jump to their end values.
        engine::TweenManager* tweens = nullptr;
        // Where the kinds report a view or value they cannot draw; optional.
        Core::Services::ILogger* logger = nullptr;
        // The layout editor's selection and grid machine; without it nothing selects or drags.
        IControlEditorInput* editorInput = nullptr;
    };
    // How long the size label stays up after the last change of the outer size.
    static constexpr std::chrono::seconds OuterTextShowTime{2};

    ControlFacade(std::shared_ptr<Core::Models::ControlModel> model, ControlView& view, const std::shared_ptr<EntityFacade>& parent,
                  std::shared_ptr<const Services> services);
    // A facade without a view or services: the model's side sees one that draws nothing.
    explicit ControlFacade(std::shared_ptr<Core::Models::ControlModel> model = nullptr,
                           const std::shared_ptr<EntityFacade>& parent = nullptr);
    ~ControlFacade() override;

    // Constructs and initialises a facade kind.
    template <class Kind, class... Args>
    static std::shared_ptr<Kind> Create(Args&&... args)
    {
        auto facade = std::make_shared<Kind>(std::forward<Args>(args)...);
        // Known from the kind: a cast to the receiver per facade costs more than the facade's draw.
        if constexpr (std::is_base_of_v<IDrawEndCallbackReceiver, Kind>) {
            static_cast<ControlFacade&>(*facade).drawEndReceiver_ = facade.get();
        }
        static_cast<ControlFacade&>(*facade).Initialize();
        return facade;
    }

    // The presentation's facade of a control; none when it has none or a facade of another kind.
    static std::shared_ptr<ControlFacade> Of(const Core::Models::ControlModel& control);

    const std::shared_ptr<Core::Models::ControlModel>& Control() const { return control_; }
    // Null once the view has been destroyed.
    ControlView* GetControlView() const;
    const std::shared_ptr<EntityFacade>& PropertyFacade() const { return propertyFacade_; }
    bool IsSelected = false;
    bool SelectedInSelectMode = false;
    bool IsDummy() const { return isDummy_; }

    // Sizes and places the view from the model's cells for what changed.
    virtual void Draw(Core::Models::GridPropType prop);
    void ReDraw() override;
    engine::SceneObject* GetTransform() const override;
    void Dispose() override;
    void SoftDispose() override;
    // Normalises the scroll position for the model's scroll orientation.
    virtual void OnDrawEndCallback();

    // What the model asks of the facade.
    bool IsDisposed() const override { return EntityFacade::IsDisposed(); }
    bool HasView() const override { return View() != nullptr; }
    bool IsViewVisible() const override;
    void EnableResize(bool facadeIsSelected) override;
    void DisableBorderResizeCircle() override;
    void EnableBorder(bool enable) override;
    // The scroll rect follows enable and the model's scroll flag; the mask follows enable unless ignoreMask.
    void EnableScroll(bool enable, bool ignoreMask) override;
    bool HasScrollArea() const override;
    void SetScrollDirection(Core::Models::Orientation direction) override;
    void NormalizeScrollPosition(Core::Models::Orientation direction) override;
    void ScrollToChild(const Core::Models::IControlFacade& child, Core::Models::Orientation direction) override;
    void SetViewActive(bool active) override;
    std::optional<engine::Vector2> PanelContentSize() const override;

    // The editor's interaction.
    IControlEditorInput* EditorInput() const { return services_->editorInput; }
    GridFacade* Grid() const { return grid_.get(); }
    void Select();
    void Deselect();
    void SetSelectMode(bool enabled) { SelectedInSelectMode = enabled; }
    bool IsAppStateInView() const { return CurrentAppMode() == AppModeType::View; }
    bool CurrentAppModeIs(AppModeType mode) const { return CurrentAppMode() == mode; }
    void EnableTextScroll(bool enable);
    // Up the control facades to the first scrollable one: text scrolling, and that one's scrolling.
    void DisableParentScroll(bool disable);
    void FilterSelected(bool select);
    // The input trigger's hooks.
    void OnPointerPress() { pressed_ = true; }
    void OnClickUp();
    void OnPointerBeginMove();
    void OnPointerEndMove();
    // A press on the selection frame's resize handle.
    void OnTryResize(GridHelper::GridPositionAnchor anchor);
    // Scales the editor's handles against the layout's zoom.
    void OnEditorScale(engine::Vector3 layoutScale);
    // The size label of an outer-size change, up for two seconds after the last one.
    void PlayEditorPropertyChangedAnimation(Core::Models::GridPropType prop);
    // The grey of the size text against the badge's backing.
    engine::Color GetOuterSizeTextColor() const;
    // The grey that reads on that background: its mean's opposite, kept off the middle.
    static engine::Color OuterSizeTextColorOn(engine::Color background);
    // The grid overlay.
    void DrawGrid(Core::Models::GridPropType prop);
    void HideGrid();
    bool CanDrawGrid() const;
    void EnableGridOnSelect(bool enable);
    virtual std::shared_ptr<ControlFacade> GetFacadeToDrawGridOnSelect() const;

protected:
    // Runs the construction steps that call virtual operations.
    virtual void Initialize();
    // A kind's hook before anything else of the initialisation runs.
    virtual void OnBeforeBaseConstructor() {}
    virtual void OnOuterSizeChanged();
    std::optional<AppModeType> CurrentAppMode() const;
    const Services& GetServices() const { return *services_; }
    // False while the model's values reach their reactions at subscription, before the first draw.
    bool IsDrawReady() const { return drawReady_; }
    void LogError(const std::string& message) const;

private:
    void ApplyViewInfo();
    void Subscribe();
    void OnGuiStateChanged(std::optional<AppModeType> mode);
    void OnEnabledStatusChanged(bool enabled);
    void OnDummyModEnabled();
    void RefreshBlockedOrderLayer();
    void SetBackgroundRaycasterState();
    void CreateGrid();
    void OnTap();
    void TryBeginMove();
    void TryDrop();
    bool IsEditorMode() const { return CurrentAppMode() == AppModeType::Editor; }
    bool IsEditorDisconnected() const;
    int FingersDown() const;

    std::shared_ptr<Core::Models::ControlModel> control_;
    // One set for every facade its factory makes: a copy per facade made each facade larger by
    // two callbacks, copied and destroyed with it.
    std::shared_ptr<const Services> services_;
    std::shared_ptr<EntityFacade> propertyFacade_;
    bool isDummy_ = false;
    bool pressed_ = false;
    // Held in place: one allocation less for each of the many facades a layout makes.
    std::optional<ControlResizer> resizer_;
    std::shared_ptr<GridFacade> grid_;
    engine::Subscription outerTextTimer_;
    // This facade as a draw-end receiver, if its kind is one (set by Create).
    IDrawEndCallbackReceiver* drawEndReceiver_ = nullptr;
    // Draws wait until the initialisation's own first draw.
    bool drawReady_ = false;
};

} // namespace PVA::GUI
