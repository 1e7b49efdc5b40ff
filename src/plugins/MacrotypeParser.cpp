/*
 * Loads the control macrotype catalogue from a JSON asset and hands it to the distributor.
 * ParseAndStoreControlMacrotypes fetches the text and reports the outcome; ParseAndStore reads the
 * text into objects, derives types from names, links slots to parents, fills overrides, sorts by
 * version and passes the results on. The order of these passes matters, since later ones use what
 * earlier ones set. Bad content throws through Fail, and the loading callback turns that into a
 * log entry and a false result.
 */
#include "plugins/MacrotypeParser.h"

#include "engine/storage/JsonReader.h"
#include "foundation/assets/StreamingAssetHelper.h"
#include "foundation/assets/StreamingAssets.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/utils/Decimal.h"
#include "foundation/utils/EnumTraits.h"
#include "plugins/ControlMacrotypeManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <climits>
#include <stdexcept>

namespace PVA::Network {

using nlohmann::json;
using PVA::Core::Models::ActionType;
using PVA::Core::Models::PropertyType;
using PVA::Core::Services::ControlPropertyMacrotypeData;

namespace {

// Throws a runtime_error, which the loading callback catches as std::exception. One bad field
// therefore rejects the whole catalogue.
[[noreturn]] void Fail(const std::string& what)
{
    throw std::runtime_error("Bad control macrotype catalogue: " + what);
}

bool SameKey(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    // The cast is needed because tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Keys match field names in any letter case; an exact match wins.
const json* Field(const json& object, std::string_view name)
{
    if (const auto exact = object.find(name); exact != object.end()) {
        return &*exact;
    }
    // The keys of a nlohmann object are sorted, so among several inexact matches the first in that
    // order wins: asked for "name", an object with "Name" and "NAME" gives "NAME". The result
    // points into the document and is valid only while that lives.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (SameKey(it.key(), name)) {
            return &*it;
        }
    }
    return nullptr;
}

void Read(const json& object, std::string_view name, std::string& field)
{
    const auto* value = Field(object, name);
    // An absent key and an explicit null both leave the field as it was, so the defaults of the
    // model types stay in force. The other Read overloads keep the same rule.
    if (!value || value->is_null()) {
        return;
    }
    if (value->is_string()) {
        field = value->get<std::string>();
    } else if (value->is_primitive()) {
        // Numbers and flags are taken as their JSON text: 12 gives "12" and true gives "true".
        // Lists and objects fail.
        field = value->dump();
    } else {
        Fail("\"" + std::string(name) + "\" is not a text");
    }
}

void Read(const json& object, std::string_view name, bool& field)
{
    const auto* value = Field(object, name);
    if (!value || value->is_null()) {
        return;
    }
    if (value->is_boolean()) {
        field = value->get<bool>();
    } else if (value->is_number_integer()) {
        // A whole number other than 0 counts as true; a fraction such as 1.0 fails.
        field = value->get<std::int64_t>() != 0;
    } else if (value->is_string() && (SameKey(value->get<std::string>(), "true") || SameKey(value->get<std::string>(), "false"))) {
        // Takes "True" or "FALSE" in any case, but the text "1" fails although the number 1 is
        // accepted.
        field = SameKey(value->get<std::string>(), "true");
    } else {
        Fail("\"" + std::string(name) + "\" is not a flag");
    }
}

void Read(const json& object, std::string_view name, std::int32_t& field)
{
    const auto* value = Field(object, name);
    if (!value || value->is_null()) {
        return;
    }
    std::int64_t number = 0;
    if (value->is_number_integer()) {
        number = value->get<std::int64_t>();
    } else if (value->is_string()) {
        try {
            std::size_t used = 0;
            const auto text = value->get<std::string>();
            number = std::stoll(text, &used);
            // stoll stops at the first character it cannot use: for "12px" it reports 2 used of 4,
            // so the text is refused instead of being read as 12.
            if (used != text.size()) {
                Fail("\"" + std::string(name) + "\" is not a whole number");
            }
        } catch (const std::logic_error&) {
            Fail("\"" + std::string(name) + "\" is not a whole number");
        }
    } else {
        Fail("\"" + std::string(name) + "\" is not a whole number");
    }
    // Checked in 64 bits before narrowing, so 3000000000 fails instead of turning into a negative
    // number.
    if (number < INT32_MIN || number > INT32_MAX) {
        Fail("\"" + std::string(name) + "\" is out of the 32-bit range");
    }
    field = static_cast<std::int32_t>(number);
}

void Read(const json& object, std::string_view name, MerrowinLab::Utils::Decimal& field)
{
    const auto* value = Field(object, name);
    if (!value || value->is_null()) {
        return;
    }
    // Numbers go through their JSON text, so 0.5 and "0.5" reach the same parser. Any other kind
    // is handed over as an empty text.
    const auto text = value->is_string() ? value->get<std::string>() : value->is_number() ? value->dump() : std::string();
    const auto parsed = MerrowinLab::Utils::Decimal::Parse(text);
    if (!parsed) {
        Fail("\"" + std::string(name) + "\" is not a decimal number");
    }
    field = *parsed;
}

// The JSON value as the model's dynamic value: scalars as themselves, lists of texts or numbers
// as lists, anything else as its JSON text.
PVA::Core::Models::DynamicValue ToDynamicValue(const json& value)
{
    using PVA::Core::Models::DynamicValue;
    switch (value.type()) {
    case json::value_t::null:
    case json::value_t::discarded:
        return {};
    case json::value_t::string:
        return DynamicValue(value.get<std::string>());
    case json::value_t::boolean:
        return DynamicValue(value.get<bool>());
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
        // The last condition guards unsigned numbers beyond the signed 64-bit range:
        // 18446744073709551615 would read as -1 and pass the first two comparisons.
        if (value.is_number_integer() && value.get<std::int64_t>() >= INT32_MIN && value.get<std::int64_t>() <= INT32_MAX &&
            !(value.is_number_unsigned() && value.get<std::uint64_t>() > INT32_MAX)) {
            return DynamicValue(static_cast<std::int32_t>(value.get<std::int64_t>()));
        }
        // A whole number that does not fit 32 bits is kept as text, so 3000000000 becomes
        // "3000000000" without losing digits.
        return DynamicValue(value.dump());
    case json::value_t::number_float:
        return DynamicValue(value.get<float>());
    case json::value_t::array:
        // all_of is true for an empty list, so [] becomes an empty list of texts and never reaches
        // the number test.
        if (std::all_of(value.begin(), value.end(), [](const json& each) { return each.is_string(); })) {
            return DynamicValue(value.get<std::vector<std::string>>());
        }
        // Whole numbers and fractions may mix, and [1, 2.5] becomes a list of floats. A mixed list
        // such as [1, "a"] falls through to its JSON text.
        if (std::all_of(value.begin(), value.end(), [](const json& each) { return each.is_number(); })) {
            return DynamicValue(value.get<std::vector<float>>());
        }
        return DynamicValue(value.dump());
    default:
        return DynamicValue(value.dump());
    }
}

// Null means the key is absent or null, while an empty list gives a pointer to it. ReadMacrotype
// relies on this difference for its properties.
const json* List(const json& object, std::string_view name)
{
    const auto* value = Field(object, name);
    if (!value || value->is_null()) {
        return nullptr;
    }
    if (!value->is_array()) {
        Fail("\"" + std::string(name) + "\" is not a list");
    }
    return value;
}

void RequireObject(const json& value, std::string_view what)
{
    // Must pass before Field is used, because asking an iterator for its key throws in nlohmann
    // when the value is not an object.
    if (!value.is_object()) {
        Fail(std::string(what) + " is not an object");
    }
}

// Reads the stored fields only. The property, attribute and action types are not set here;
// InitializeControlPropertyMacrotypeData derives them from ControlParamName later.
ControlPropertyMacrotypeData ReadProperty(const json& object)
{
    RequireObject(object, "a property");
    ControlPropertyMacrotypeData entry;
    Read(object, "name", entry.name);
    // Unlike the Read overloads, an explicit null is assigned here, as an empty dynamic value.
    if (const auto* value = Field(object, "defaultValue")) {
        entry.defaultValue = ToDynamicValue(*value);
    }
    Read(object, "isEditable", entry.isEditable);
    Read(object, "isEnabled", entry.isEnabled);
    Read(object, "isSubProperty", entry.isSubProperty);
    Read(object, "ControlParamName", entry.ControlParamName);
    Read(object, "ControlParamUID", entry.ControlParamUID);
    Read(object, "isNullable", entry.isNullable);
    Read(object, "NumericPrecision", entry.NumericPrecision);
    Read(object, "NumericScale", entry.NumericScale);
    Read(object, "Length", entry.Length);
    Read(object, "RangeLowest", entry.RangeLowest);
    Read(object, "RangeHighest", entry.RangeHighest);
    Read(object, "OutOfRangeInstruction", entry.OutOfRangeInstruction);
    Read(object, "ControlParamType", entry.ControlParamType);
    return entry;
}

// A missing list gives the same result as an empty one; a caller that must tell them apart asks
// List first.
std::vector<ControlPropertyMacrotypeData> ReadProperties(const json& object, std::string_view name)
{
    std::vector<ControlPropertyMacrotypeData> entries;
    if (const auto* list = List(object, name)) {
        for (const auto& each : *list) {
            entries.push_back(ReadProperty(each));
        }
    }
    return entries;
}

// Calls itself for nested slots. The parent pointers are not set here, because the slot is still
// to be moved or copied into its parent's vector and its address would change.
ControlMacrotypeStructureObject ReadSlot(const json& object)
{
    RequireObject(object, "a child slot");
    ControlMacrotypeStructureObject slot;
    Read(object, "Uid", slot.Uid);
    Read(object, "macrotypeUid", slot.macrotypeUid);
    Read(object, "controlTypePva", slot.controlTypePva);
    slot.overrideProperties = ReadProperties(object, "overrideProperties");
    slot.additionalProperties = ReadProperties(object, "additionalProperties");
    if (const auto* list = List(object, "children")) {
        for (const auto& each : *list) {
            slot.children.push_back(ReadSlot(each));
        }
    }
    return slot;
}

std::shared_ptr<ControlMacrotype> ReadMacrotype(const json& object)
{
    RequireObject(object, "a macrotype");
    auto macrotype = std::make_shared<ControlMacrotype>();
    Read(object, "Uid", macrotype->Uid);
    Read(object, "UIVersionPVA", macrotype->UIVersionPVA);
    Read(object, "controlTypePva", macrotype->controlTypePva);
    Read(object, "isVisible", macrotype->isVisible);
    Read(object, "isCompound", macrotype->isCompound);
    Read(object, "ignoreChildProperties", macrotype->ignoreChildProperties);
    Read(object, "disableInnerSizeConstraints", macrotype->disableInnerSizeConstraints);
    Read(object, "canBeParent", macrotype->canBeParent);
    if (const auto* list = List(object, "children")) {
        for (const auto& each : *list) {
            macrotype->children.push_back(ReadSlot(each));
        }
    }
    // The one key a macrotype cannot do without. An empty list passes; an absent or null one
    // rejects the catalogue.
    if (!List(object, "properties")) {
        Fail("the macrotype \"" + macrotype->Uid + "\" has no properties list");
    }
    macrotype->properties = ReadProperties(object, "properties");
    // An absent or null menu leaves the macrotype without one, while an empty object gives a menu
    // with no items. ParseAndStore treats the two differently.
    if (const auto* menu = Field(object, "contextMenu"); menu && !menu->is_null()) {
        RequireObject(*menu, "a context menu");
        ControlContextMenuMacrodata data;
        if (const auto* items = List(*menu, "listItems")) {
            for (const auto& item : *items) {
                if (!item.is_string()) {
                    Fail("a context-menu item is not a text");
                }
                data.listItems.push_back(item.get<std::string>());
            }
        }
        macrotype->contextMenu = std::move(data);
    }
    return macrotype;
}

// Derives the typed fields of an entry from its dotted parameter name. Each branch sets all five
// fields, so the result does not depend on earlier values and the function can run again on the
// same entry.
void InitializeControlPropertyMacrotypeData(ControlPropertyMacrotypeData& entry)
{
    const auto& name = entry.ControlParamName;
    const auto property = ControlMacrotypeManager::ParsePropertyType(name);
    // Tested before isSubProperty, so an action entry flagged as a sub-property is still a plain
    // action without a parent.
    if (property == PropertyType::Action) {
        entry.PropertyType = PropertyType::Action;
        entry.AttributeType = PVA::Core::Models::AttributeType::Action;
        entry.ActionType = ControlMacrotypeManager::ParseActionType(name);
        entry.ParentProperty = PropertyType::None;
        entry.InnerProperty = PropertyType::None;
    } else if (entry.isSubProperty) {
        entry.PropertyType = ControlMacrotypeManager::ParseSubPropertyType(name);
        // For a sub-property the name's main property becomes the parent, and the sub-property
        // part takes its place in PropertyType.
        entry.ParentProperty = property;
        entry.InnerProperty = entry.HasInnerProperty() ? MacrotypeParser::ParseSubInnerPropertyType(name) : PropertyType::None;
        entry.AttributeType = ControlMacrotypeManager::ParseAttributeType(name);
        entry.ActionType = ActionType::None;
    } else {
        entry.PropertyType = property;
        entry.AttributeType = ControlMacrotypeManager::ParseAttributeType(name);
        entry.ParentProperty = PropertyType::None;
        entry.InnerProperty = PropertyType::None;
        entry.ActionType = ActionType::None;
    }
}

void InitializeSlots(std::vector<ControlMacrotypeStructureObject>& slots, const ControlMacrotypeStructureObject* parentSlot,
                     const ControlMacrotype* macrotype)
{
    // Stores raw addresses of slots that live in vectors, so the children vectors must not grow or
    // be reordered after this pass.
    for (auto& slot : slots) {
        // Override entries are not typed here; CopyOverrides completes them from their base entry.
        for (auto& entry : slot.additionalProperties) {
            InitializeControlPropertyMacrotypeData(entry);
        }
        slot.Initialize();
        slot.parent = parentSlot;
        // A slot has one kind of parent: a nested slot points to its enclosing slot through
        // parent, a top-level slot to the macrotype through parent2. The other pointer is null.
        slot.parent2 = parentSlot ? nullptr : macrotype;
        InitializeSlots(slot.children, &slot, macrotype);
    }
}

// The first match in list order wins. Null when no macrotype has a property with that uid, and
// CopyOverrides passes this null on.
const ControlPropertyMacrotypeData* BaseEntry(const MacrotypeList& macrotypes, const std::string& controlParamUid)
{
    for (const auto& macrotype : macrotypes) {
        for (const auto& entry : macrotype->properties) {
            if (entry.ControlParamUID == controlParamUid) {
                return &entry;
            }
        }
    }
    return nullptr;
}

void CopyOverrides(std::vector<ControlMacrotypeStructureObject>& slots, const MacrotypeList& macrotypes)
{
    // The base entry may belong to any macrotype in the catalogue, including a later one, so this
    // runs after all of them have been initialised.
    for (auto& slot : slots) {
        for (auto& entry : slot.overrideProperties) {
            entry.CopyToEmptyValues(BaseEntry(macrotypes, entry.ControlParamUID));
        }
        CopyOverrides(slot.children, macrotypes);
    }
}

PropertyType PartAt(std::string_view name, std::size_t index)
{
    // Skips index dots, then cuts at the next one. For "Aa.Bb.Cc" and index 1, start is 3 and end
    // is 5, which gives "Bb".
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        const auto dot = name.find('.', start);
        if (dot == std::string_view::npos) {
            // Too few parts give None rather than an error: index 2 of "Aa.Bb" ends here.
            return PropertyType::None;
        }
        start = dot + 1;
    }
    const auto end = name.find('.', start);
    return MerrowinLab::EnumUtils::UnsafeParseLong<PropertyType>(name.substr(start, end == std::string_view::npos ? end : end - start));
}

} // namespace

MacrotypeParser::MacrotypeParser(ControlMacrotypeDataDistributor& distributor, std::string catalogueFile)
    : distributor_(distributor), catalogueFile_(std::move(catalogueFile))
{
}

// The outcome goes to done, which may be empty. An exception while starting the read is handled by
// the outer catch, one while parsing by the catch inside the callback, which also covers a
// callback that runs after this method has returned.
void MacrotypeParser::ParseAndStoreControlMacrotypes(std::function<void(bool)> done)
{
    // The dependency on the catalogue completes only when the catalogue is in place; a failure
    // is reported as one, never as a silent success.
    const auto finish = [done](bool stored) {
        if (done) {
            done(stored);
        }
    };
    try {
        auto relative = catalogueFile_;
        // Leading separators are cut because joining with an absolute path would replace the base
        // folder in std::filesystem. "/data/a.json" becomes "data/a.json".
        relative.erase(0, relative.find_first_not_of("/\\"));
        PVA::Core::Utils::StreamingAssetHelper::ReadStreamingAsset(PVA::Core::Utils::StreamingAssets::Path() / relative,
                                                                   [this, alive = std::weak_ptr<int>(lifetime_), finish](const std::string& text) {
                                                                       // Tested before this is used: once lifetime_ has
                                                                       // gone, the callback neither touches the parser nor
                                                                       // calls done.
                                                                       if (alive.expired()) {
                                                                           return;
                                                                       }
                                                                       try {
                                                                           ParseAndStore(text);
                                                                       } catch (const std::exception& error) {
                                                                           MerrowinLab::Utils::AppLogger::PrintException(error);
                                                                           finish(false);
                                                                           return;
                                                                       }
                                                                       finish(true);
                                                                   });
    } catch (const std::exception& error) {
        MerrowinLab::Utils::AppLogger::PrintException(error);
        finish(false);
    }
}

// Throws on bad input. The distributor is reached only in the last three statements, so a failure
// before them leaves its data as it was.
void MacrotypeParser::ParseAndStore(const std::string& text)
{
    std::string problem;
    const json document = engine::JsonReader::Parse<json>(text, &problem);
    // The parser signals bad JSON with a discarded value, and problem holds the reason.
    if (document.is_discarded()) {
        Fail(problem);
    }
    if (!document.is_array()) {
        Fail("the text is not a list of macrotypes");
    }
    MacrotypeList macrotypes;
    for (const auto& each : document) {
        macrotypes.push_back(ReadMacrotype(each));
    }
    // The maps are only touched once the whole file has been read.
    for (const auto& macrotype : macrotypes) {
        macrotype->Initialize();
        for (auto& entry : macrotype->properties) {
            InitializeControlPropertyMacrotypeData(entry);
        }
        // Runs a second time because the entries have their types only now; the first call saw
        // them without.
        macrotype->Initialize();
        InitializeSlots(macrotype->children, nullptr, macrotype.get());
        // Read after Initialize, as ReadMacrotype does not fill ControlType itself. Versions 2 and
        // 5 of one type leave 5. The map is not cleared here, so parsing again can raise a version
        // but not lower it.
        auto& highest = (*controlTypeToHigestVersionDic_)[macrotype->ControlType];
        highest = std::max(highest, macrotype->GetUiVersion());
    }
    // A separate loop, since an override in the first macrotype may refer to a property of the
    // last.
    for (const auto& macrotype : macrotypes) {
        CopyOverrides(macrotype->children, macrotypes);
    }
    // Newest version first, with file order kept among equal versions. The list holds shared
    // pointers, so sorting does not move the macrotypes and the parent pointers set above stay
    // valid.
    std::stable_sort(macrotypes.begin(), macrotypes.end(),
                     [](const auto& a, const auto& b) { return a->GetUiVersion() > b->GetUiVersion(); });
    for (const auto& member : MerrowinLab::EnumTraits<PVA::Core::Models::ControlType>::Members) {
        // After the sort the first hit is the newest macrotype of the type, or the earliest in the
        // file among equals.
        const auto first = std::find_if(macrotypes.begin(), macrotypes.end(),
                                        [&](const auto& each) { return each->ControlType == member.Value; });
        // Older versions are not consulted: if version 3 has no menu and version 2 has one, no
        // menu is written for the type.
        if (first != macrotypes.end() && (*first)->contextMenu) {
            (*controlMenuListItemSequence_)[member.Value] = *(*first)->contextMenu;
        }
    }
    // Moves the list away, so the macrotypes can no longer be used from here on.
    distributor_.SetControlMacrotypeData(std::move(macrotypes));
    distributor_.SetControlMenuListItemSequence(controlMenuListItemSequence_);
    distributor_.SetControlTypeToVersionDic(controlTypeToHigestVersionDic_);
}

PropertyType MacrotypeParser::ParseSubInnerPropertyType(std::string_view name)
{
    // Counts from 0, so this is the third part of the name: "Aa.Bb.Cc" reads "Cc", and a name with
    // two parts gives None.
    return PartAt(name, 2);
}

} // namespace PVA::Network
