/*
 * Reads what a gateway record needs from one catalog parameter. The constructor settles direction,
 * nullability, ordinal position and event code once; FillValues then copies these and the
 * parameter's texts to both sides of a record, and OsParam looks up the plugin on demand.
 */
#include "plugins/GatewayPluginFields.h"

#include "plugins/NetworkPluginCatalogService.h"
#include "plugins/StringExtensions.h"
#include "plugins/catalog/NetworkPluginEventModel.h"
#include "plugins/catalog/NetworkPluginModel.h"
#include "plugins/catalog/NetworkPluginParamsModel.h"

#include <charconv>

namespace PVA::Network {

// Keeps a reference to the parameter, which must outlive this object. Nullability ignores case and
// outer blanks: " True " gives true, "1" gives false.
GatewayPluginFields::GatewayPluginFields(const NetworkPluginParamsModel& p)
    : param_(p),
      out_(p.GetPluginParamDirection() == PluginParamDirection::Output),
      nullable_(StringExtensions::ToLowerAscii(StringExtensions::Trim(p.PluginParamValueIsNullable)) == "true")
{
    const auto& text = p.PluginParamOrdinalPosition;
    // Reading stops at the first character that is not a digit, so "12a" gives 12. An empty text,
    // a leading blank or minus, or a number too large for 32 bits gives 0.
    if (std::from_chars(text.data(), text.data() + text.size(), ordinal_).ec != std::errc()) {
        ordinal_ = 0;
    }
    if (!p.CustomGatewayEventCode.empty()) {
        event_ = p.CustomGatewayEventCode;
    } else if (p.Event) {
        event_ = p.Event->GatewayEventCode;
    }
}

void GatewayPluginFields::FillValues(NetworkCore::GatewayParamItem::Values& v) const
{
    v.IParamType = v.OParamType = param_.PluginParamValueType;
    v.IParamValueRange = v.OParamValueRange = param_.PluginParamValueRange;
    v.IParamValueDefault = v.OParamValueDefault = param_.PluginParamValueDefault;
    v.IParamValueFormatting = v.OParamValueFormatting = param_.PluginParamValueFormatting;
    v.IParamDescription = v.OParamDescription = param_.PluginParamDescription;
    v.IParamValueIsNullable = v.OParamValueIsNullable = nullable_;
    v.IParamOrdinalPosition = v.OParamOrdinalPosition = ordinal_;
    // Overwrites these three with empty text, so a caller must set its own values after this call.
    v.IPluginHash = v.OPluginHash = v.IOsInterface = std::string();
}

std::string GatewayPluginFields::OsParam() const
{
    if (param_.Plugin) {
        return NetworkPluginCatalogService::GetOsParam(param_.Plugin.get());
    }
    // With neither an own plugin nor a parent, GetOsParam is called with null.
    const auto parent = param_.Parent();
    return NetworkPluginCatalogService::GetOsParam(parent ? parent->GetConcrete<NetworkPluginModel>() : nullptr);
}

} // namespace PVA::Network
