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
#include "plugins/openonpc/OpenOnPcValueCheck.h"

#include <algorithm>
#include <map>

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
    if (models.empty()) {
        throw Network::LayoutDecodeException("Layout(\"" + (info ? Text(info->UId()) : std::string()) + "\") contains 0 widgets!");
    }
    auto layout = c_.layouts.CreateModel(false);
    if (info) {
        layout->SetUid(Text(info->UId()));
    }
    layout->SetLegacyData(info);
    for (auto& model : models) {
        ParseNetworkWidgetModel_Gateways(model, layout);
    }
    layout->SortWidgets();
    return layout;
}

void NetworkLayoutConverter::ParseNetworkWidgetModel_Gateways(Network::NetworkWidgetModel& model,
                                                              const std::shared_ptr<Models::ILayout>& layout)
{
    // The widget keeps its own copy of the desktop record: the model's is shared read-only.
    auto info = std::make_shared<NetworkCore::WidgetInfo>(*model.LegacyData);
    const auto widget = c_.widgets.CreateModel(layout, Text(info->UId()));
    widget->SetLegacyData(info);
    const auto& metadata = info->Metadata();
    widget->SetWidgetMetadataHash(metadata.empty() ? std::string() : Text(metadata.front().Hash()));
    widget->SetMetadataUid(metadata.empty() ? std::string() : Text(metadata.front().UId()));
    widget->SetName(Text(info->Name()));
    widget->SetDescription(Text(info->Description()));
    widget->SetSortingOrder(info->SortingOrder());
    widget->SetIsEditable(model.IsEditable);
    widget->PinnedLayoutUid()->SetValue(Text(info->PinnedLayoutUId()));

    const auto& catalogue = c_.catalogue;
    for (const auto& property : catalogue.GetWidgetPropsFromMacrotype(info.get())) {
        CreateProperty(property, widget, *info);
    }
    catalogue.InitializeWidgetPropertiesAttributeEditTypes(*widget, info->GatewayParams());
    if (model.Children.empty()) {
        return;
    }
    std::vector<std::shared_ptr<Models::ControlModel>> top;
    for (auto& child : model.Children) {
        if (auto control = ParseNetworkModel_Gateways(child, widget, widget, *info, nullptr)) {
            top.push_back(std::move(control));
        }
    }
    if (auto* grid = GridController::Instance()) {
        for (const auto& control : top) {
            grid->InitializeGridStructureRecursive(control);
        }
    }
    const auto controls = widget->GetAllControls();
    const auto find = [&](const std::optional<std::string>& uid) -> std::shared_ptr<Models::ControlModel> {
        for (const auto& control : controls) {
            if (uid && control->Uid() == *uid) {
                return control;
            }
        }
        return nullptr;
    };
    model.IterateChildrenRecursive([&](Network::NetworkEntityModel& record) {
        const auto control = record.Parameters ? find(record.ControlUid) : nullptr;
        if (!control) {
            return;
        }
        auto filter = std::make_shared<Models::ControlFilter>(control);
        control->SetFilter(filter);
        const auto& params = *record.Parameters;
        if (params.Mode != Network::ControlFilterMode::None) {
            filter->SetFilter(params.Mode, params.Type, std::string(), find(params.TargetPanel), find(params.TargetControl));
        }
    });
}

std::shared_ptr<Models::ControlModel> NetworkLayoutConverter::ParseNetworkModel_Gateways(
    Network::NetworkEntityModel& record, const std::shared_ptr<Models::IEntityModel>& parent,
    const std::shared_ptr<Models::IWidget>& widget, const NetworkCore::WidgetInfo& info,
    const ControlMacrotypeStructureObject* parentDescription)
{
    const auto& catalogue = c_.catalogue;
    const auto macrotype = catalogue.FindMacrotype(record.ControlType, info.UIVersionPVA());
    auto control = c_.controls.CreateModel(record, parent, widget);
    if (!control) {
        return nullptr;
    }
    control->CreatedFromMacrotype = macrotype;
    control->SetCanBeParent(record.IsParent);
    catalogue.InitializeNetworkEntityPropsFromMacrotype(record, parentDescription ? &parentDescription->overrideProperties : nullptr,
                                                        parentDescription ? &parentDescription->additionalProperties : nullptr);
    if (record.Properties) {
        for (const auto& property : *record.Properties) {
            CreateProperty(property, control, info);
        }
    }
    if (record.Children) {
        std::map<ControlType, std::size_t> seen;
        for (auto& child : *record.Children) {
            const ControlMacrotypeStructureObject* description = nullptr;
            if (macrotype && !macrotype->children.empty()) {
                description = NthSlotOfType(macrotype->children, child.ControlType, seen[child.ControlType]++, catalogue);
            } else if (parentDescription) {
                description = NthSlotOfType(parentDescription->children, child.ControlType, 0, catalogue);
            }
            ParseNetworkModel_Gateways(child, control, widget, info, description);
        }
    }
    control->InitializeCloneableFromAttribute();
    control->IsCompound = record.IsCompound;
    control->IgnoreChildProperties = record.IgnoreChildProperties;
    control->IsScrollable().SetValueAndForceNotify(control->HasCloneableChildren());
    control->SetUid(record.ControlUid);
    control->OnParsingEnd();
    return control;
}

void NetworkLayoutConverter::CreateProperty(const Network::NetworkEntityModelProperty& record,
                                            const std::shared_ptr<Models::IEntityWithProperties>& owner, const NetworkCore::WidgetInfo& info)
{
    const auto property = c_.properties.Create(record.PropertyType, owner);
    CreateAttributes(record, property, owner, info);
    for (const auto& subRecord : record.SubProperties) {
        const auto sub = c_.properties.Create(subRecord.PropertyType, nullptr);
        sub->SetParent(property);
        owner->AddProperty(sub, property);
        CreateAttributes(subRecord, sub, owner, info);
    }
}

void NetworkLayoutConverter::UnbindRefusedOpenOnPcValue(Models::IAttribute& attribute, const NetworkCore::WidgetInfo& info) const
{
    if (!c_.openOnPc || attribute.GatewayUid().empty()) {
        return;
    }
    const auto& gateways = info.GatewayParams();
    const auto record = std::find_if(gateways.begin(), gateways.end(), [&](const auto& each) { return each.GatewayUId() == attribute.GatewayUid(); });
    // A path or address the app would refuse when typed is not shown as the control's link.
    if (record != gateways.end() && !c_.openOnPc->Accepts(*record)) {
        attribute.SetGatewayUid(std::string());
    }
}

void NetworkLayoutConverter::CreateAttributes(const Network::NetworkEntityModelProperty& record,
                                              const std::shared_ptr<Models::IProperty>& property,
                                              const std::shared_ptr<Models::IEntityWithProperties>& owner, const NetworkCore::WidgetInfo& info)
{
    const auto control = std::dynamic_pointer_cast<Models::ControlModel>(owner);
    const auto widget = control ? nullptr : std::dynamic_pointer_cast<Models::IWidget>(owner);
    for (const auto& attributeRecord : record.Attributes) {
        if (attributeRecord.AttributeType == Models::AttributeType::None) {
            continue;
        }
        const auto attribute = c_.attributes.Create(attributeRecord.AttributeType, property, Models::IGridController::Instance(), nullptr);
        attribute->SetUid(Services::LegacyNetworkHelper::GetUId());
        if (const auto data = c_.catalogue.GetPropertyData(*attribute)) {
            attribute->SetControlParamUID(data->ControlParamUID);
        }
        attribute->SetDefaultValue(
            c_.attributeParser.ParseNetworkAttribute(std::make_shared<Network::NetworkEntityModelAttribute>(attributeRecord)));
        attribute->SetIsEnabled(attributeRecord.IsEnabled);
        attribute->SetIsExternal(attributeRecord.IsExternal);
        attribute->SetIsEditable(attributeRecord.IsEditable);
        AttributeController::CheckAttributeOptions(*attribute);
        if (control) {
            c_.gateways.AssignControlGatewayUidAndDefaultValueToAttribute(*control, *property, *attribute, info.GatewayParams());
        } else if (widget) {
            c_.gateways.AssignWidgetGatewayUidAndDefaultValueToAttribute(*widget, *property, *attribute, info.GatewayParams());
        }
        UnbindRefusedOpenOnPcValue(*attribute, info);
    }
}

} // namespace PVA::Core::Controllers
