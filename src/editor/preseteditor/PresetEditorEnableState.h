#pragma once

#include "editor/states/PresetEditorState.h"
#include "engine/reactive/Disposable.h"
#include "engine/scene/Color.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Scheduler;
} // namespace engine

namespace NetworkCore {
class IProtocol;
} // namespace NetworkCore

namespace PVA::Core::Models {
class ControlModel;
class IControlModelPreset;
class ILayout;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core::States {

// A preset being edited: a temporary layout and widget holding just the preset's control on a main
// panel one cell larger than it, edited with the ordinary editor and thrown away when left.
// Leaving tells the desktop the edit ended, once, and only when a preset was entered.
class PresetEditorEnableState final : public PresetEditorState {
public:
    using ControlPtr = std::shared_ptr<Models::ControlModel>;
    using PresetPtr = std::shared_ptr<Models::IControlModelPreset>;
    struct Services {
        engine::Scheduler& scheduler;
        std::function<std::shared_ptr<Models::ILayout>()> createLayout;
        std::function<std::shared_ptr<Models::IWidget>(const std::shared_ptr<Models::ILayout>&, const std::string& uid)> createWidget;
        // A new main panel of the widget.
        std::function<ControlPtr(const std::shared_ptr<Models::IWidget>&)> createMainPanel;
        // The preset's control in the panel, none when it cannot be made.
        std::function<ControlPtr(const PresetPtr&, const ControlPtr& panel)> createControl;
        // Gives the main panel its macrotype's properties.
        std::function<void(const ControlPtr& panel)> initializeMainPanel;
        // Builds the editor's facades of the layout and returns what keeps them; dropping that disposes them.
        std::function<std::shared_ptr<void>(const std::shared_ptr<Models::ILayout>&, const std::shared_ptr<Models::IWidget>&)> buildFacades;
        std::function<NetworkCore::IProtocol*()> protocol;
        std::optional<engine::Color> panelColor;
    };

    explicit PresetEditorEnableState(Services services);

    ::PVA::Core::States::StateEntityType StateEntityType() const override { return ::PVA::Core::States::StateEntityType::Editor; }
    void OnUpdate() override {}
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override;
    void Dispose() override {}

    const ControlPtr& PresetControl() const { return presetControl_; }
    const std::shared_ptr<Models::IWidget>& PresetWidget() const { return presetWidget_; }

private:
    void Build(const PresetPtr& preset);

    Services services_;
    ControlPtr presetControl_;
    std::shared_ptr<Models::IWidget> presetWidget_;
    std::shared_ptr<Models::ILayout> layout_;
    std::shared_ptr<void> layoutFacade_;
    engine::Subscription selectNextFrame_;
};

} // namespace PVA::Core::States
