#pragma once

#include "panels/framework/DynamicUiPanel.h"
#include "panels/framework/ICheckForVirtualKeyboard.h"
#include "panels/framework/PanelStepper.h"
#include "panels/timespan/TimeType.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class ChoicePanelItemView;
class PanelItemGroup;
class UiInputField;

// A duration in milliseconds shown in a chosen unit in an editable field between minus and plus,
// with the units as a row of radios. The unit stays chosen across openings. It rises above the
// soft keyboard its field brings up.
class TimeSpanPanelView final : public DynamicUiPanel, public ICheckForVirtualKeyboard {
public:
    static constexpr const char* TemplateKey = "DynamicUiPanel.TimeSpan";
    static DynamicUiPanel& Build(engine::Scene& scene, engine::SceneObject& parent);

    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    void Awake() override { Wake(); }

    void EnablePanel();
    void UpdatePanelTime(std::int64_t milliseconds);
    std::int64_t GetScaler() const;
    double GetConvertedTimeAmount() const;
    std::int64_t GetMillisecondsTimeAmount() const { return timeMilliseconds_; }
    void SubscribeToIncrement(std::function<void()> action) { onIncrement_ = std::move(action); }
    void SubscribeToDecrement(std::function<void()> action) { onDecrement_ = std::move(action); }
    void SubscribeOnInputFieldTextSet(std::function<void(std::int64_t)> action) { onInputFieldTextSet_ = std::move(action); }
    void DisablePanel() override;
    void RedrawOnOrientationChanged() override { UpdateLayout(); }

    TimeType CurrentTimeType() const { return timeType_; }
    void SelectTimeType(TimeType type);
    std::string ShownText() const;
    // What the user submits in the field.
    void OnTextInputSubmit(const std::string& text);
    PanelStepper& Stepper() { return stepper_; }

private:
    void Wake();
    void UpdateLayout();
    void SetTimeText();

    engine::SceneObject* content_ = nullptr;
    engine::SceneObject* toggles_ = nullptr;
    PanelStepper stepper_;
    UiInputField* valueField_ = nullptr;
    PanelItemGroup* radioGroup_ = nullptr;
    std::vector<ChoicePanelItemView*> units_;
    TimeType timeType_ = TimeType::Seconds;
    std::int64_t timeMilliseconds_ = 0;
    std::function<void()> onIncrement_, onDecrement_;
    std::function<void(std::int64_t)> onInputFieldTextSet_;
    engine::Subscription submit_;
    bool isAwaked_ = false;
};

} // namespace PVA::GUI
