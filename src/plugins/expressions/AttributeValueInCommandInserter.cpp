/*
 * Rewrites an expression so that attribute values never become part of its SQL text. ParseValue
 * scans for references, puts a marker in place of each and collects the values that
 * GetValueFromAttributeReference looks up from the same target control. The nth marker belongs to
 * the nth parameter, so the two parts of the result must stay together.
 */
#include "plugins/expressions/AttributeValueInCommandInserter.h"

#include "model/contracts/IAttribute.h"
#include "model/values/AttributeValue.h"
#include "plugins/expressions/AttributeSearcher.h"
#include "plugins/expressions/SetAttributeTargetCommandParser.h"

namespace PVA::Network {

AttributeValueInCommandInserter::ParsedValue AttributeValueInCommandInserter::ParseValue(
    std::string_view value, const std::shared_ptr<PVA::Core::Models::ControlModel>& dataTarget) const
{
    ParsedValue parsed;
    parsed.Expression.reserve(value.size());
    for (std::size_t i = 0; i < value.size();) {
        // The length test comes first so that reading i + 9 stays inside the text.
        // "@abcd1234.efgh5678 + 1" becomes "? + 1" with one parameter; an '@' without a dot nine
        // places later is copied as ordinary text.
        if (value.size() - i >= ReferenceLength && value[i] == '@' && value[i + 9] == '.') {
            parsed.Parameters.push_back(GetValueFromAttributeReference(value.substr(i, ReferenceLength), dataTarget));
            parsed.Expression += '?';
            i += ReferenceLength;
            continue;
        }
        parsed.Expression += value[i++];
    }
    return parsed;
}

PVA::Core::Models::DynamicValue AttributeValueInCommandInserter::GetValueFromAttributeReference(
    std::string_view link, const std::shared_ptr<PVA::Core::Models::ControlModel>& dataTarget) const
{
    auto [controlUid, propertyUid] = SetAttributeTargetCommandParser::ParseAttributeLink(link);
    const auto attribute = searcher_.Search({std::move(controlUid), std::move(propertyUid), dataTarget});
    // A missing attribute still yields a parameter, which keeps the marker and parameter counts
    // equal.
    if (!attribute || !attribute->GetValue() || !attribute->GetValue()->Value.HasValue()) {
        return std::string();
    }
    return attribute->GetValue()->Value;
}

} // namespace PVA::Network
