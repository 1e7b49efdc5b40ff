// The editor-facing operations of AttributeHelper: change tracking, reset, plugin links, assets
// and display names.
#include "model/services/AttributeHelper.h"

#include "model/events/ExecuteCommandEvent.h"
#include "foundation/logging/AppLogger.h"
#include "model/services/TextLookupService.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IControlAssetStore.h"
#include "model/contracts/IControlPropertyUiTexts.h"
#include "model/contracts/IEditorCommandFactory.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperDistributor.h"
#include "plugins/GatewayParamValidator.h"

#include <exception>

namespace PVA::Core::Services {

using Models::ActionType;
using Models::AttributeEditType;
using Models::AttributeType;
using Models::PropertyType;
using PVA::Network::ControlMacrotypeManager;
using PVA::Network::GatewayParamItemWrapperDistributor;

namespace {

std::optional<ControlPropertyMacrotypeData> MacrotypeData(const Models::IAttribute& attribute)
{
    const auto* manager = ControlMacrotypeManager::Instance();
    return manager ? manager->GetPropertyData(attribute) : std::nullopt;
}

PropertyType PropertyTypeOf(const Models::IAttribute& attribute)
{
    const auto property = attribute.GetProperty();
    return property ? property->GetPropertyType() : PropertyType::None;
}

// Publishes the command the editor's factory makes; nothing without an editor.
template <class Make>
void Execute(Make make)
{
    if (const auto* commands = Models::IEditorCommandFactory::Instance()) {
        Signals::ExecuteCommandEvent::Invoke({make(*commands)});
    }
}

} // namespace

bool AttributeHelper::IsAttributeChanged(const Models::IAttribute& attribute)
{
    try {
        if (!attribute.GetProperty()) {
            return false;
        }
        const auto data = MacrotypeData(attribute);
        if (!data) {
            return false;
        }
        const auto& holder = attribute.GetValue();
        const Models::DynamicValue held = holder ? holder->Value : Models::DynamicValue();
        if (!IsAttributeValuesEqual(held, data->defaultValue, attribute.GetAttributeType())) {
            return true;
        }
        const auto* validator = PVA::Network::GatewayParamValidator::Instance();
        return validator && validator->DoesAttributeHaveExternalGateway(attribute);
    } catch (const std::exception&) {
        return false;
    }
}

void AttributeHelper::ResetAttributeValue(const Models::IWidget& widget, const std::shared_ptr<Models::IAttribute>& attribute)
{
    if (!attribute) {
        return;
    }
    TryRemovePluginLink(widget, attribute);
    const auto data = MacrotypeData(*attribute);
    Models::DynamicValue converted;
    try {
        converted = ConvertNetworkAttributeValueToClient(attribute->GetAttributeType(), data ? data->defaultValue : Models::DynamicValue());
    } catch (const std::exception& error) {
        // A catalogue default that is no value of its kind leaves the attribute as it is.
        MerrowinLab::Utils::AppLogger::PrintError(std::string("ResetAttributeValue: unreadable default: ") + error.what());
        return;
    }
    Execute([&](const Models::IEditorCommandFactory& commands) {
        return commands.CreateSetAttributeValueCommand(attribute, std::make_shared<Models::AttributeValue>(converted), false);
    });
}

void AttributeHelper::TryRemovePluginLink(const Models::IWidget& widget, const std::shared_ptr<Models::IAttribute>& attribute)
{
    if (!attribute) {
        return;
    }
    auto link = GatewayParamItemWrapperDistributor::GetWidgetGatewayParam(widget.Uid(), PropertyTypeOf(*attribute),
                                                                          attribute->GetAttributeType());
    if (link) {
        Execute([&](const Models::IEditorCommandFactory& commands) {
            return commands.CreateRemovePluginParamGateway(attribute, std::move(link));
        });
    }
}

void AttributeHelper::TryRemovePluginLink(const Models::ControlModel& control, const std::shared_ptr<Models::IAttribute>& attribute)
{
    if (!attribute) {
        return;
    }
    const auto widget = control.GetParentWidget();
    auto links = GatewayParamItemWrapperDistributor::GetGatewayParams(widget ? widget->Uid() : std::string(), control.Uid(),
                                                                      PropertyTypeOf(*attribute), attribute->GetAttributeType(),
                                                                      attribute->GetActionType());
    if (!links.empty()) {
        Execute([&](const Models::IEditorCommandFactory& commands) {
            return commands.CreateRemovePluginParamsGateway(attribute, std::move(links));
        });
    }
}

void AttributeHelper::TryRemoveAsset(const Models::ControlModel& control, const Models::IAttribute& attribute)
{
    const auto hash = attribute.GetValue<std::string>();
    if (hash.empty()) {
        return;
    }
    if (auto* assets = Models::IControlAssetStore::Instance()) {
        assets->TryDeleteAssetWithHash(control, hash);
    }
}

std::string AttributeHelper::ValidateAttributeValue(const std::string& newValue, const PVA::Network::GatewayParamItemWrapper& gateway)
{
    if (IsArrayType(gateway.PluginParamValueType()) && !gateway.IsInputDirection()) {
        return std::string();
    }
    return newValue;
}

std::optional<std::string> AttributeHelper::GetUiAttributeName(const Models::IAttribute& attribute, AttributeEditType editType)
{
    const auto* texts = Models::IControlPropertyUiTexts::Instance();
    if (editType == AttributeEditType::InnerSize) {
        return texts ? texts->GetPropertyUiText(PropertyType::CellDensity) : std::string();
    }
    if (texts) {
        if (auto text = texts->GetActionBarText(attribute)) {
            return text;
        }
    }
    if (attribute.GetAttributeType() != AttributeType::ImageColor) {
        const auto* lookup = PVA::Localization::TextLookupService::Instance();
        return lookup ? lookup->GetAttributeUiName(PropertyTypeOf(attribute), attribute.GetAttributeType(), attribute.GetActionType())
                      : std::string();
    }
    return texts ? texts->GetAttributeEditOptionUiText(AttributeType::ImageSource, ActionType::None, AttributeEditType::Tint)
                 : std::nullopt;
}

} // namespace PVA::Core::Services
