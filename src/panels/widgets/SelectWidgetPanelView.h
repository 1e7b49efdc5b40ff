#pragma once

#include "engine/reactive/Disposable.h"
#include "panels/framework/DynamicUiPanel.h"
#include "panels/framework/ICheckForVirtualKeyboard.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::Core::Models {
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class SelectWidgetPanelItemView;

// The list of the layout's widgets, hidden ones too, in the layout's order; a tap picks one.
class SelectWidgetPanelView : public DynamicUiPanel, public ICheckForVirtualKeyboard {
public:
    static constexpr const char* TemplateKey = "DynamicUiPanel.WidgetSelector";

    static DynamicUiPanel& Build(engine::Scene& scene, engine::SceneObject& parent);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    void Awake() override { WakeBase(); }

    void EnablePanel();
    void CreateTabs(const std::vector<std::shared_ptr<Core::Models::IWidget>>& widgets);
    // Told of every pick, the same widget again too.
    void SubscribeToSelectedWidget(std::function<void(const std::string&)> callback) { onSelected_ = std::move(callback); }
    void SelectWidget(const std::string& uid);
    void HighlightWidget(const std::string& uid);
    void DisablePanel() override;

    const std::string& SelectedWidget() const { return selectedWidget_; }
    const std::vector<SelectWidgetPanelItemView*>& Items() const { return menuItems_; }

private:
    void UpdateLayout();

    engine::SceneObject* content_ = nullptr;
    std::vector<SelectWidgetPanelItemView*> menuItems_;
    std::vector<engine::Subscription> clicks_;
    std::function<void(const std::string&)> onSelected_;
    // Kept with the cached panel across uses.
    std::string selectedWidget_;
};

} // namespace PVA::GUI
