/*
 * Picks a hint key by looking up the attribute type and property type of the attribute shown by
 * the target's panel in a list of pairs. A missing panel gives an empty key, while an attribute
 * without a usable entry gives the trigger's own key; both cases are logged as errors.
 */
#include "panels/framework/AttributeListableHintTrigger.h"

#include "engine/scene/SceneObject.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/utils/EnumUtils.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "panels/framework/IPanelForAttribute.h"

namespace PVA::GUI {

std::string AttributeListableHintTrigger::GetHintKey() const
{
    using MerrowinLab::Utils::AppLogger;
    auto* target = Target();
    const auto* panel = target ? target->GetComponent<IPanelForAttribute>() : nullptr;
    if (panel == nullptr) {
        AppLogger::PrintError("Test 172 HintTarget " + (target ? target->Name() : std::string()) + " does not have IPanelForAttribute component");
        return {};
    }
    const auto& attribute = panel->Attribute();
    const auto property = attribute ? attribute->GetProperty() : nullptr;
    if (attribute && property) {
        for (const auto& hint : AttributeKeys) {
            if (hint.AttributeType == attribute->GetAttributeType() && hint.PropertyType == property->GetPropertyType()) {
                // The first entry that matches both types decides. If its key is empty the search
                // ends there, so a later entry for the same pair is not tried.
                if (!hint.HintKey.empty()) {
                    return hint.HintKey;
                }
                break;
            }
        }
    }
    // A value without a name becomes an empty string, so the message can still be built.
    const auto name = [](auto value) { return std::string(MerrowinLab::EnumUtils::GetName(value).value_or("")); };
    AppLogger::PrintError("Test 172 HintKey for " + (property ? name(property->GetPropertyType()) : std::string()) + ":" +
                          (attribute ? name(attribute->GetAttributeType()) : std::string()) + " is not set");
    return HintKey;
}

} // namespace PVA::GUI
