/*
 * Runs the image clipboard picker while this editor state is active. A pick writes the image's
 * hash as the attribute value and then calls the toolbar's tab update if one is set.
 */
#include "panels/clipboard/EditorAttributePanelImageClipboardState.h"

#include "panels/clipboard/ClipboardIconPickerView.h"
#include "runtime/clipboard/IClipboardImageHashService.h"

namespace PVA::GUI {

void EditorAttributePanelImageClipboardState::OnStateEnter(const std::any&)
{
    rentedPanel_ = Rent<ClipboardIconPickerView>(AttributeEditorPanelType::ClipboardImage);
    if (rentedPanel_ == nullptr) {
        return;
    }
    // Without the image service the picker gets an empty source and shows its placeholder.
    const auto* images = Services().ClipboardImages;
    rentedPanel_->EnablePanel(
        [this](const ClipboardIconPickerView::Result& result) {
            ChangeAttributeValue(Core::Models::DynamicValue(result.Hash));
            if (Services().ToolBar.TryUpdateAttributeEditTabState) {
                Services().ToolBar.TryUpdateAttributeEditTabState();
            }
        },
        images != nullptr ? images->GetClipboardImageHashDistinct() : ClipboardIconPickerView::ImageHashes{});
}

void EditorAttributePanelImageClipboardState::OnStateExit()
{
    ReturnPanel(rentedPanel_);
    rentedPanel_ = nullptr;
}

} // namespace PVA::GUI
