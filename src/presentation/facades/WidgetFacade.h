#pragma once

#include "presentation/facades/EntityFacade.h"

#include <functional>
#include <memory>
#include <optional>

namespace PVA::Core::Models {
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class LayoutFacade;
class WidgetView;

// The facade of one widget: registered as the widget's facade, placed under the layout facade,
// parent of the main panel's facade. A disabled widget is covered by an input block; a tap on
// the block asks for the disabled-widget hint.
class WidgetFacade final : public EntityFacade {
public:
    class Factory;
    enum class BlockTrigger { None, PointerDown, PointerUp, Drag };

    // Use Factory::Create: registering with the widget needs the facade's shared owner. The view
    // may be null (a facade without one draws nothing).
    explicit WidgetFacade(const std::shared_ptr<Core::Models::IWidget>& model, IFacadeView* view = nullptr,
                          std::function<void()> onDisabledWidgetClick = {});

    const std::shared_ptr<Core::Models::IWidget>& Widget() const { return widget_; }
    // Binds the facade to `model`, which must be a widget (std::invalid_argument otherwise), sets
    // the widget's facade to this one and follows the widget's enabled state.
    void InitModel(const std::shared_ptr<Core::Models::IEntityModel>& model);
    void ReplaceModel(std::shared_ptr<Core::Models::IEntityModel> model) override;
    // Redraws the main panel's facade.
    void ReDraw() override;
    // The parent when it is a layout facade, else null.
    std::shared_ptr<LayoutFacade> GetLayout() const;
    // Also lets go of the widget's link back to this facade, so neither keeps the other alive.
    void Dispose() override;

    void OnEnabledStatusChanged(bool enabled);
    void OnBlockInputDown() { lastTrigger_ = BlockTrigger::PointerDown; }
    void OnBlockInputDrag() { lastTrigger_ = BlockTrigger::Drag; }
    // Only a release that follows a press without a drag counts as a tap.
    void OnBlockInputUp();
    // Puts the block on the sorting layer of the app mode; done once, at creation.
    void RefreshBlockedOrderLayer(std::optional<bool> editorMode);

private:
    friend class Factory;
    void SubscribeToEvents();
    WidgetView* GetWidgetView() const;

    std::shared_ptr<Core::Models::IWidget> widget_;
    std::function<void()> onDisabledWidgetClick_;
    engine::CompositeDisposable modelSubscriptions_;
    BlockTrigger lastTrigger_ = BlockTrigger::None;
};

// Makes widget facades bound to their widget, with no parent yet. With templates it gives each a
// new widget view under `viewParent`.
class WidgetFacade::Factory {
public:
    Factory() = default;
    // `editorMode` answers whether the app is in editor mode (none when unknown).
    Factory(std::function<IFacadeView*()> makeView, std::function<void()> onDisabledWidgetClick,
            std::function<std::optional<bool>()> editorMode);
    virtual ~Factory() = default;
    virtual std::shared_ptr<WidgetFacade> Create(const std::shared_ptr<Core::Models::IWidget>& model);

private:
    std::function<IFacadeView*()> makeView_;
    std::function<void()> onDisabledWidgetClick_;
    std::function<std::optional<bool>()> editorMode_;
};

} // namespace PVA::GUI
