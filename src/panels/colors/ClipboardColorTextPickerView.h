#pragma once

#include "engine/reactive/Disposable.h"
#include "panels/clipboard/ClipboardTextStrip.h"
#include "panels/framework/DynamicUiPanel.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class Button;

// The colour picker's strip of the clipboard history's colour codes (texts that start with "#"),
// with a close button; it follows the history only while it is shown.
class ClipboardColorTextPickerView final : public DynamicUiPanel {
public:
    using ClipboardTexts = std::function<std::vector<std::string>()>;
    static ClipboardColorTextPickerView& Build(engine::Scene& scene, engine::SceneObject& parent);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    // A band of one row of codes across the picker below its header, `top` from the picker's
    // top; `onClosed` runs after its close button closed it, so the picker can give its box and
    // sliders the band's room back.
    void EnablePanel(std::function<void(const std::string&)> onValueSelected, ClipboardTexts clipboardText, float top,
                     std::function<void()> onClosed);
    void DisablePanel() override;
    void UpdatePanel(float top) { UpdateLayout(top); }
    // The band's height: the row of codes inside the strip's margins.
    static float BandHeight();

    ClipboardTextStrip& Strip() { return strip_; }
    Button& CloseButton() const { return *closeButton_; }

private:
    void UpdateLayout(float top);

    ClipboardTextStrip strip_;
    Button* closeButton_ = nullptr;
    engine::Subscription close_;
    std::function<void()> onClosed_;
};

} // namespace PVA::GUI
