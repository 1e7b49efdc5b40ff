/*
 * Builds a layout model from parsed widget records as a resumable sequence: a Step() begins a
 * widget, opens one control, closes one control or ends a widget. The controls whose children are
 * still being made sit on the explicit stack open_, so nesting uses no recursion here and work can
 * pause between steps. A control gets its properties when opened and its closing steps once its
 * children are done, while filters wait for the end of the widget, when their targets can be
 * found. Widgets and controls share the same property and attribute code, which matches values
 * through the current widget's gateway index.
 */
#include "editor/conversion/NetworkLayoutConverter.h"

#include "editor/controllers/AttributeController.h"
#include "editor/controllers/GridController.h"
#include "editor/controllers/LayoutController.h"
#include "editor/controllers/WidgetController.h"
#include "editor/conversion/IRecordControlMaker.h"
#include "link/info/LayoutInfo.h"
#include "link/info/WidgetInfo.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlFilter.h"
#include "model/controls/ControlModel.h"
#include "model/services/LegacyNetworkHelper.h"
#include "network/INetworkAttributeParser.h"
#include "network/LayoutDecodeException.h"
#include "network/models/NetworkEntityModel.h"
#include "network/models/NetworkWidgetModel.h"
#include "plugins/ControlMacrotype.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/GatewayParamAssigner.h"
#include "plugins/GatewayParamItemWrapperClearer.h"
#include "plugins/openonpc/OpenOnPcValueCheck.h"

#include <map>
#include <unordered_map>
#include <utility>

namespace PVA::Core::Controllers {

using Models::ControlType;
using Network::ControlMacrotypeManager;
using Network::ControlMacrotypeStructureObject;

namespace {

// The k-th slot of `slots` whose macrotype maps to `type`, or none.
const ControlMacrotypeStructureObject* NthSlotOfType(const std::vector<ControlMacrotypeStructureObject>& slots, ControlType type,
                                                     std::size_t k, const ControlMacrotypeManager& catalogue)
{
    for (const auto& slot : slots) {
        // `k` drops only when the type matches, because && stops before it otherwise. For slots of
        // types A, B, A and k = 1, the first A lowers k to 0, B leaves it alone and the second A
        // is returned. The pointer refers into `slots` and is valid only as long as that vector
        // is.
        if (catalogue.GetControlTypeByMacrotypeUid(slot.macrotypeUid) == type && k-- == 0) {
            return &slot;
        }
    }
    return nullptr;
}

std::string Text(const NetworkCore::InfoText& text) { return text.value_or(std::string()); }

} // namespace

std::shared_ptr<Models::ILayout> NetworkLayoutConverter::ConvertToLayout_Gateways(std::vector<Network::NetworkWidgetModel>& models,
                                                                                  const std::shared_ptr<NetworkCore::LayoutInfo>& info)
{
    auto build = StartLayout(models, info);
    // Step() does the work in the condition. Running the same steps as the sliced path keeps both
    // ways of decoding alike.
    while (build.Step()) {
    }
    return build.Layout();
}

NetworkLayoutConverter::LayoutBuild NetworkLayoutConverter::StartLayout(std::vector<Network::NetworkWidgetModel>& models,
                                                                        const std::shared_ptr<NetworkCore::LayoutInfo>& info)
{
    // Checked before the layout is made. It also ensures the build has a last widget to end, which
    // is where the widgets get sorted.
    if (models.empty()) {
        throw Network::LayoutDecodeException("Layout(\"" + (info ? Text(info->UId()) : std::string()) + "\") contains 0 widgets!");
    }
    auto layout = c_.layouts.CreateModel(false);
    if (info) {
        layout->SetUid(Text(info->UId()));
    }
    layout->SetLegacyData(info);
    return LayoutBuild(*this, models, std::move(layout));
}

NetworkLayoutConverter::LayoutBuild::LayoutBuild(NetworkLayoutConverter& converter, std::vector<Network::NetworkWidgetModel>& models,
                                                 std::shared_ptr<Models::ILayout> layout)
    : converter_(converter), models_(models), layout_(std::move(layout))
{
}

// Returns true while work remains. The state picks the step: no current widget begins one, an
// empty stack takes the next top-level record or ends the widget, and otherwise the innermost open
// control opens its next child or closes. Further calls after the end return false and change
// nothing.
bool NetworkLayoutConverter::LayoutBuild::Step()
{
    if (!currentWidget_) {
        if (widget_ == models_.size()) {
            return false;
        }
        BeginWidget();
        return true;
    }
    if (open_.empty()) {
        auto& records = models_[widget_].Children;
        if (topRecord_ == records.size()) {
            EndWidget();
            ++widget_;
            // The last widget returns false at once, without an extra empty step. Sorting waits
            // until here, when every widget has its sorting order.
            if (widget_ == models_.size()) {
                layout_->SortWidgets();
                return false;
            }
            return true;
        }
        OpenControl(records[topRecord_++], currentWidget_, nullptr);
        // The stack was empty before the call, so an entry now means the control was made. top_
        // collects these roots for the grid pass in EndWidget.
        if (!open_.empty()) {
            top_.push_back(open_.back().control);
        }
        return true;
    }
    auto& top = open_.back();
    auto& children = top.record->Children;
    if (children && top.next < children->size()) {
        // The index advances before OpenControl, whose push onto open_ could move its elements;
        // `top` must not be used after that call.
        auto& child = (*children)[top.next++];
        const auto& catalogue = converter_.c_.catalogue;
        const ControlMacrotypeStructureObject* description = nullptr;
        // A macrotype with child slots pairs children by type and position: the third child of a
        // type finds seen at 2 and takes the third slot of that type. Children beyond the slots
        // get no description. The count rises even when the child's control cannot be made, so
        // later siblings keep their slots.
        if (top.macrotype && !top.macrotype->children.empty()) {
            description = NthSlotOfType(top.macrotype->children, child.ControlType, top.seen[child.ControlType]++, catalogue);
        } else if (top.description) {
            // Without slots of its own, the control falls back to the description it was opened
            // with. Here k is always 0, so all children of one type share the first matching slot.
            description = NthSlotOfType(top.description->children, child.ControlType, 0, catalogue);
        }
        OpenControl(child, top.control, description);
        return true;
    }
    // Every child is made: the control's own last steps.
    const auto control = top.control;
    const auto& record = *top.record;
    // Children close before their parent, so by the time HasCloneableChildren() is asked below,
    // each child has been through this same step.
    control->InitializeCloneableFromAttribute();
    control->IsCompound = record.IsCompound;
    control->IgnoreChildProperties = record.IgnoreChildProperties;
    control->IsScrollable().SetValueAndForceNotify(control->HasCloneableChildren());
    // EndWidget finds controls by the record's uid, so the control must carry exactly that uid
    // when the widget ends.
    control->SetUid(record.ControlUid);
    control->OnParsingEnd();
    open_.pop_back();
    return true;
}

void NetworkLayoutConverter::LayoutBuild::BeginWidget()
{
    auto& model = models_[widget_];
    // The widget keeps its own copy of the desktop record: the model's is shared read-only.
    currentInfo_ = std::make_shared<NetworkCore::WidgetInfo>(*model.LegacyData);
    const auto& info = *currentInfo_;
    const auto widget = converter_.c_.widgets.CreateModel(layout_, Text(info.UId()));
    widget->SetLegacyData(currentInfo_);
    const auto& metadata = info.Metadata();
    // Hash and metadata uid come from the first entry alone; a widget without entries gets both
    // empty.
    widget->SetWidgetMetadataHash(metadata.empty() ? std::string() : Text(metadata.front().Hash()));
    widget->SetMetadataUid(metadata.empty() ? std::string() : Text(metadata.front().UId()));
    widget->SetName(Text(info.Name()));
    widget->SetDescription(Text(info.Description()));
    widget->SetSortingOrder(info.SortingOrder());
    widget->SetIsEditable(model.IsEditable);
    widget->PinnedLayoutUid()->SetValue(Text(info.PinnedLayoutUId()));

    // Clearing comes before the index is built and any property is made, so attributes do not pick
    // up the values from before it.
    if (const auto* clearer = converter_.c_.clearer) {
        for (const auto& gateway : info.GatewayParams()) {
            clearer->ClearGatewayValueForExternalArrayType(gateway);
        }
    }
    // Replaces the previous widget's index. The controls opened in later steps use this one until
    // the next widget begins.
    gateways_.emplace(info.GatewayParams());
    const auto& catalogue = converter_.c_.catalogue;
    for (const auto& property : catalogue.GetWidgetPropsFromMacrotype(&info)) {
        converter_.CreateProperty(property, widget, *gateways_);
    }
    catalogue.InitializeWidgetPropertiesAttributeEditTypes(*widget, info.GatewayParams());
    // Set only when the widget is ready, because Step() reads a non-null currentWidget_ as a
    // widget in progress.
    currentWidget_ = widget;
    topRecord_ = 0;
    top_.clear();
}

void NetworkLayoutConverter::LayoutBuild::EndWidget()
{
    auto& model = models_[widget_];
    // Emptying currentWidget_ makes the next Step() begin another widget; the local pointer keeps
    // this one at hand for the rest of the method.
    const auto widget = std::exchange(currentWidget_, nullptr);
    if (auto* grid = GridController::Instance()) {
        // Starts from the top-level controls only, as the call itself goes down, and runs now
        // because their whole trees exist.
        for (const auto& control : top_) {
            grid->InitializeGridStructureRecursive(control);
        }
    }
    top_.clear();
    // The first control of each uid, as the desktop's filters name their panels and targets.
    std::unordered_map<std::string, std::shared_ptr<Models::ControlModel>> byUid;
    for (const auto& control : widget->GetAllControls()) {
        byUid.emplace(control->Uid(), control);
    }
    // A missing uid and an unknown one both give null, so a filter whose panel or target is not in
    // this widget is set with null in that place.
    const auto find = [&](const std::optional<std::string>& uid) -> std::shared_ptr<Models::ControlModel> {
        const auto found = uid ? byUid.find(*uid) : byUid.end();
        return found == byUid.end() ? nullptr : found->second;
    };
    // A second pass over the records, since a filter may name a control that stands later in the
    // widget than its own.
    model.IterateChildrenRecursive([&](Network::NetworkEntityModel& record) {
        const auto control = record.Parameters ? find(record.ControlUid) : nullptr;
        if (!control) {
            return;
        }
        auto filter = std::make_shared<Models::ControlFilter>(control);
        control->SetFilter(filter);
        const auto& params = *record.Parameters;
        // A record with parameters but mode None still gets a filter object, left unset.
        if (params.Mode != Network::ControlFilterMode::None) {
            filter->SetFilter(params.Mode, params.Type, std::string(), find(params.TargetPanel), find(params.TargetControl));
        }
    });
}

void NetworkLayoutConverter::LayoutBuild::OpenControl(Network::NetworkEntityModel& record, const std::shared_ptr<Models::IEntityModel>& parent,
                                                      const ControlMacrotypeStructureObject* description)
{
    const auto& c = converter_.c_;
    const auto& info = *currentInfo_;
    auto macrotype = c.catalogue.FindMacrotype(record.ControlType, info.UIVersionPVA());
    auto control = c.controls.CreateModel(record, parent, currentWidget_);
    // Nothing is pushed, so Step() never visits the children of this record and the whole branch
    // is left out.
    if (!control) {
        return;
    }
    control->CreatedFromMacrotype = macrotype;
    control->SetCanBeParent(record.IsParent);
    // Works on the record itself and must come before the loop below, which makes properties from
    // whatever the record then holds.
    c.catalogue.InitializeNetworkEntityPropsFromMacrotype(record, description ? &description->overrideProperties : nullptr,
                                                          description ? &description->additionalProperties : nullptr);
    if (record.Properties) {
        for (const auto& property : *record.Properties) {
            converter_.CreateProperty(property, control, *gateways_);
        }
    }
    // The entry points at the record inside the build's models, so those vectors must not grow or
    // shrink while it is open. It starts at child 0 with no types seen.
    open_.push_back(Open{&record, std::move(control), std::move(macrotype), description, 0, {}});
}

void NetworkLayoutConverter::CreateProperty(const Network::NetworkEntityModelProperty& record,
                                            const std::shared_ptr<Models::IEntityWithProperties>& owner, const Network::GatewayParamIndex& gateways)
{
    const auto property = c_.properties.Create(record.PropertyType, owner);
    CreateAttributes(record, property, owner, gateways);
    for (const auto& subRecord : record.SubProperties) {
        // Made without an owner, then joined by hand under `property` and added to the owner
        // before its attributes, which may look up their place through it.
        const auto sub = c_.properties.Create(subRecord.PropertyType, nullptr);
        sub->SetParent(property);
        owner->AddProperty(sub, property);
        CreateAttributes(subRecord, sub, owner, gateways);
    }
}

void NetworkLayoutConverter::UnbindRefusedOpenOnPcValue(Models::IAttribute& attribute, const Network::GatewayParamIndex& gateways) const
{
    if (!c_.openOnPc || attribute.GatewayUid().empty()) {
        return;
    }
    // A uid with no gateway record keeps its binding. On refusal only the uid is cleared; the
    // default value already assigned stays.
    const auto* record = gateways.ByGatewayUid(attribute.GatewayUid());
    // A path or address the app would refuse when typed is not shown as the control's link.
    if (record && !c_.openOnPc->Accepts(*record)) {
        attribute.SetGatewayUid(std::string());
    }
}

void NetworkLayoutConverter::CreateAttributes(const Network::NetworkEntityModelProperty& record,
                                              const std::shared_ptr<Models::IProperty>& property,
                                              const std::shared_ptr<Models::IEntityWithProperties>& owner,
                                              const Network::GatewayParamIndex& gateways)
{
    const auto control = std::dynamic_pointer_cast<Models::ControlModel>(owner);
    // At most one of the two is set. An owner that is neither still gets its attributes, but no
    // gateway values.
    const auto widget = control ? nullptr : std::dynamic_pointer_cast<Models::IWidget>(owner);
    for (const auto& attributeRecord : record.Attributes) {
        if (attributeRecord.AttributeType == Models::AttributeType::None) {
            continue;
        }
        const auto attribute = c_.attributes.Create(attributeRecord.AttributeType, property, Models::IGridController::Instance(), nullptr);
        attribute->SetUid(Services::LegacyNetworkHelper::GetUId());
        const auto entry = c_.catalogue.GetPropertyData(*attribute, control.get());
        if (entry) {
            attribute->SetControlParamUID(entry->ControlParamUID);
        }
        // The parser gets its own shared copy of the record, not a pointer into the vector being
        // looped over.
        attribute->SetDefaultValue(
            c_.attributeParser.ParseNetworkAttribute(std::make_shared<Network::NetworkEntityModelAttribute>(attributeRecord)));
        attribute->SetIsEnabled(attributeRecord.IsEnabled);
        attribute->SetIsExternal(attributeRecord.IsExternal);
        attribute->SetIsEditable(attributeRecord.IsEditable);
        AttributeController::CheckAttributeOptions(*attribute);
        // The entry serves the gateways too, looked up once per attribute; but an action's type
        // comes with its value, so an action's entry is looked up again under its type.
        const bool isAction = attribute->GetActionType() != Models::ActionType::None;
        const auto actionEntry = isAction ? c_.catalogue.GetPropertyData(*attribute, control.get()) : std::nullopt;
        // Both candidates are locals of this iteration, so the reference stays valid through the
        // assignments below.
        const auto& gatewayEntry = isAction ? actionEntry : entry;
        if (control) {
            c_.gateways.AssignControlGatewayUidAndDefaultValueToAttribute(*control, *attribute, gatewayEntry, gateways);
        } else if (widget) {
            c_.gateways.AssignWidgetGatewayUidAndDefaultValueToAttribute(*widget, *attribute, gatewayEntry, gateways);
        }
        // Must come last: the gateway uid it tests is the one the assignment just above gives.
        UnbindRefusedOpenOnPcValue(*attribute, gateways);
    }
}

} // namespace PVA::Core::Controllers
