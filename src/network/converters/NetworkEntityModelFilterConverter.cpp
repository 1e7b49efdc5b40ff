/*
 * Converts the optional filter of a control to a JSON object and back. A missing filter and a
 * default one are both written as null, and null is read as no filter, so the difference between
 * the two is not kept.
 */
#include "network/converters/NetworkEntityModelFilterConverter.h"

#include "network/converters/JsonEnumForms.h"
#include "network/converters/JsonKey.h"
#include "network/converters/JsonScalarForms.h"

#include <string>

namespace PVA::Network {


nlohmann::ordered_json NetworkEntityModelFilterConverter::Write(const NetworkEntityModelFilter* filter)
{
    if (filter == nullptr || filter->IsDefault()) {
        return nullptr;
    }
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["Mode"] = JsonEnumForms::WriteName(filter->Mode);
    json["Type"] = JsonEnumForms::WriteName(filter->Type);
    // The three texts are left out when absent; Read gives the same empty optional for a missing
    // key and for null. An empty but present text is still written.
    if (filter->TargetPanel) {
        json["TargetPanel"] = *filter->TargetPanel;
    }
    if (filter->TargetControl) {
        json["TargetControl"] = *filter->TargetControl;
    }
    if (filter->PreviewImage) {
        json["PreviewImage"] = *filter->PreviewImage;
    }
    json["IsEditable"] = filter->IsEditable;
    return json;
}

std::optional<NetworkEntityModelFilter> NetworkEntityModelFilterConverter::Read(const nlohmann::json& json)
{
    if (json.is_null()) {
        return std::nullopt;
    }
    JsonScalarForms::RequireObject(json, "Parameters");
    // Members that the object does not name keep the values of a fresh filter, so {} gives a
    // filter that is present, not none.
    NetworkEntityModelFilter filter;
    // Keys come in sorted order, capitals first: if both "Mode" and "mode" occur, "mode" is read
    // last and wins.
    for (const auto& [name, value] : json.items()) {
        const JsonKey key(name);
        if (key.Is("Mode")) {
            filter.Mode = JsonEnumForms::Read<ControlFilterMode>(value);
        } else if (key.Is("Type")) {
            filter.Type = JsonEnumForms::Read<PVA::Core::Models::ControlFilterType>(value);
        } else if (key.Is("TargetPanel")) {
            filter.TargetPanel = JsonScalarForms::ReadOptionalText(value, "TargetPanel");
        } else if (key.Is("TargetControl")) {
            filter.TargetControl = JsonScalarForms::ReadOptionalText(value, "TargetControl");
        } else if (key.Is("PreviewImage")) {
            filter.PreviewImage = JsonScalarForms::ReadOptionalText(value, "PreviewImage");
        } else if (key.Is("IsEditable")) {
            filter.IsEditable = JsonScalarForms::ReadBool(value, "IsEditable");
        }
    }
    return filter;
}

} // namespace PVA::Network
