/*
 * Lets the user pick a widget of the active layout as an attribute's value. Entering rents the
 * panel, fills it, highlights the current value and asks the catalog for the built-in parameter. A
 * pick is written through a command and marked in pending_; Link, called both after a pick and
 * when the parameter arrives, finishes the job once everything it needs is there. Subclasses
 * supply the parameter, the dependency type and the highlight delay.
 */
#include "panels/widgets/EditorAttributePanelWidgetChoiceState.h"

#include "editor/commands/SetAttributeValueCommand.h"
#include "engine/loop/Scheduler.h"
#include "foundation/logging/AppLogger.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/ILayout.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/values/AttributeValue.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "plugins/PluginLinkRequests.h"
#include "plugins/PluginParametersSetter.h"
#include "plugins/catalog/NetworkPluginParamsModel.h"
#include "presentation/rendering/LayoutUtils.h"
#include "panels/widgets/SelectWidgetPanelView.h"

namespace PVA::GUI {

EditorAttributePanelWidgetChoiceState::EditorAttributePanelWidgetChoiceState(EditorPanelStateData data, EditorPanelServices services,
                                                                             Network::NetworkDependencyType dependency, int highlightDelayFrames)
    : EditorAttributePanelState(std::move(data), std::move(services)), dependency_(dependency), highlightDelayFrames_(highlightDelayFrames)
{
}

void EditorAttributePanelWidgetChoiceState::OnStateEnter(const std::any&)
{
    rentedPanel_ = Rent<SelectWidgetPanelView>(AttributeEditorPanelType::WidgetSelector);
    if (!rentedPanel_) {
        MerrowinLab::Utils::AppLogger::PrintError(std::string(StateName()) + ": OnStateEnter: _rentedPanel is null");
        return;
    }
    rentedPanel_->EnablePanel(Services().WidgetIcon);
    if (const auto layout = LayoutUtils::GetActiveLayout()) {
        rentedPanel_->CreateTabs(layout->Children());
    }
    // With a delay of 0, or without a scheduler, the highlight happens right here.
    if (highlightDelayFrames_ > 0 && Services().Scheduler) {
        highlight_ = Services().Scheduler->AfterFrames(highlightDelayFrames_, WhileAlive([this] { SelectExistingValue(); }));
    } else {
        SelectExistingValue();
    }
    rentedPanel_->SubscribeToSelectedWidget([this](const std::string& uid) { OnWidgetSelected(uid); });
    if (auto* catalog = Network::NetworkPluginCatalogService::Instance()) {
        // Asked for on entry, ahead of any pick; if the answer comes first, Link finds nothing
        // pending and returns.
        catalog->RequestPluginParameter(dependency_, WhileAlive([this] { Link(); }));
    }
}

void EditorAttributePanelWidgetChoiceState::OnStateExit()
{
    // Stops a highlight still waiting for its frames before the panel it would use is handed back.
    // pending_ is left alone, as Link doesn't need the panel.
    highlight_.Dispose();
    if (rentedPanel_) {
        ReturnPanel(rentedPanel_);
        rentedPanel_ = nullptr;
    }
}

void EditorAttributePanelWidgetChoiceState::SelectExistingValue()
{
    const auto& attribute = Data().Attribute;
    // A missing attribute or value counts as an empty uid, which highlights nothing.
    const auto value = attribute && attribute->GetValue() ? attribute->GetValue()->Value.ToString() : std::string();
    if (!value.empty() && rentedPanel_) {
        rentedPanel_->HighlightWidget(value);
        rentedPanel_->MoveToWidget(value);
    }
}

void EditorAttributePanelWidgetChoiceState::OnWidgetSelected(const std::string& uid)
{
    if (!Data().Attribute) {
        return;
    }
    Core::Signals::ExecuteCommandEvent::Invoke({std::make_shared<Core::Commands::SetAttributeValueCommand>(
        Data().Attribute, std::make_shared<Core::Models::AttributeValue>(Core::Models::DynamicValue(uid)), false)});
    // A second pick made before the parameter arrives replaces the first, so one link is made, not
    // two.
    pending_ = uid;
    Link();
}

void EditorAttributePanelWidgetChoiceState::Link()
{
    // Without the built-in parameter a link would name nothing: the pick waits for it.
    const auto param = BuiltInParameter();
    auto* catalog = Network::NetworkPluginCatalogService::Instance();
    // Returning here keeps pending_, so a later call can still make the link.
    if (!pending_ || !param || !catalog || !Data().Attribute) {
        return;
    }
    // Cleared before the setter runs, so that another call to Link doesn't repeat it. The uid
    // isn't passed on: it went to the attribute with the command, and pending_ only marks that a
    // link is due.
    pending_.reset();
    Network::PluginParametersSetter::SetPluginParams(*Data().Attribute, Data().Control, param.get(), param->PluginParamUID, *catalog,
                                                     Network::PluginLinkRequests::Instance());
}

} // namespace PVA::GUI
