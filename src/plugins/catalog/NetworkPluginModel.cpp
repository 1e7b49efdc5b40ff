/*
 * Decides from value type texts whether a plugin fits an attribute and which of its parameters do.
 * The type filter, filled through AddParamTypeFilter, answers for the plugin as a whole and needs
 * no loaded parameters; GetParams works on the loaded list alone. A "[" in the text marks an array
 * type, and wherever a type is asked for, arrays and single values do not match each other.
 */
#include "plugins/catalog/NetworkPluginModel.h"

#include "plugins/catalog/NetworkPluginParamsModel.h"

#include <algorithm>

namespace PVA::Network {

namespace {

bool HasBracket(const std::string& text) { return text.find('[') != std::string::npos; }

} // namespace

void NetworkPluginModel::AddParamTypeFilter(const std::string& type, PluginParamDirection direction)
{
    PluginParamValueTypes[direction].push_back(type);
}

bool NetworkPluginModel::ContainsType(const std::vector<std::string>& types, bool isArray, PluginParamDirection direction) const
{
    // Pointers into the map's own strings, to avoid copies; they hold because nothing changes the
    // map during this const call.
    std::vector<const std::string*> candidates;
    const auto add = [&](PluginParamDirection key) {
        const auto found = PluginParamValueTypes.find(key);
        if (found == PluginParamValueTypes.end()) {
            return false;
        }
        for (const auto& each : found->second) {
            candidates.push_back(&each);
        }
        return true;
    };
    if (direction == PluginParamDirection::Both) {
        // Types under None are kept but never match.
        for (const auto& entry : PluginParamValueTypes) {
            if (entry.first != PluginParamDirection::None) {
                add(entry.first);
            }
        }
    } else if (!add(direction)) {
        // The Both list is a fallback: it is read only when the direction has no list of its own,
        // not when that list merely fails to match.
        add(PluginParamDirection::Both);
    }
    return std::any_of(candidates.begin(), candidates.end(), [&](const std::string* candidate) {
        // For the type "text" with isArray, "text[]" matches and "text" does not; without isArray
        // it is the other way round, and "longtext" matches too.
        if (HasBracket(*candidate) != isArray) {
            return false;
        }
        return std::any_of(types.begin(), types.end(), [&](const std::string& type) {
            return (isArray || !HasBracket(type)) && candidate->find(type) != std::string::npos;
        });
    });
}

bool NetworkPluginModel::IsValid(const std::vector<std::string>& types, bool isArray, PluginParamDirection direction) const
{
    const auto own = PluginDirection();
    // A plugin going both ways passes for any direction, but a request for Both is not met by a
    // plugin that only takes input.
    return ContainsType(types, isArray, direction) && (own == direction || own == PluginParamDirection::Both);
}

NetworkPluginModel::ParamVector NetworkPluginModel::GetParams() const
{
    ParamVector result;
    if (Params) {
        std::copy_if(Params->begin(), Params->end(), std::back_inserter(result),
                     [](const auto& param) { return param->GetPluginParamDirection() != PluginParamDirection::None; });
    }
    return result;
}

NetworkPluginModel::ParamVector NetworkPluginModel::GetParams(const std::string& type, bool isArray, PluginParamDirection direction) const
{
    ParamVector result;
    if (!Params) {
        return result;
    }
    std::copy_if(Params->begin(), Params->end(), std::back_inserter(result), [&](const auto& param) {
        const auto& valueType = param->PluginParamValueType;
        // Array types need only contain the name, so "text" takes "text[]"; single types must be
        // equal, so "text" does not take "longtext".
        const bool typeFits = isArray ? valueType.find(type) != std::string::npos && HasBracket(valueType)
                                      : valueType == type && !HasBracket(valueType);
        return typeFits && param->IsSupportedDirection(direction);
    });
    return result;
}

} // namespace PVA::Network
