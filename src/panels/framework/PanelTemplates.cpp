#include "panels/framework/PanelTemplates.h"

#include "panels/alignment/AlignmentEditorPanelView.h"
#include "panels/choice/ChoicePanels.h"
#include "panels/clipboard/ClipboardIconPickerView.h"
#include "panels/clipboard/ClipboardTextPickerView.h"
#include "panels/cloneable/CloneablePanelView.h"
#include "panels/contextmenu/ContextMenuPanelView.h"
#include "panels/groups/RadioButtonGroupPanelView.h"
#include "panels/plugins/PluginSelectorPanelView.h"
#include "panels/presets/PresetsMenuPanelView.h"
#include "panels/colors/ColorPaletteView.h"
#include "panels/colors/ColorPickerView.h"
#include "panels/images/ImageColorPaletteView.h"
#include "panels/keys/HotkeyPanelView.h"
#include "panels/keys/KeystrokePanelView.h"
#include "panels/keys/OpenOnWindowsPanelView.h"
#include "panels/size/SizeEditorPanelView.h"
#include "panels/timespan/TimeSpanPanelView.h"
#include "panels/widgets/SelectWidgetPanelView.h"

namespace PVA::GUI {

PanelTemplates PanelTemplates::WithAllPanels()
{
    PanelTemplates templates;
    templates.Register(AlignmentEditorPanelView::TemplateKey, &AlignmentEditorPanelView::Build);
    templates.Register(WrappingEditorPanelView::TemplateKey, &WrappingEditorPanelView::Build);
    templates.Register(AnchorPanelView::TemplateKey, &AnchorPanelView::Build);
    templates.Register(SignPanelView::TemplateKey, &SignPanelView::Build);
    templates.Register(SelectedPanelView::TemplateKey, &SelectedPanelView::Build);
    templates.Register(EnabledPanelView::TemplateKey, &EnabledPanelView::Build);
    templates.Register(OrientationPanelView::TemplateKey, &OrientationPanelView::Build);
    templates.Register(SizeEditorPanelView::TemplateKey, &SizeEditorPanelView::Build);
    templates.Register(TimeSpanPanelView::TemplateKey, &TimeSpanPanelView::Build);
    templates.Register(CloneablePanelView::TemplateKey, &CloneablePanelView::Build);
    templates.Register(PluginSelectorPanelView::TemplateKey, &PluginSelectorPanelView::Build);
    templates.Register(RadioButtonGroupPanelView::TemplateKey, &RadioButtonGroupPanelView::Build);
    templates.Register(ContextMenuPanelView::TemplateKey, &ContextMenuPanelView::Build);
    templates.Register(SelectWidgetPanelView::TemplateKey, &SelectWidgetPanelView::Build);
    templates.Register(Views::ColorPaletteView::TemplateKey, &Views::ColorPaletteView::Build);
    templates.Register(Views::ColorPaletteView::CurrentTemplateKey, &Views::ColorPaletteView::Build);
    templates.Register(ColorPickerView::TemplateKey, &ColorPickerView::Build);
    templates.Register(ImageColorPaletteView::TemplateKey, &ImageColorPaletteView::Build);
    templates.Register(HotkeyPanelView::TemplateKey, &HotkeyPanelView::Build);
    templates.Register(KeystrokePanelView::TemplateKey, &KeystrokePanelView::Build);
    templates.Register(OpenOnWindowsPanelView::TemplateKey, &OpenOnWindowsPanelView::Build);
    templates.Register(ClipboardTextPickerView::TemplateKey, &ClipboardTextPickerView::Build);
    templates.Register(ClipboardIconPickerView::TemplateKey, &ClipboardIconPickerView::Build);
    templates.Register(PresetsMenuPanelView::TemplateKey, &PresetsMenuPanelView::Build);
    return templates;
}

} // namespace PVA::GUI
