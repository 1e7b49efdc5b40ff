#pragma once

#include "engine/loop/Task.h"
#include "engine/reactive/Disposable.h"
#include "panels/framework/DynamicUiPanel.h"
#include "panels/framework/ICheckForVirtualKeyboard.h"
#include "panels/widgets/SelectWidgetPanelFactory.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Scene;
class SceneObject;
class ScrollRect;
} // namespace engine

namespace PVA::Core::Models {
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class SelectWidgetPanelItemView;

// The scrolling list of the layout's widgets, hidden ones too, in the layout's order, each with
// its own icon; a tap picks one. Rows are added as their icons arrive; closing the panel drops the
// ones still coming.
class SelectWidgetPanelView : public DynamicUiPanel, public ICheckForVirtualKeyboard {
public:
    static constexpr const char* TemplateKey = "DynamicUiPanel.WidgetSelector";

    static DynamicUiPanel& Build(engine::Scene& scene, engine::SceneObject& parent);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    void Awake() override { WakeBase(); }

    void EnablePanel(SelectWidgetPanelFactory::IconLookup icons);
    // Starts the list and returns at once.
    void CreateTabs(std::vector<std::shared_ptr<Core::Models::IWidget>> widgets);
    // Told of every pick, the same widget again too.
    void SubscribeToSelectedWidget(std::function<void(const std::string&)> callback) { onSelected_ = std::move(callback); }
    void SelectWidget(const std::string& uid);
    void HighlightWidget(const std::string& uid);
    // Centres that widget's row in the list, as far as the list's ends allow.
    void MoveToWidget(const std::string& uid);
    void ResetContentPosition();
    void DisablePanel() override;

    const std::string& SelectedWidget() const { return selectedWidget_; }
    const std::vector<SelectWidgetPanelItemView*>& Items() const { return menuItems_; }
    engine::SceneObject& Content() const { return *content_; }
    engine::SceneObject& Viewport() const { return *viewport_; }

private:
    engine::Task<void> BuildTabs(std::vector<std::shared_ptr<Core::Models::IWidget>> widgets);
    void AddTab(SelectWidgetPanelItemView& item);
    void ScrollTo(const SelectWidgetPanelItemView& target);
    void ClearAllItems();
    void UpdateLayout();
    void FitContent();

    engine::SceneObject* viewport_ = nullptr;
    engine::SceneObject* content_ = nullptr;
    engine::ScrollRect* scrollRect_ = nullptr;
    std::unique_ptr<SelectWidgetPanelFactory> factory_;
    std::vector<SelectWidgetPanelItemView*> menuItems_;
    std::vector<engine::Subscription> clicks_;
    std::function<void(const std::string&)> onSelected_;
    // Kept with the cached panel across uses.
    std::string selectedWidget_;
};

} // namespace PVA::GUI
