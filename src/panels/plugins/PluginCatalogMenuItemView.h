#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "panels/plugins/PluginCatalogMenuItemViewModel.h"

#include <functional>

namespace engine {
class Image;
class Scene;
class SceneObject;
class SvgImage;
} // namespace engine

namespace PVA::GUI {

class Button;
class UiLabel;

// One row of the plugin catalog menu, drawn by its entity's kind: a category with its icon and a
// forward arrow, a plugin with info and forward, a parameter with its direction and info. The
// info button opens the entity's description below the row.
class PluginCatalogMenuItemView final : public engine::Component {
public:
    using Click = std::function<void(PluginCatalogMenuItemView&)>;
    // Told whether the description opened and how high it is.
    using HeightCallback = std::function<void(PluginCatalogMenuItemView&, bool, float)>;

    static PluginCatalogMenuItemView& Build(engine::Scene& scene, engine::SceneObject& parent);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    void SetModel(PluginCatalogMenuItemViewModel model);
    PluginCatalogMenuItemViewModel& Model() { return model_; }
    const PluginCatalogMenuItemViewModel& Model() const { return model_; }
    void SetInfoState(InteractableComponentStateType state) { infoState_ = state; }
    InteractableComponentStateType InfoState() const { return infoState_; }
    bool Expanded() const { return expanded_; }

    float GetHeight() const;
    void SetHeight(float height);
    // The row's top goes y below the content's top.
    void SetPosition(float y);
    float Position() const;

    // Shows the parts the entity's kind has, lays them out and colours them by the model's state.
    void Redraw(float contentMarginLeft, float contentMarginRight);
    void UpdateState();
    // The row and its forward arrow call back; earlier listeners are dropped.
    void SubscribeToClickEvent(Click callback);
    void SubscribeToDescriptionClick(Click callback);
    void Clear();
    // Opens or closes the description; the callback hears the result.
    void ExpandDescription(const HeightCallback& callback);
    void Collapse();

    Button& RowButton() const { return *button_; }
    Button& InfoButton() const { return *infoButton_; }
    const UiLabel& Label() const { return *label_; }
    bool ShowsLeftIcon() const;
    bool ShowsForwardIcon() const;
    bool ShowsInfoIcon() const;
    bool ShowsRipple() const { return ripple_; }

private:
    engine::Image* background_ = nullptr;
    engine::Image* delimiter_ = nullptr;
    UiLabel* label_ = nullptr;
    engine::SvgImage* leftIcon_ = nullptr;
    engine::SvgImage* infoIcon_ = nullptr;
    engine::SvgImage* forwardIcon_ = nullptr;
    engine::SceneObject* descriptionPanel_ = nullptr;
    UiLabel* descriptionLabel_ = nullptr;
    Button* button_ = nullptr;
    Button* infoButton_ = nullptr;
    Button* forwardButton_ = nullptr;
    PluginCatalogMenuItemViewModel model_;
    InteractableComponentStateType infoState_ = InteractableComponentStateType::Enabled;
    bool expanded_ = false;
    bool ripple_ = true;
    engine::Subscription click_;
    engine::Subscription forwardClick_;
    engine::Subscription infoClick_;
};

} // namespace PVA::GUI
