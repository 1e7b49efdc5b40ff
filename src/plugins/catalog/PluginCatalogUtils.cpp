/*
 * Works out how the catalog menu moves between its levels and which entries can be chosen for an
 * attribute. IsPluginEntityEnabled first settles the array flag and the type names for the
 * attribute, and DefinePluginEntityType then applies them to the entity by its kind. Plugins and
 * categories are judged by type and direction alone, while a parameter must also have a value that
 * the attribute's macrotype data accepts. The functions keep no state between calls.
 */
#include "plugins/catalog/PluginCatalogUtils.h"

#include "model/controls/ControlModel.h"
#include "model/services/AttributeHelper.h"
#include "model/validation/ValidatorHelper.h"
#include "model/values/AttributeValue.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/ControlPropertyMacrotypeData.h"
#include "plugins/GatewayParamItemWrapperValueDistributor.h"
#include "plugins/catalog/NetworkPluginCategoryModel.h"
#include "plugins/catalog/NetworkPluginModel.h"
#include "plugins/catalog/NetworkPluginParamsModel.h"

#include <algorithm>

namespace PVA::Network {

using Core::Models::ActionType;
using Core::Models::AttributeType;
using Core::Models::ControlType;
using Core::Models::IAttribute;

namespace {

// Filters the names and adds none: {"text", "caption"} narrowed to caption gives {"caption"}, and
// {"text"} gives an empty list, which no plugin or parameter fits.
PluginCatalogUtils::Names Narrowed(const PluginCatalogUtils::Names& names, const char* first, const char* second)
{
    PluginCatalogUtils::Names result;
    std::copy_if(names.begin(), names.end(), std::back_inserter(result), [&](const auto& name) { return name == first || name == second; });
    return result;
}

} // namespace

// The kind of entries shown when this entity is opened. None means there is no further level, as
// for a parameter or a null entity.
NetworkPluginEntityType PluginCatalogUtils::GetPluginEntityForwardHierarchyType(const INetworkPluginEntity* entity)
{
    if (!entity) {
        return NetworkPluginEntityType::None;
    }
    switch (entity->GetNetworkPluginEntityType()) {
    case NetworkPluginEntityType::Plugin: return NetworkPluginEntityType::PluginParams;
    case NetworkPluginEntityType::PluginCategory: {
        const auto* category = entity->GetConcrete<NetworkPluginCategoryModel>();
        // Only a category that has subcategories adds that level; otherwise its plugins come next.
        return category && !category->SubCategories.empty() ? NetworkPluginEntityType::PluginSubCategory : NetworkPluginEntityType::Plugin;
    }
    case NetworkPluginEntityType::PluginSubCategory: return NetworkPluginEntityType::Plugin;
    default: return NetworkPluginEntityType::None;
    }
}

NetworkPluginEntityType PluginCatalogUtils::GetPluginEntityBackwardHierarchyType(const INetworkPluginEntity& entity)
{
    // A plugin answers with its own level whatever its parent is, so this comes before the parent
    // is looked at.
    if (entity.GetNetworkPluginEntityType() == NetworkPluginEntityType::Plugin) {
        return NetworkPluginEntityType::Plugin;
    }
    const auto parent = entity.Parent();
    // A parameter whose parent is a plugin gives Plugin here.
    if (parent && parent->GetNetworkPluginEntityType() != NetworkPluginEntityType::PluginCategory) {
        return parent->GetNetworkPluginEntityType();
    }
    // What is left is an entity directly under a category, which gives PluginSubCategory, and one
    // without a parent, which gives PluginCategory.
    return parent ? NetworkPluginEntityType::PluginSubCategory : NetworkPluginEntityType::PluginCategory;
}

bool PluginCatalogUtils::IsPluginEntityEnabled(const INetworkPluginEntity& entity, bool isArray, const IAttribute& attribute,
                                               const ControlMacrotypeManager* macrotypes)
{
    const auto& typeNames = attribute.ValueTypeNames();
    Names names(typeNames.begin(), typeNames.end());
    const auto control = attribute.GetParentControl();
    if (control && control->IsCloneable()) {
        // On a cloneable control an action is matched as a single value even when the caller asks
        // for an array; other attributes keep the caller's flag.
        isArray = isArray && attribute.GetAttributeType() != AttributeType::Action;
    }
    // This narrowing needs a Text attribute and the next an Action one, so at most one of them
    // applies.
    if (IsEditingCaptionAndSelectedControlIsNotLabel(attribute)) {
        names = Narrowed(names, "caption", "caption_");
    }
    if (IsEditingSlideActionAttribute(attribute)) {
        names = Narrowed(names, "range", "range_");
    }
    return DefinePluginEntityType(entity, isArray, attribute, names, attribute.PluginParamDirection(), macrotypes);
}

bool PluginCatalogUtils::DefinePluginEntityType(const INetworkPluginEntity& entity, bool isArray, const IAttribute& attribute,
                                                const Names& names, PluginParamDirection direction, const ControlMacrotypeManager* macrotypes)
{
    switch (entity.GetNetworkPluginEntityType()) {
    case NetworkPluginEntityType::Plugin: {
        const auto* plugin = entity.GetConcrete<NetworkPluginModel>();
        return plugin && plugin->IsValid(names, isArray, direction);
    }
    case NetworkPluginEntityType::PluginCategory: {
        const auto* category = entity.GetConcrete<NetworkPluginCategoryModel>();
        // A category is enabled when something below it fits, so the user is not led into an empty
        // level. Subcategories are asked first, and the plugins only if none fits.
        return category
               && (!category->GetSubCategories(names, isArray, direction).empty() || !category->GetPlugins(names, isArray, direction).empty());
    }
    case NetworkPluginEntityType::PluginSubCategory: {
        const auto* category = entity.GetConcrete<NetworkPluginCategoryModel>();
        return category && !category->GetPlugins(names, isArray, direction).empty();
    }
    case NetworkPluginEntityType::PluginParams: {
        const auto* param = entity.GetConcrete<NetworkPluginParamsModel>();
        return param && IsEntityPluginParamEnabled(*param, isArray, attribute, names, direction, macrotypes);
    }
    // Events, services and OS parameters are not entries to choose.
    default: return false;
    }
}

bool PluginCatalogUtils::IsEntityPluginParamEnabled(const NetworkPluginParamsModel& param, bool isArray, const IAttribute& attribute,
                                                    const Names& names, PluginParamDirection direction, const ControlMacrotypeManager* macrotypes)
{
    // The operator & evaluates all three tests, which is harmless as they only read. The result is
    // used at the returns below, together with the value check.
    const bool typeFits = param.IsSupportedType(names) & param.IsSupportedArray(isArray) & param.IsSupportedDirection(direction);
    // An attribute without macrotype data has no limits to check a value against: it is not linkable.
    const auto data = macrotypes ? macrotypes->ReadControlMacroTypeData(attribute) : std::nullopt;
    if (!data) {
        return false;
    }
    std::string value;
    // The selected id of a radio button group is judged by the parameter's value alone; the
    // attribute's own text plays no part.
    if (IsSelectedCloneableIdAttribte(attribute)) {
        if (IsPluginParamValueEmpty(param)) {
            // With no value to validate, only the type and whether the attribute may be empty
            // decide.
            return typeFits && data->isNullable;
        }
        value = param.PluginParamValue;
    } else {
        // Having no text at all ends the check here, while an empty text goes on and may be
        // replaced by the parameter's value.
        if (!GatewayParamItemWrapperValueDistributor::AttributeValueText(attribute) || param.GetPluginParamDirection() == PluginParamDirection::None) {
            return false;
        }
        value = DefinePluginParamDirectionAndGetValue(param, attribute);
    }
    const auto network = Core::Services::AttributeHelper::ConvertClientAttributeValueToNetwork(Core::Models::DynamicValue(value),
                                                                                              attribute.GetAttributeType());
    // The conversion may give nothing, so it is tested before being dereferenced; a value that
    // cannot be converted counts as not valid.
    const bool valid = network && ValidateOutput(attribute, *network, *data).has_value();
    // Nullable data lets a parameter through even when its value fails validation, but a wrong
    // type, array form or direction still rules it out.
    return typeFits && (valid || data->isNullable);
}

bool PluginCatalogUtils::IsEditingCaptionAndSelectedControlIsNotLabel(const IAttribute& attribute)
{
    const auto control = attribute.GetParentControl();
    // An attribute without a parent control counts as not being on a label, so its names are
    // narrowed to the caption types too.
    return attribute.GetAttributeType() == AttributeType::Text && !(control && control->GetControlType() == ControlType::Label);
}

bool PluginCatalogUtils::IsEditingSlideActionAttribute(const IAttribute& attribute)
{
    return attribute.GetAttributeType() == AttributeType::Action && attribute.GetActionType() == ActionType::Slide;
}

bool PluginCatalogUtils::IsSelectedCloneableIdAttribte(const IAttribute& attribute)
{
    const auto control = attribute.GetParentControl();
    return control && control->GetControlType() == ControlType::RadioButtonGroup
           && attribute.GetAttributeType() == AttributeType::CloneableSelectedId;
}

std::string PluginCatalogUtils::DefinePluginParamDirectionAndGetValue(const NetworkPluginParamsModel& param, const IAttribute& attribute)
{
    const auto own = GatewayParamItemWrapperValueDistributor::AttributeValueText(attribute).value_or(std::string());
    // The side that supplies the data comes first and the other fills in when it is empty. With
    // "7" in the attribute and "5" in the parameter, Input gives "7" and Output or Both gives "5";
    // with an empty attribute, Input gives "5" as well.
    switch (param.GetPluginParamDirection()) {
    case PluginParamDirection::Input: return own.empty() ? param.PluginParamValue : own;
    case PluginParamDirection::Output:
    case PluginParamDirection::Both: return param.PluginParamValue.empty() ? own : param.PluginParamValue;
    default: return {};
    }
}

std::optional<std::string> PluginCatalogUtils::ValidateOutput(const IAttribute& attribute, const Core::Models::AttributeValue& value,
                                                              const Core::Services::ControlPropertyMacrotypeData& data)
{
    const auto text = value.ToString();
    // Text attributes have a validator of their own; both are given the same macrotype limits.
    const auto result = attribute.GetAttributeType() == AttributeType::Text ? Core::Services::ValidatorHelper::ValidateTextValue(text, &data)
                                                                            : Core::Services::ValidatorHelper::ValidateValue(text, &data);
    // The caller looks only at whether a value came back, not at what it is.
    return result.Value;
}

bool PluginCatalogUtils::IsPluginParamValueEmpty(const NetworkPluginParamsModel& param) { return param.PluginParamValue.empty(); }

} // namespace PVA::Network
