#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "model/enums/InteractableComponentStateType.h"
#include "toolkit/theme/MenuThemeEnums.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Image;
class Scene;
class SceneObject;
class SvgImage;
} // namespace engine

namespace PVA::GUI {

class Button;
class FadeTransitionAnimation;
class UiLabel;
class UiRadioButton;
class UiRadioButtonGroup;
class WidgetPropertiesDropdownMenuItemModel;
class WidgetPropertiesDropdownMenuUiSettings;

// The options that unfold under the expanded row of the widget properties menu: a radio line
// per switch option (Enable, Disable, FromPlugin, in that order) or the sorting-order stepper.
// It reports choices and button taps and decides nothing. Main thread only.
class WidgetPropertiesMenuItemOptionsPanelView final : public engine::Component {
public:
    using SetOption = WidgetPropertyAttributeSetOption;
    using OptionCallback = std::function<void(SetOption option, bool chosen)>;
    static constexpr std::array<SetOption, 3> SwitchOptions{SetOption::Enable, SetOption::Disable, SetOption::FromPlugin};

    // Hidden until a row expands; it fades in and out with its row.
    static WidgetPropertiesMenuItemOptionsPanelView& Build(engine::Scene& scene, engine::SceneObject& content);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    // Lays the panel out for the row's option type, its captions marked by the row's defaults.
    void InitializeModel(const WidgetPropertiesDropdownMenuItemModel& model, const WidgetPropertiesDropdownMenuUiSettings& settings);
    // The radio of the option chosen, the others not, without reports.
    void InitializeRadios(SetOption current);
    // Hidden at once, any running fade stopped; the fade gathers the panel's graphics afresh.
    void InitializeAnimation();
    // Selected fades the panel in, any other state fades it out, each unless already there;
    // then the radios show `current`.
    void UpdateState(InteractableComponentStateType state, SetOption current);
    // `top` down from the content's top.
    void Place(float top);
    // True from the start of a fade-in to the end of the fade-out.
    bool IsShown() const;

    // Each replaces the earlier binding.
    void SubscribeToPluginSelected(OptionCallback callback) { subscriber_ = std::move(callback); }
    void SubscribeToSortingOrderButtons(std::function<void()> minus, std::function<void()> plus);
    void SetSortingOrderText(const std::string& text);

    Button* OptionLine(SetOption option) const;
    UiRadioButton* Radio(SetOption option) const;
    const std::string& OptionText(SetOption option) const;
    const std::string& SortingOrderText() const;
    const std::string& SortingOrderCaption() const;
    Button* MinusButton() const { return minus_.Get(); }
    Button* PlusButton() const { return plus_.Get(); }

private:
    struct Line {
        engine::ObjectHandle Object;
        engine::Handle<Button> Tap;
        engine::Handle<UiRadioButton> Radio;
        engine::Handle<UiLabel> Label;
    };
    void OnRadioSelected(UiRadioButton* radio, bool chosen) const;
    static Line BuildLine(engine::Scene& scene, engine::SceneObject& panel);
    void BuildStepper(engine::Scene& scene);

    engine::Handle<engine::Image> background_;
    engine::Handle<UiRadioButtonGroup> group_;
    engine::Handle<FadeTransitionAnimation> animation_;
    std::array<Line, 3> lines_;
    engine::ObjectHandle stepper_;
    engine::Handle<UiLabel> caption_;
    engine::Handle<engine::Image> orderBackground_;
    engine::Handle<Button> minus_;
    engine::Handle<Button> plus_;
    engine::Handle<engine::SvgImage> minusIcon_;
    engine::Handle<engine::SvgImage> plusIcon_;
    engine::Handle<UiLabel> number_;
    OptionCallback subscriber_;
    engine::Subscription radioReports_;
    engine::Subscription minusClick_;
    engine::Subscription plusClick_;
    std::array<engine::Subscription, 3> lineTaps_;
};

} // namespace PVA::GUI
