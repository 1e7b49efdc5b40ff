/*
 * Turns catalogue macrotypes into the properties and attributes of presets, network records,
 * widgets and main panels, and answers questions about single entries. Lookups are passed to the
 * distributor, which the parser also receives. The initialising methods share one pattern: find
 * the macrotype, walk its entries in order, group attributes under their property, and then hand
 * over the result. Presets and records keep attributes they already have and take defaults for the
 * rest. The manager also drops gateways that need not be sent, using the entries' defaults and
 * editability.
 */
#include "plugins/ControlMacrotypeManager.h"

#include "foundation/logging/AppLogger.h"
#include "foundation/utils/EnumUtils.h"
#include "link/info/WidgetInfo.h"
#include "model/attributes/behaviour/AttributeExtensions.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IGridController.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/presets/ControlPreset.h"
#include "model/services/AttributeHelper.h"
#include "model/services/LegacyNetworkHelper.h"
#include "foundation/utils/EnumText.h"
#include "model/values/ActionAttributeValue.h"
#include "network/ActionCommandParser.h"
#include "plugins/ControlMacrotypeDataDistributor.h"
#include "plugins/GatewayParamConstValues.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperExtensions.h"
#include "plugins/GatewayParamValidator.h"
#include "plugins/UiVersionService.h"

#include <algorithm>
#include <array>
#include <map>

namespace PVA::Network {

using PVA::Core::Models::ActionType;
using PVA::Core::Models::AttributeType;
using PVA::Core::Models::ControlGroup;
using PVA::Core::Models::ControlType;
using PVA::Core::Models::PropertyType;
using PVA::Core::Services::ControlPropertyMacrotypeData;
using PropertyData = std::optional<ControlPropertyMacrotypeData>;

namespace {

std::string_view BeforeFirstDot(std::string_view name)
{
    // Without a dot, find gives npos and the whole name is returned. "Text.Color" gives "Text".
    return name.substr(0, name.find('.'));
}

ControlGroup DefaultGroup(ControlType type)
{
    // Used when the widget info names no group. A control type not listed here ends up in None.
    switch (type) {
    case ControlType::Panel:
        return ControlGroup::Panel;
    case ControlType::Button:
    case ControlType::Checkbox:
    case ControlType::Radiobutton:
    case ControlType::Toggle:
    case ControlType::Switch:
        return ControlGroup::Button;
    case ControlType::Label:
    case ControlType::InputField:
        return ControlGroup::Label;
    case ControlType::ProgressBar:
    case ControlType::BarGraph:
    case ControlType::Slider:
        return ControlGroup::Value;
    default:
        return ControlGroup::None;
    }
}

using PVA::Core::Models::ControlPresetAttribute;
using PVA::Core::Models::ControlPresetProperty;

// The preset's existing attribute for the entry: only the first property of the type is searched.
// A preset property's place: its parent (for a sub-property) and its type. Sub-properties of two
// parents with one type (a Value's and a Border's Text) stay apart.
using PresetSlot = std::pair<PropertyType, PropertyType>;
PresetSlot SlotOf(const ControlPresetProperty& property)
{
    // The parent counts only for a sub-property, so a parent type left set on a top-level property
    // does not split its slot.
    return {property.IsSubProperty ? property.ParentPropertyType : PropertyType::None, property.PropertyType};
}
PresetSlot SlotOf(const ControlPropertyMacrotypeData& entry)
{
    // Must follow the same rule as the preset overload, because the two results are compared with
    // each other.
    return {entry.isSubProperty ? entry.ParentProperty : PropertyType::None, entry.PropertyType};
}

const ControlPresetAttribute* ExistingAttribute(const PVA::Core::Models::ControlPreset& preset, const ControlPropertyMacrotypeData& entry)
{
    const auto& properties = preset.Properties();
    if (!properties) {
        return nullptr;
    }
    const auto property = std::find_if(properties->begin(), properties->end(), [&](const auto& each) { return SlotOf(each) == SlotOf(entry); });
    if (property == properties->end()) {
        return nullptr;
    }
    const auto attribute = std::find_if(property->Attributes.begin(), property->Attributes.end(), [&](const auto& each) {
        // One property can hold several actions, which all have the attribute type Action, so the
        // action type has to match too.
        return entry.AttributeType == AttributeType::Action
                   ? each.AttributeType == AttributeType::Action && each.ActionType == entry.ActionType
                   : each.AttributeType == entry.AttributeType;
    });
    // The pointer leads into the preset's own list. The caller copies the attribute before that
    // list is replaced.
    return attribute == property->Attributes.end() ? nullptr : &*attribute;
}

ControlPresetProperty NewPresetProperty(const ControlPropertyMacrotypeData& entry)
{
    // Attributes stay empty here; they are filled in once all entries have been walked.
    ControlPresetProperty property;
    property.PropertyType = entry.PropertyType;
    property.IsSubProperty = entry.isSubProperty;
    property.ParentPropertyType = entry.ParentProperty;
    return property;
}

ControlPresetAttribute NewPresetAttribute(const ControlPropertyMacrotypeData& entry,
                                          const std::vector<ControlPropertyMacrotypeData>* overrides)
{
    // A new preset action starts as an empty string instead of the entry's default. An override
    // with a value can still replace it.
    auto value = entry.AttributeType == AttributeType::Action ? PVA::Core::Models::DynamicValue(std::string()) : entry.defaultValue;
    bool editable = entry.isEditable;
    if (overrides) {
        const auto found = std::find_if(overrides->begin(), overrides->end(),
                                        [&](const auto& each) { return each.ControlParamUID == entry.ControlParamUID; });
        if (found != overrides->end()) {
            // An override without a default keeps the value chosen above, yet its editability
            // applies in either case.
            if (found->defaultValue.HasValue()) {
                value = found->defaultValue;
            }
            editable = found->isEditable;
        }
    }
    ControlPresetAttribute attribute;
    attribute.ActionType = entry.ActionType;
    attribute.AttributeType = entry.AttributeType;
    attribute.IsEditable = editable;
    attribute.IsEnabled = entry.isEnabled;
    attribute.SetAttributeValueFromNetwork(entry.AttributeType, entry.ActionType, value, std::nullopt);
    return attribute;
}

// The first property of `type` in `properties`, or null.
std::shared_ptr<PVA::Core::Models::IProperty> FindProperty(const std::vector<std::shared_ptr<PVA::Core::Models::IProperty>>& properties,
                                                           PropertyType type)
{
    const auto found = std::find_if(properties.begin(), properties.end(),
                                    [&](const auto& each) { return each && each->GetPropertyType() == type; });
    return found == properties.end() ? nullptr : *found;
}

using NetworkAttribute = NetworkEntityModelAttribute;
using NetworkProperty = NetworkEntityModelProperty;

bool SkippedInRecords(const ControlPropertyMacrotypeData& entry)
{
    return entry.AttributeType == AttributeType::BestFit || entry.AttributeType == AttributeType::Overflow;
}

// The entry's default and editability, replaced by an override with the same control-param uid.
std::pair<PVA::Core::Models::DynamicValue, bool> ValueAndEditability(const ControlPropertyMacrotypeData& entry,
                                                                     const std::vector<ControlPropertyMacrotypeData>* overrides)
{
    auto value = entry.defaultValue;
    bool editable = entry.isEditable;
    if (overrides) {
        // The first override with the uid wins and ends the search. Unlike a new preset attribute,
        // an action keeps its catalogue default here when no override supplies one.
        for (const auto& each : *overrides) {
            if (each.ControlParamUID == entry.ControlParamUID) {
                if (each.defaultValue.HasValue()) {
                    value = each.defaultValue;
                }
                editable = each.isEditable;
                break;
            }
        }
    }
    return {value, editable};
}

// The record's value holder for an entry's value, by attribute type.
std::shared_ptr<PVA::Core::Models::AttributeValue> RecordValue(const ControlPropertyMacrotypeData& entry,
                                                               const PVA::Core::Models::DynamicValue& value)
{
    using PVA::Core::Services::AttributeHelper;
    const auto type = static_cast<std::int32_t>(entry.AttributeType);
    switch (entry.AttributeType) {
    case AttributeType::Action:
        return std::make_shared<PVA::Core::Models::ActionAttributeValue>(entry.ActionType, value);
    case AttributeType::RangeValue:
        // A range value is converted from client to network form; the flag types below are reduced
        // to a bool, and the rest keep the value as it is.
        return AttributeHelper::ConvertClientAttributeValueToNetwork(value, AttributeType::RangeValue);
    case AttributeType::Enabled:
    case AttributeType::Selected:
    case AttributeType::Locked:
    case AttributeType::Hidden:
    case AttributeType::Cloneable:
        return std::make_shared<PVA::Core::Models::AttributeValue>(AttributeHelper::GetBooleanValue(value));
    default:
        // Types without a case of their own pass if their number is 1 to 41: 0 and 42 are logged
        // and give null. A new attribute type beyond 41 needs this bound raised, or its record
        // attribute is stored without a value.
        if (type < 1 || type > 41) {
            MerrowinLab::Utils::AppLogger::PrintError("Add Enum for value creating " + PVA::Core::Models::EnumText(entry.AttributeType));
            return nullptr;
        }
        return std::make_shared<PVA::Core::Models::AttributeValue>(value);
    }
}

// The record's attribute for the entry: of the entry's type and, for actions, of its action.
NetworkAttribute* ExistingRecordAttribute(NetworkEntityModel& model, const ControlPropertyMacrotypeData& entry)
{
    auto* property = model.GetProperty(entry.PropertyType);
    if (!property) {
        return nullptr;
    }
    for (auto& attribute : property->Attributes) {
        if (attribute.AttributeType != entry.AttributeType) {
            continue;
        }
        const auto action = std::dynamic_pointer_cast<PVA::Core::Models::ActionAttributeValue>(attribute.AttributeValue);
        // The action is compared only when the attribute holds an action value. An attribute with
        // a plain holder, or with none, matches on its type alone.
        if (!action || action->ActionType == entry.ActionType) {
            return &attribute;
        }
    }
    return nullptr;
}

NetworkProperty* FindRecordProperty(std::vector<NetworkProperty>& properties, PropertyType type)
{
    const auto found = std::find_if(properties.begin(), properties.end(), [&](const auto& each) { return each.PropertyType == type; });
    // The pointer leads into the vector, so it must not be kept while the vector can still grow.
    return found == properties.end() ? nullptr : &*found;
}

// A new attribute of `type` under `property`, with a uid of its own.
std::shared_ptr<PVA::Core::Models::IAttribute> NewAttribute(PVA::Core::Models::Attribute::CustomFactory& factory, AttributeType type,
                                                            const std::shared_ptr<PVA::Core::Models::IProperty>& property)
{
    auto attribute = factory.Create(type, property, PVA::Core::Models::IGridController::Instance(), nullptr);
    // The result is used at once without a null check, so the factory must support the type passed
    // in.
    attribute->SetUid(PVA::Core::Services::LegacyNetworkHelper::GetUId());
    return attribute;
}

// The entry's default in client form, in the action holder when the entry names an action.
std::shared_ptr<PVA::Core::Models::AttributeValue> DefaultHolder(const ControlPropertyMacrotypeData& entry)
{
    auto value = PVA::Core::Services::AttributeHelper::ConvertNetworkAttributeValueToClient(entry.AttributeType, entry.defaultValue);
    // The entry's action type picks the holder, not its attribute type, so the action travels
    // along with the default value.
    if (entry.ActionType != ActionType::None) {
        return std::make_shared<PVA::Core::Models::ActionAttributeValue>(entry.ActionType, std::move(value));
    }
    return std::make_shared<PVA::Core::Models::AttributeValue>(std::move(value));
}

// Walks the macrotype's entries in order: each entry's property is taken from `owned` when
// `pick` finds it there, else made under `owner` the first time its type is met. Returns the
// properties made.
template <class Pick, class Fill>
std::vector<std::shared_ptr<PVA::Core::Models::IProperty>> ForEachEntryProperty(
    const ControlMacrotype& macrotype, const std::shared_ptr<PVA::Core::Models::IEntityWithProperties>& owner,
    PVA::Core::Models::Property::CustomFactory& factory, Pick pick, Fill fill)
{
    std::vector<std::shared_ptr<PVA::Core::Models::IProperty>> made;
    for (const auto& entry : macrotype.properties) {
        // The pick function must search the list of made properties, or each entry would get a
        // property of its own. With entries for General, General and Icon, and nothing owned, two
        // properties are made and fill runs three times.
        auto property = pick(made, entry.PropertyType);
        if (!property) {
            property = factory.Create(entry.PropertyType, owner);
            made.push_back(property);
        }
        fill(entry, property);
    }
    // Properties that pick took from elsewhere are not in this list.
    return made;
}

} // namespace

ControlMacrotypeManager::ControlMacrotypeManager(ControlMacrotypeDataDistributor& distributor, std::string macrotypeFilePath)
    : distributor_(distributor), macrotypeParser_(distributor, std::move(macrotypeFilePath))
{
}

void ControlMacrotypeManager::ParseAndStoreControlMacrotypes(std::function<void(bool)> done)
{
    macrotypeParser_.ParseAndStoreControlMacrotypes(std::move(done));
}

PropertyType ControlMacrotypeManager::ParsePropertyType(std::string_view name)
{
    // For a sub-property's name this is the parent's type: "Value.Text.Color" gives Value.
    return MerrowinLab::EnumUtils::UnsafeParseLong<PropertyType>(BeforeFirstDot(name));
}

PropertyType ControlMacrotypeManager::ParseSubPropertyType(std::string_view name)
{
    const auto dot = name.find('.');
    if (dot == std::string_view::npos) {
        return PropertyType::None;
    }
    // The second segment is the one parsed: "Value.Text.Color" gives Text.
    return MerrowinLab::EnumUtils::UnsafeParseLong<PropertyType>(BeforeFirstDot(name.substr(dot + 1)));
}

AttributeType ControlMacrotypeManager::ParseAttributeType(std::string_view name)
{
    // Tested first, because the last segment of an action's name is the action and not an
    // attribute type.
    if (ParsePropertyType(name) == PropertyType::Action) {
        return AttributeType::Action;
    }
    const auto dot = name.rfind('.');
    // The last segment counts, so "Text.Color" and "Value.Text.Color" both parse "Color". A name
    // without a dot is parsed whole.
    return MerrowinLab::EnumUtils::UnsafeParseLong<AttributeType>(dot == std::string_view::npos ? name : name.substr(dot + 1));
}

ActionType ControlMacrotypeManager::ParseActionType(std::string_view name)
{
    const auto dot = name.find('.');
    if (ParseAttributeType(name) != AttributeType::Action || dot == std::string_view::npos) {
        return ActionType::None;
    }
    // All the text after the first dot goes to the parser, so "Action.Click" passes on "Click".
    return MerrowinLab::EnumUtils::UnsafeParseLong<ActionType>(name.substr(dot + 1));
}

PropertyData ControlMacrotypeManager::GetPropertyData(const PVA::Core::Models::IAttribute& attribute) const
{
    return distributor_.GetPropertyData(attribute);
}

PropertyData ControlMacrotypeManager::GetPropertyData(const PVA::Core::Models::IAttribute& attribute,
                                                     const PVA::Core::Models::ControlModel* control) const
{
    return distributor_.GetPropertyData(attribute, control);
}

PropertyData ControlMacrotypeManager::GetPropertyData(const PVA::Core::Models::ControlModel* control,
                                                     const GatewayParamItemWrapper& gateway) const
{
    // The control is passed on as it is, null included; GetMacrotype uses this when it finds no
    // child.
    return distributor_.GetPropertyData(control, gateway);
}

PropertyData ControlMacrotypeManager::GetPropertyData(const PVA::Core::Models::ControlPreset& preset,
                                                     const GatewayParamItemWrapper& gateway) const
{
    return distributor_.GetPropertyData(&preset, gateway);
}

std::uint32_t ControlMacrotypeManager::GetControlHighestVersion(ControlType controlType) const
{
    return distributor_.GetControlHighestVersion(controlType);
}

ControlType ControlMacrotypeManager::GetControlTypeByMacrotypeUid(const std::string& macrotypeUid) const
{
    return distributor_.GetControlTypeByMacrotypeUid(macrotypeUid);
}

std::shared_ptr<ControlMacrotype> ControlMacrotypeManager::GetWidgetMacrotype() const
{
    return distributor_.GetWidgetMacrotype();
}

std::shared_ptr<ControlMacrotype> ControlMacrotypeManager::GetWidgetMacrotype(PVA::Core::Models::ControlModel& control) const
{
    // The macrotype is stored on the control at the first successful call, so later calls return
    // the same record even if the distributor has a newer one by then. A failed lookup stores null
    // and is tried again next time.
    if (!control.CreatedFromMacrotype) {
        control.CreatedFromMacrotype = distributor_.GetControlMacrotypeHiestVersion(control.GetControlType());
    }
    return control.CreatedFromMacrotype;
}

std::shared_ptr<ControlMacrotype> ControlMacrotypeManager::FindMacrotype(ControlType controlType, std::uint32_t uiVersion) const
{
    if (auto found = distributor_.GetControlMacrotype(controlType, Version(uiVersion))) {
        return found;
    }
    // If the asked version has no record, versions are tried from the highest down to 2, so the
    // result can be newer than what was asked for. Callers that need that exact version must
    // compare it themselves.
    for (std::uint32_t version = Version::MaxVersion; version >= 2; --version) {
        if (auto found = distributor_.GetControlMacrotype(controlType, Version(version))) {
            return found;
        }
    }
    return nullptr;
}

std::shared_ptr<ControlMacrotype> ControlMacrotypeManager::FindMacrotype(ControlType controlType, const std::string& version) const
{
    // This overload does not step through other versions: what the distributor returns for the
    // version is final, null included.
    return distributor_.GetControlMacrotype(controlType, Version(version));
}

std::string ControlMacrotypeManager::GetControlMacrotypeUid(const PVA::Core::Models::ControlModel& control) const
{
    // The uid belongs to the highest version of the type, whatever version the control itself was
    // made from.
    const auto macrotype = distributor_.GetControlMacrotypeHiestVersion(control.GetControlType());
    return macrotype ? macrotype->Uid : std::string();
}

std::string ControlMacrotypeManager::GetControlParamUid(const PVA::Core::Models::ControlModel&,
                                                        const PVA::Core::Models::IAttribute& attribute) const
{
    // The entry is found from the attribute alone; the control argument has no influence.
    const auto entry = GetPropertyData(attribute);
    return entry ? entry->ControlParamUID : std::string();
}

bool ControlMacrotypeManager::ContainsMacrotypeDataFor(const PVA::Core::Models::IAttribute* attribute) const
{
    if (!attribute) {
        return false;
    }
    // One of the three is enough: a widget property attribute, a control-param uid already set, or
    // an owning control.
    return PVA::Core::Models::AttributeExtensions::IsWidgetPropertyAttribute(*attribute) || !attribute->ControlParamUID().empty() ||
           attribute->Control() != nullptr;
}

PropertyData ControlMacrotypeManager::ReadControlMacroTypeData(const PVA::Core::Models::IAttribute& attribute) const
{
    auto entry = GetPropertyData(attribute);
    // Some defaults are command texts and not values. Those are resolved here, so the caller gets
    // a usable default.
    if (IsActionMacrotypeData(entry)) {
        // A copy: the catalogue entry is shared by every control of the type.
        entry->defaultValue = GetDefaultValueFromCmd(attribute, entry->defaultValue.ToString());
    }
    return entry;
}

bool ControlMacrotypeManager::IsActionMacrotypeData(const PropertyData& entry)
{
    // The order matters: the entry must exist and hold a default before its text can be tested.
    // Despite the name, the entry's action type is not looked at.
    return entry && entry->defaultValue.HasValue() && ActionCommandParser::IsThisACommand(entry->defaultValue.ToString());
}

std::string ControlMacrotypeManager::GetDefaultValueFromCmd(const PVA::Core::Models::IAttribute& attribute, const std::string& cmdValue) const
{
    // Other commands are returned as text, since this is the one kind that names another attribute
    // as the source of the value.
    if (ActionCommandParser::ConvertCmdTextToObject(cmdValue).CommandType != ActionCommandParser::CommandType::SetAttributeValueFrom) {
        return cmdValue;
    }
    const auto entry = GetPropertyData(attribute);
    const auto control = attribute.Control();
    // The source is searched on the attribute's own control, so without a control, or an entry to
    // supply the uid, the command text is the result.
    if (!entry || !control) {
        return cmdValue;
    }
    for (const auto& property : control->Properties()) {
        for (const auto& each : property->GetAttributes()) {
            // The first attribute with the uid, in property order, supplies its current value. If
            // it holds no value the result is an empty string, which differs from the command text
            // returned when no attribute matches.
            if (each && each->ControlParamUID() == entry->ControlParamUID) {
                return each->GetValue() ? each->GetValue()->ToString() : std::string();
            }
        }
    }
    return cmdValue;
}

PropertyData ControlMacrotypeManager::GetMacrotype(const std::shared_ptr<PVA::Core::Models::ControlModel>& parentControl,
                                                  const GatewayParamItemWrapper& gateway) const
{
    std::shared_ptr<PVA::Core::Models::ControlModel> control;
    if (parentControl) {
        // A gateway without a control uid searches for the empty uid. The cast gives null both for
        // no child and for a child that is not a ControlModel.
        control = std::dynamic_pointer_cast<PVA::Core::Models::ControlModel>(parentControl->FindChildByUID(gateway.GatewayItem().ControlUId().value_or("")));
    }
    return GetPropertyData(control.get(), gateway);
}

bool ControlMacrotypeManager::CanBeRemoved(const GatewayParamItemWrapper& gateway)
{
    // Gateways of the widget's own properties stay in the list whatever their value.
    return !GatewayParamConstValues::IsWidgetPropertyControlUid(gateway.ControlParamUid());
}

void ControlMacrotypeManager::StripUneditedPropsFromControls_Gateway(const std::shared_ptr<PVA::Core::Models::ControlModel>& parentControl,
                                                                     std::vector<std::shared_ptr<GatewayParamItemWrapper>>& allGateways) const
{
    const auto* validator = GatewayParamValidator::Instance();
    // What the desktop holds now, by gateway uid: a value put back to its default where the
    // desktop holds another is sent, or the desktop's old value would come back on its next push.
    std::map<std::string, std::string> stored;
    const auto widget = parentControl ? parentControl->GetParentWidget() : nullptr;
    // Without a widget or its record the map stays empty, and no gateway then counts as reset on
    // the desktop.
    if (const auto& record = widget ? widget->LegacyData() : nullptr) {
        for (const auto& item : record->GatewayParams()) {
            if (item.GatewayUId() && !item.GatewayUId()->empty()) {
                // Read through a wrapper, so that it is compared below in the same form as the
                // gateway's own value.
                stored[*item.GatewayUId()] = GatewayParamItemWrapper(item).Value();
            }
        }
    }
    // The loop walks a copy because the original is erased from on the way. The copy also keeps
    // the gateway alive and its reference steady while std::remove shifts the elements.
    const auto copy = allGateways;
    for (const auto& gateway : copy) {
        if (!gateway) {
            continue;
        }
        const auto entry = GetMacrotype(parentControl, *gateway);
        const bool external = validator ? validator->IsExternal(gateway.get()) : false;
        // These stay without a look at their value: gateways unknown to the catalogue, external
        // ones, those for a context menu and those already marked dirty.
        if (!entry || external || GatewayParamItemWrapperExtensions::IsGatewayForContextMenu(gateway.get()) || gateway->IsDirty()) {
            continue;
        }
        const bool unedited = PVA::Core::Services::AttributeHelper::IsAttributeValuesEqual(gateway->Value(), entry->defaultValue,
                                                                                          entry->AttributeType);
        const auto held = stored.find(gateway->GatewayItem().GatewayUId().value_or(""));
        // A group's selected item is not edited in the editor but set by use: dropped, a save
        // would lose which item was selected.
        const bool kept = entry->isEditable || entry->AttributeType == AttributeType::CloneableSelectedId;
        // Say the default is 5 and the gateway holds 5. If the desktop has 7, the gateway is kept
        // and sent; if it has 5 or no such gateway, it is dropped.
        const bool resetOnTheDesktop = kept && held != stored.end() && held->second != gateway->Value();
        // A gateway whose entry is not to be kept goes even when its value differs from the
        // default, because the reset test requires kept as well.
        if ((unedited || !kept) && !resetOnTheDesktop && CanBeRemoved(*gateway)) {
            allGateways.erase(std::remove(allGateways.begin(), allGateways.end(), gateway), allGateways.end());
        }
    }
}

std::string ControlMacrotypeManager::GenerateUiVersionForWidget(const PVA::Core::Models::IWidget& widget) const
{
    std::vector<std::optional<std::string>> versions;
    for (const auto& control : widget.GetAllControls()) {
        // This can also store the macrotype on the control, so the call may change the widget's
        // controls even though the widget is const.
        const auto macrotype = control ? GetWidgetMacrotype(*control) : nullptr;
        // A control without a macrotype still adds an element, an empty one, and the service has
        // to pick the highest from such a mixed list.
        versions.push_back(macrotype ? std::optional<std::string>(macrotype->UIVersionPVA) : std::nullopt);
    }
    const auto highest = UiVersionService::GetHighestVersion(versions);
    const auto& record = widget.LegacyData();
    // With no usable version among the controls, or no record to compare with, the service's
    // current UI version is the answer.
    if (!highest || highest->empty() || !record) {
        return std::to_string(UiVersionService::UiVersion());
    }
    // The smaller of the two: a desktop on an older UI version gets its own version back.
    const auto recorded = std::to_string(record->UIVersionPVA());
    // Recorded 12 against highest 9 gives 9; recorded 7 against highest 9 gives 7.
    return UiVersionService::CompareVersions(recorded, highest) >= 0 ? *highest : recorded;
}

void ControlMacrotypeManager::InitializeWidgetPropertiesAttributeEditTypes(const PVA::Core::Models::IWidget& widget,
                                                                           const std::vector<NetworkCore::GatewayParamItem>& gateways) const
{
    const auto general = FindProperty(widget.Properties(), PropertyType::General);
    const auto* validator = GatewayParamValidator::Instance();
    // General is required, but a widget without Icon goes on: its two rows below are skipped.
    if (!general || !validator) {
        return;
    }
    const auto icon = FindProperty(widget.Properties(), PropertyType::Icon);
    // The table holds pointers to the local variables general and icon, so both must outlive it. A
    // null icon is noticed in the loop, where the pointer is followed.
    const std::array<std::pair<const std::shared_ptr<PVA::Core::Models::IProperty>*, AttributeType>, 5> marked{{
        {&general, AttributeType::Focused},
        {&general, AttributeType::Hidden},
        {&general, AttributeType::Enabled},
        {&icon, AttributeType::ImageSource},
        {&icon, AttributeType::Color},
    }};
    for (const auto& [property, type] : marked) {
        const auto attribute = *property ? (*property)->GetAttribute(type) : nullptr;
        // Attributes without an external gateway keep the edit type they had; nothing is reset
        // here.
        if (attribute && validator->IsExternalWidgetGatewayParamExists(gateways, *attribute)) {
            attribute->SetAttributeEditType(PVA::Core::Models::AttributeEditTypeLegacy::FromPlugin);
        }
    }
}

std::vector<std::string> ControlMacrotypeManager::GetControlContextMenuListItems(ControlType controlType) const
{
    return distributor_.GetControlContextMenuListItems(controlType);
}

std::int32_t ControlMacrotypeManager::GetContextMenuIndex(ControlType controlType, const std::string& contextMenuUid) const
{
    return distributor_.GetContextMenuIndex(controlType, contextMenuUid);
}

std::string ControlMacrotypeManager::GetContextMenuByIndex(ControlType controlType, std::int32_t index) const
{
    return distributor_.GetContextMenuByIndex(controlType, index);
}

ControlGroup ControlMacrotypeManager::GetPresetControlGroup(const NetworkCore::WidgetInfo* widgetInfo, ControlType controlType) const
{
    const auto named = widgetInfo ? MerrowinLab::EnumUtils::TryParseNameOrNumber<ControlGroup>(widgetInfo->Name().value_or("")) : std::nullopt;
    // An info without a name, a name that does not parse and a name that parses to None all lead
    // to the control type's default group.
    return named && *named != ControlGroup::None ? *named : DefaultGroup(controlType);
}

void ControlMacrotypeManager::InitializePresetPropsFromMacrotype(PVA::Core::Models::ControlPreset& preset,
                                                                 const std::vector<ControlPropertyMacrotypeData>* overrides) const
{
    const auto macrotype = FindMacrotype(preset.ControlType(), preset.GetPresetUiVersion());
    // Without a macrotype the preset is left exactly as it was, flags included.
    if (!macrotype) {
        return;
    }
    // A separate list is built because the preset's old properties are still read for each entry.
    // They are replaced after the walk.
    auto result = std::make_shared<PVA::Core::Models::IControlModelPreset::PropertyList>();
    std::map<PresetSlot, std::vector<ControlPresetAttribute>> attributes;
    const auto inResult = [&](const PresetSlot& slot) {
        return std::find_if(result->begin(), result->end(), [&](const auto& each) { return SlotOf(each) == slot; });
    };
    for (const auto& entry : macrotype->properties) {
        if (entry.AttributeType == AttributeType::BestFit || entry.AttributeType == AttributeType::Overflow) {
            continue;
        }
        const auto slot = SlotOf(entry);
        auto& collected = attributes[slot];
        // An attribute the preset already has is copied as it stands. Overrides apply to
        // attributes made new, so they cannot undo a stored value.
        if (const auto* existing = ExistingAttribute(preset, entry)) {
            collected.push_back(*existing);
            if (inResult(slot) == result->end()) {
                result->push_back(NewPresetProperty(entry));
            }
            continue;
        }
        if (inResult(slot) == result->end()) {
            const auto& own = preset.Properties();
            // With no property list a default-constructed iterator fills the gap; the test of own
            // below keeps it from being compared.
            const auto ownProperty = own ? std::find_if(own->begin(), own->end(), [&](const auto& each) { return SlotOf(each) == slot; })
                                         : decltype(own->begin()){};
            // The preset's own property is copied where there is one, which keeps its other
            // fields. Its attribute list is overwritten further down.
            result->push_back(own && ownProperty != own->end() ? *ownProperty : NewPresetProperty(entry));
        }
        collected.push_back(NewPresetAttribute(entry, overrides));
    }
    for (auto& property : *result) {
        // This replaces the attributes that came along with a copied property. Whatever the
        // macrotype has no entry for is gone from the preset afterwards.
        property.Attributes = attributes[SlotOf(property)];
    }
    preset.SetProperties(result);
    // The three flags come from the macrotype on each call, so values set on the preset before are
    // overwritten.
    preset.SetIsParent(macrotype->canBeParent);
    preset.SetIsCompound(macrotype->isCompound);
    preset.SetIgnoreChildProperties(macrotype->ignoreChildProperties);
}

void ControlMacrotypeManager::InitializeNetworkEntityPropsFromMacrotype(NetworkEntityModel& model,
                                                                        const std::vector<ControlPropertyMacrotypeData>* overrides,
                                                                        const std::vector<ControlPropertyMacrotypeData>* additional) const
{
    const auto macrotype = FindMacrotype(model.ControlType, model.PresetUidVersion);
    if (!macrotype) {
        MerrowinLab::Utils::AppLogger::PrintError("Macrotype not found for " + PVA::Core::Models::EnumText(model.ControlType) + " v." +
                                                  std::to_string(model.PresetUidVersion));
        // The model keeps its properties and flags unchanged in this case.
        return;
    }
    std::vector<NetworkProperty> result;
    std::vector<NetworkProperty> subProperties;
    // Keyed by (parent, type): a sub-property's attributes stay in it and never leak into a
    // property of the same type, nor into a sub-property of another parent.
    std::map<std::pair<PropertyType, PropertyType>, std::vector<NetworkAttribute>> attributes;
    const auto visit = [&](const ControlPropertyMacrotypeData& entry) {
        if (SkippedInRecords(entry)) {
            return;
        }
        // A top-level Text is filed under (None, Text), and a Text inside Value under (Value,
        // Text). Reading the map creates the empty list on first use.
        auto& collected = attributes[{entry.isSubProperty ? entry.ParentProperty : PropertyType::None, entry.PropertyType}];
        auto& list = entry.isSubProperty ? subProperties : result;
        const auto sameSlot = std::find_if(list.begin(), list.end(), [&](const auto& each) {
            return each.PropertyType == entry.PropertyType && (!entry.isSubProperty || each.ParentProperty == entry.ParentProperty);
        });
        // The property is made even if its attribute turns out to exist already, since the model's
        // property list is rebuilt from nothing.
        if (sameSlot == list.end()) {
            NetworkProperty property;
            property.PropertyType = entry.PropertyType;
            property.ParentProperty = entry.ParentProperty;
            property.InnerProperty = entry.InnerProperty;
            list.push_back(std::move(property));
        }
        const auto* existing = ExistingRecordAttribute(model, entry);
        // An image source without a value, or with empty text, counts as not set, so it receives
        // the default like a missing attribute.
        const bool emptyImage = existing && entry.AttributeType == AttributeType::ImageSource &&
                                (!existing->AttributeValue || existing->AttributeValue->Value.ToString().empty());
        if (existing && !emptyImage) {
            collected.push_back(*existing);
            return;
        }
        const auto [value, editable] = ValueAndEditability(entry, overrides);
        NetworkAttribute attribute;
        if (existing) {
            // Starting from the existing attribute keeps its other fields, editability among them;
            // the value alone is replaced below.
            attribute = *existing;
        } else {
            attribute.AttributeType = entry.AttributeType;
            attribute.ActionType = entry.ActionType;
            attribute.IsEditable = editable;
        }
        // The value can be null for a type that has no record form. The attribute is added all the
        // same.
        attribute.AttributeValue = RecordValue(entry, value);
        collected.push_back(std::move(attribute));
    };
    for (const auto& entry : macrotype->properties) {
        visit(entry);
    }
    if (additional) {
        // Additional entries come after the macrotype's and join a property made earlier if the
        // slot is the same. Nothing merges repeats: an entry given in both lists adds two
        // attributes.
        for (const auto& entry : *additional) {
            visit(entry);
        }
    }
    for (auto& property : result) {
        property.Attributes = attributes[{PropertyType::None, property.PropertyType}];
    }
    // Has to run before the sub-properties are moved into their parents, because afterwards this
    // list holds moved-from objects.
    for (auto& property : subProperties) {
        property.Attributes = attributes[{property.ParentProperty, property.PropertyType}];
    }
    for (auto& sub : subProperties) {
        // A sub-property whose parent type has no top-level property in the result is left out.
        // The result list no longer grows here, so the pointer stays valid.
        if (auto* parent = FindRecordProperty(result, sub.ParentProperty)) {
            parent->SubProperties.push_back(std::move(sub));
        }
    }
    // Assigned last, since the walk reads existing attributes out of the old list.
    model.Properties = std::move(result);
    model.IsCompound = macrotype->isCompound;
    model.IgnoreChildProperties = macrotype->ignoreChildProperties;
    model.DisableInnerSizeConstraints = macrotype->disableInnerSizeConstraints;
}

std::vector<NetworkEntityModelProperty> ControlMacrotypeManager::GetWidgetPropsFromMacrotype(const NetworkCore::WidgetInfo* record) const
{
    std::vector<NetworkProperty> properties;
    const auto macrotype = GetWidgetMacrotype();
    // The list is empty without a widget macrotype, so not even the sorting order is returned.
    if (!macrotype) {
        return properties;
    }
    std::map<PropertyType, std::vector<NetworkAttribute>> attributes;
    for (const auto& entry : macrotype->properties) {
        // One property is made per type, in the order in which the types first appear among the
        // entries.
        if (!FindRecordProperty(properties, entry.PropertyType)) {
            properties.push_back({});
            properties.back().PropertyType = entry.PropertyType;
        }
        NetworkAttribute attribute;
        attribute.AttributeType = entry.AttributeType;
        // These four types are stored as a bool whatever form the catalogue default has; other
        // defaults are passed on unchanged.
        const bool flag = entry.AttributeType == AttributeType::Enabled || entry.AttributeType == AttributeType::Hidden ||
                          entry.AttributeType == AttributeType::Cloneable || entry.AttributeType == AttributeType::Selected;
        attribute.AttributeValue = std::make_shared<PVA::Core::Models::AttributeValue>(
            flag ? PVA::Core::Models::DynamicValue(PVA::Core::Services::AttributeHelper::GetBooleanValue(entry.defaultValue)) : entry.defaultValue);
        attributes[entry.PropertyType].push_back(std::move(attribute));
    }
    // The sorting order is not taken from the catalogue but from the widget's record, with 0 when
    // there is none.
    NetworkAttribute order;
    order.AttributeType = AttributeType::SortingOrder;
    order.AttributeValue = std::make_shared<PVA::Core::Models::AttributeValue>(record ? record->SortingOrder() : 0.0f);
    // This reaches the caller only if some entry made a General property, because the loop below
    // fills the properties that exist and adds none.
    attributes[PropertyType::General].push_back(std::move(order));
    for (auto& property : properties) {
        property.Attributes = attributes[property.PropertyType];
    }
    return properties;
}

void ControlMacrotypeManager::InitializeMainPanelPropsFromMacrotype(const std::shared_ptr<PVA::Core::Models::ControlModel>& control,
                                                                    const ModelFactories& factories) const
{
    if (!control || control->GetControlType() != ControlType::MainPanel) {
        return;
    }
    // Uses the macrotype stored on the control, or stores the highest version there if it has none
    // yet.
    const auto macrotype = GetWidgetMacrotype(*control);
    if (!macrotype) {
        return;
    }
    const auto ownOrMade = [&](const auto& made, PropertyType type) {
        // The panel's own property comes first, then one made earlier in this walk. A new one is
        // made when both are missing.
        auto own = FindProperty(control->Properties(), type);
        return own ? own : FindProperty(made, type);
    };
    ForEachEntryProperty(*macrotype, control, factories.properties, ownOrMade, [&](const auto& entry, const auto& property) {
        const auto attribute = NewAttribute(factories.attributes, entry.AttributeType, property);
        // The lookup starts from the finished attribute, so it must follow the creation under its
        // property. Without an entry, the control-param uid is left unset.
        if (const auto data = GetPropertyData(*attribute)) {
            attribute->SetControlParamUID(data->ControlParamUID);
        }
        attribute->SetDefaultValue(DefaultHolder(entry));
        attribute->SetIsEnabled(true);
        // Not external, in contrast to the widget's attributes, which are otherwise set up in much
        // the same way.
        attribute->SetIsExternal(false);
        attribute->SetIsEditable(true);
    });
}

void ControlMacrotypeManager::InitializeWidgetPropsFromMacrotype(const std::shared_ptr<PVA::Core::Models::IWidget>& widget,
                                                                 const ModelFactories& factories) const
{
    // A null widget and a missing macrotype end the same way, with nothing made.
    const auto macrotype = widget ? GetWidgetMacrotype() : nullptr;
    if (!macrotype) {
        return;
    }
    // Properties the widget already has are not consulted, so a second call makes a second set.
    const auto madeOnly = [](const auto& made, PropertyType type) { return FindProperty(made, type); };
    const auto made = ForEachEntryProperty(*macrotype, widget, factories.properties, madeOnly, [&](const auto& entry, const auto& property) {
        const auto attribute = NewAttribute(factories.attributes, entry.AttributeType, property);
        attribute->SetDefaultValue(DefaultHolder(entry));
        attribute->SetIsEnabled(true);
        attribute->SetIsExternal(true);
        attribute->SetIsEditable(true);
    });
    // The sorting order goes under the General property made in this call. If the macrotype has no
    // General entry, none is made.
    if (const auto general = FindProperty(made, PropertyType::General)) {
        const auto order = NewAttribute(factories.attributes, AttributeType::SortingOrder, general);
        const auto& record = widget->LegacyData();
        // As in the record form, the widget's record supplies the value and 0 stands in without
        // one. The enabled, external and editable flags set above are not touched for this
        // attribute.
        order->SetDefaultValue(std::make_shared<PVA::Core::Models::AttributeValue>(record ? record->SortingOrder() : 0.0f));
    }
}

} // namespace PVA::Network
