/*
 * Adapts a text picker panel to the interface its host uses, by forwarding each call to the panel.
 */
#include "panels/clipboard/EmbeddedClipboardTextPicker.h"

#include "panels/clipboard/ClipboardTextPickerView.h"

namespace PVA::GUI {

EmbeddedClipboardTextPicker::EmbeddedClipboardTextPicker(engine::Scene& scene, engine::SceneObject& room)
    : panel_(static_cast<ClipboardTextPickerView&>(ClipboardTextPickerView::Build(scene, room)))
{
    // Marked before the first Open, since the layout run there reads the flag.
    panel_.Embed();
}

void EmbeddedClipboardTextPicker::Open(ClipboardTexts clipboardText, std::function<void(const std::string&)> onValueSelected)
{
    panel_.EnablePanel(std::move(clipboardText), std::move(onValueSelected));
}

void EmbeddedClipboardTextPicker::SetPosition(float x, float y) { panel_.SetPosition(x, y); }

void EmbeddedClipboardTextPicker::Close() { panel_.DisablePanel(); }

} // namespace PVA::GUI
