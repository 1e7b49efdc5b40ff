#pragma once

#include "menus/dropdowns/IClipboardTextPicker.h"

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class ClipboardTextPickerView;

// The clipboard text picker panel the description sheet embeds, outside the attribute editor's
// panel pool. Main thread only.
class EmbeddedClipboardTextPicker final : public IClipboardTextPicker {
public:
    // Builds its hidden panel stretched over `room`; the scene owns it.
    EmbeddedClipboardTextPicker(engine::Scene& scene, engine::SceneObject& room);

    void Open(ClipboardTexts clipboardText, std::function<void(const std::string&)> onValueSelected) override;
    void SetPosition(float x, float y) override;
    void Close() override;

private:
    ClipboardTextPickerView& panel_;
};

} // namespace PVA::GUI
