/*
 * Finds macrotype records and single property entries in the distributor's list and remembers hits
 * in two static maps, one per kind of key. A property lookup goes from the cache to the child
 * slots of the compound, if the key names one, and then to the list itself. The pointers handed
 * out lead into the shared records, not to copies, so a change made through one is seen by all
 * holders. After the list is replaced, old hits keep being served until the caches are cleared.
 */
#include "plugins/ControlMacrotypeDataFinder.h"

#include "plugins/ControlMacrotypeDataDistributor.h"

#include <unordered_map>

namespace PVA::Network {

using PVA::Core::Services::ControlPropertyMacrotypeData;
using PropertyEntry = std::shared_ptr<ControlPropertyMacrotypeData>;

namespace {

std::unordered_map<PropertyMacrotypeFindData, PropertyEntry>& ExistingResults()
{
    // Built on the first call, so lookups made during static initialisation find a ready map.
    static std::unordered_map<PropertyMacrotypeFindData, PropertyEntry> results;
    return results;
}

std::unordered_map<ControlMacrotypeFindData, std::shared_ptr<ControlMacrotype>>& ExistingResultsForControls()
{
    static std::unordered_map<ControlMacrotypeFindData, std::shared_ptr<ControlMacrotype>> results;
    return results;
}

const MacrotypeList& Macrotypes()
{
    static const MacrotypeList none;
    // The distributor may have no list yet; the empty one lets callers loop without a null check.
    const auto* list = ControlMacrotypeDataDistributor::Macrotypes();
    return list ? *list : none;
}

// Shares ownership of the macrotype that holds the entry, so a cached entry outlives a new parse.
PropertyEntry EntryOf(const std::shared_ptr<ControlMacrotype>& owner, ControlPropertyMacrotypeData& entry)
{
    // Aliasing constructor: the pointer aims at the entry but counts as a reference to the whole
    // macrotype.
    return PropertyEntry(owner, &entry);
}

bool SameTypes(const ControlPropertyMacrotypeData& entry, const PropertyMacrotypeFindData& key)
{
    return entry.PropertyType == key.PropertyType && entry.AttributeType == key.AttributeType && entry.ActionType == key.ActionType;
}

// Steps 3 and 4 of a property lookup, cached when found.
PropertyEntry FindOwnEntry(const PropertyMacrotypeFindData& key)
{
    const auto& version = key.Version.VersionString();
    // First pass: the control type and the version text must both match exactly, and then the
    // three types decide. The first hit in list order wins.
    for (const auto& macrotype : Macrotypes()) {
        if (macrotype->ControlType != key.ControlType || macrotype->UIVersionPVA != version) {
            continue;
        }
        for (auto& entry : macrotype->properties) {
            if (SameTypes(entry, key)) {
                return ExistingResults()[key] = EntryOf(macrotype, entry);
            }
        }
    }
    // Second pass: the control type no longer counts, so an entry of another type with the same
    // uid and version is accepted.
    for (const auto& macrotype : Macrotypes()) {
        if (macrotype->UIVersionPVA != version) {
            continue;
        }
        for (auto& entry : macrotype->properties) {
            if (entry.ControlParamUID == key.ControlParamUid) {
                return ExistingResults()[key] = EntryOf(macrotype, entry);
            }
        }
    }
    return nullptr;
}

PropertyEntry FindCachedOrOwn(const PropertyMacrotypeFindData& key)
{
    const auto cached = ExistingResults().find(key);
    return cached != ExistingResults().end() ? cached->second : FindOwnEntry(key);
}

// The slot at childIndex among the slots that pass the filter.
template <class Filter>
ControlMacrotypeStructureObject* NthSlot(std::vector<ControlMacrotypeStructureObject>& slots, std::int32_t childIndex, Filter filter)
{
    std::int32_t index = 0;
    for (auto& slot : slots) {
        if (filter(slot)) {
            // With childIndex 1 and slots of which the first and third pass, the third is
            // returned. A negative index matches nothing.
            if (index == childIndex) {
                return &slot;
            }
            ++index;
        }
    }
    return nullptr;
}

ControlPropertyMacrotypeData* OverrideFor(ControlMacrotypeStructureObject& slot, const std::string& controlParamUid)
{
    for (auto& entry : slot.overrideProperties) {
        if (entry.ControlParamUID == controlParamUid) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

std::shared_ptr<ControlMacrotype> ControlMacrotypeDataFinder::Find(const ControlMacrotypeFindData& key)
{
    auto& cache = ExistingResultsForControls();
    if (const auto cached = cache.find(key); cached != cache.end()) {
        return cached->second;
    }
    const auto& version = key.Version.VersionString();
    for (const auto& macrotype : Macrotypes()) {
        if (macrotype->ControlType != key.ControlType) {
            continue;
        }
        // The first fit wins, so the list must hold newer versions of a type before older ones.
        // With 12, 9, 5 and a key at 10, 12 is passed over and 9 is returned.
        if (macrotype->UIVersionPVA == version || macrotype->GetUiVersion() <= key.Version.VersionInt()) {
            return cache[key] = macrotype;
        }
    }
    return nullptr;
}

PropertyEntry ControlMacrotypeDataFinder::Find(const PropertyMacrotypeFindData& key)
{
    if (const auto cached = ExistingResults().find(key); cached != ExistingResults().end()) {
        return cached->second;
    }
    if (key.IsCompoundChild) {
        if (const auto compound = Find(key.CompoundParent)) {
            auto found = FindMacroDataInChildren(compound, key);
            // A compound result without a default value is not used; the lookup then goes on as
            // for a plain control.
            if (found && found->defaultValue.HasValue()) {
                return ExistingResults()[key] = std::move(found);
            }
        }
    }
    return FindOwnEntry(key);
}

PropertyEntry ControlMacrotypeDataFinder::FindMacroDataInChildren(const std::shared_ptr<ControlMacrotype>& compound,
                                                                  const PropertyMacrotypeFindData& key)
{
    auto own = key;
    own.IsCompoundChild = false;
    // The control's own entry decides which slots are searched below: additional properties when
    // there is none, overrides when there is one.
    auto result = FindCachedOrOwn(own);
    auto& slots = compound->children;
    if (!result) {
        // Here childIndex counts the slots of the key's control type.
        auto* slot = NthSlot(slots, key.childIndex, [&](const auto& each) { return each.ControlType == key.ControlType; });
        if (!slot) {
            return nullptr;
        }
        for (auto& entry : slot->additionalProperties) {
            if (entry.AttributeType == key.AttributeType && entry.PropertyType == key.PropertyType) {
                return EntryOf(compound, entry);
            }
        }
        return nullptr;
    }
    // Here childIndex counts just the slots that override this uid. If the first and third slots
    // do, index 1 means the third.
    auto* slot = NthSlot(slots, key.childIndex, [&](auto& each) { return OverrideFor(each, key.ControlParamUid) != nullptr; });
    if (slot) {
        return EntryOf(compound, *OverrideFor(*slot, key.ControlParamUid));
    }
    // One level deeper childIndex plays no part: the first override in slot order is taken.
    for (auto& outer : slots) {
        for (auto& nested : outer.children) {
            if (auto* entry = OverrideFor(nested, key.ControlParamUid)) {
                return EntryOf(compound, *entry);
            }
        }
    }
    return result;
}

void ControlMacrotypeDataFinder::ClearCaches()
{
    // Entries already handed out stay valid, since their pointers share ownership of the
    // macrotype.
    ExistingResults().clear();
    ExistingResultsForControls().clear();
}

} // namespace PVA::Network
