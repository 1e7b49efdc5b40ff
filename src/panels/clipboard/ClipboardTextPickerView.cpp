/*
 * Shows clipboard texts as a panel around a ClipboardTextStrip, which does the tile work.
 * EnablePanel shows the panel, lays it out and then fills the strip, while an orientation change
 * only runs the layout again. An embedded panel fills its parent and stays a row; otherwise
 * ClipboardItemOrientation gives its size and place.
 */
#include "panels/clipboard/ClipboardTextPickerView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "foundation/app/OrientationTools.h"
#include "panels/clipboard/ClipboardItemOrientation.h"
#include "panels/framework/PanelViewParts.h"
#include "toolkit/theme/PanelsUiSettings.h"

namespace PVA::GUI {

DynamicUiPanel& ClipboardTextPickerView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& view = PanelViewParts::NewPanel<ClipboardTextPickerView>(scene, parent, "ClipboardTextPicker");
    view.strip_.Build(scene, view.Owner(), "No texts in the clipboard");
    return view;
}

void ClipboardTextPickerView::UpdateLayout()
{
    const auto& t = *PanelsUiSettings::Instance();
    if (embedded_) {
        auto& rect = Transform();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetPivot({0.5f, 0.5f});
        // With the anchors at the parent's corners, a zero size delta means exactly the parent's
        // size.
        rect.SetSizeDelta({0, 0});
    } else {
        ClipboardItemOrientation::SetPanelPosition(*this);
    }
    strip_.Strip().Inset(t.GetClipboardTextPanelScrollMargin());
    const auto cell = t.GetClipboardTextItemSize();
    strip_.Strip().Layout(!embedded_ && OrientationTools::SelectOnOrientation(true, false), 1, {cell.width, cell.height}, t.GetClipboardTextItemSpacing(), false);
    strip_.SetLook(ClipboardTextPickerItemView::ClipboardTextLook());
    _background->SetColor(t.GetClipboardTextPanelColor());
}

void ClipboardTextPickerView::EnablePanel(ClipboardTexts clipboardText, std::function<void(const std::string&)> onValueSelected)
{
    ShowPanel();
    UpdateLayout();
    // Enabled after the layout, so the first tiles get the look UpdateLayout has just stored. The
    // null filter lets every text through.
    strip_.Enable(std::move(clipboardText), nullptr, std::move(onValueSelected));
}

void ClipboardTextPickerView::DisablePanel()
{
    DynamicUiPanel::DisablePanel();
    strip_.Disable();
}

} // namespace PVA::GUI
