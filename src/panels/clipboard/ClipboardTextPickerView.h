#pragma once

#include "panels/clipboard/ClipboardTextStrip.h"
#include "panels/framework/DynamicUiPanel.h"

#include <functional>
#include <string>
#include <vector>

namespace PVA::GUI {

// The desktop's clipboard texts as a strip of tiles: a row in portrait, a column in landscape.
class ClipboardTextPickerView final : public DynamicUiPanel {
public:
    using ClipboardTexts = std::function<std::vector<std::string>()>;
    static constexpr const char* TemplateKey = "DynamicUiPanel.ClipboardText";
    static DynamicUiPanel& Build(engine::Scene& scene, engine::SceneObject& parent);

    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    void EnablePanel(ClipboardTexts clipboardText, std::function<void(const std::string&)> onValueSelected);
    void DisablePanel() override;
    void RedrawOnOrientationChanged() override { UpdateLayout(); }
    // Placed by the sheet that embeds it: stretched over its parent and a row in either
    // orientation, instead of an attribute editor panel's place and shape.
    void Embed() { embedded_ = true; }

    ClipboardTextStrip& Strip() { return strip_; }

private:
    void UpdateLayout();

    ClipboardTextStrip strip_;
    bool embedded_ = false;
};

} // namespace PVA::GUI
