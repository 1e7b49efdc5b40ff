#include "panels/framework/PanelTemplates.h"

#include "panels/alignment/AlignmentEditorPanelView.h"
#include "panels/choice/ChoicePanels.h"
#include "panels/cloneable/CloneablePanelView.h"
#include "panels/groups/RadioButtonGroupPanelView.h"
#include "panels/plugins/PluginSelectorPanelView.h"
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
    templates.Register(SelectWidgetPanelView::TemplateKey, &SelectWidgetPanelView::Build);
    return templates;
}

} // namespace PVA::GUI
