#include "panels/clipboard/ClipboardTextPickerView.h"

#include "engine/scene/Image.h"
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
    ClipboardItemOrientation::SetPanelPosition(*this);
    strip_.Strip().Inset(t.GetClipboardTextPanelScrollMargin());
    const auto cell = t.GetClipboardTextItemSize();
    strip_.Strip().Layout(OrientationTools::SelectOnOrientation(true, false), 1, {cell.width, cell.height}, t.GetClipboardTextItemSpacing(), false);
    strip_.SetLook(ClipboardTextPickerItemView::ClipboardTextLook());
    _background->SetColor(t.GetClipboardTextPanelColor());
}

void ClipboardTextPickerView::EnablePanel(ClipboardTexts clipboardText, std::function<void(const std::string&)> onValueSelected)
{
    ShowPanel();
    UpdateLayout();
    strip_.Enable(std::move(clipboardText), nullptr, std::move(onValueSelected));
}

void ClipboardTextPickerView::DisablePanel()
{
    DynamicUiPanel::DisablePanel();
    strip_.Disable();
}

} // namespace PVA::GUI
