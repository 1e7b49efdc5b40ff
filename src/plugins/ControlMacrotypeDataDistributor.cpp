/*
 * Stores the parsed macrotype catalogue and answers queries over it. The macrotype list sits in
 * one static pointer used by every instance, while the menu and highest-version maps belong to the
 * distributor they were set on. Macrotype lookups by type and version, and property lookups for
 * attributes and gateways, are packed into find data and passed to ControlMacrotypeDataFinder.
 * Uid, widget-property and menu queries search the data themselves and mostly answer with a
 * fallback value when nothing matches.
 */
#include "plugins/ControlMacrotypeDataDistributor.h"

#include "foundation/logging/AppLogger.h"
#include "foundation/utils/ArrayExtend.h"
#include "model/contracts/IAttribute.h"
#include "plugins/ControlMacrotypeDataFinder.h"
#include "plugins/GatewayParamItemExtensions.h"
#include "plugins/PropertyMacrotypeFindData.h"
#include "plugins/UiVersionService.h"

#include <algorithm>
#include <stdexcept>

namespace PVA::Network {

using PVA::Core::Models::ControlType;
using PVA::Core::Services::ControlPropertyMacrotypeData;
using PropertyData = std::optional<ControlPropertyMacrotypeData>;

namespace {

// The function-local static is created on first use, so callers do not depend on static
// initialisation order. A null pointer means no catalogue was set, which is distinct from an empty
// list.
std::unique_ptr<MacrotypeList>& SharedMacrotypes()
{
    static std::unique_ptr<MacrotypeList> macrotypes;
    return macrotypes;
}

// Hands out a copy, so a caller can change its result without touching the shared catalogue entry;
// a null entry becomes nullopt.
PropertyData Copy(const std::shared_ptr<ControlPropertyMacrotypeData>& entry)
{
    return entry ? PropertyData(*entry) : std::nullopt;
}

} // namespace

const MacrotypeList* ControlMacrotypeDataDistributor::Macrotypes()
{
    // The pointer does not own the list and dangles once the catalogue is set again or reset, so
    // it should not be kept across either call.
    return SharedMacrotypes().get();
}

void ControlMacrotypeDataDistributor::ResetMacrotypes()
{
    SharedMacrotypes().reset();
}

void ControlMacrotypeDataDistributor::SetControlMacrotypeData(MacrotypeList macrotypes)
{
    // The list is stored in the order given; the caller must have sorted it. The old list is
    // destroyed, but macrotypes still held through a shared_ptr live on.
    SharedMacrotypes() = std::make_unique<MacrotypeList>(std::move(macrotypes));
}

void ControlMacrotypeDataDistributor::SetControlMenuListItemSequence(std::shared_ptr<ControlMenuMap> menus)
{
    // The map is shared, not copied, so later changes made through the caller's pointer show up in
    // the menu lookups.
    controlMenuListItemSequence_ = std::move(menus);
}

void ControlMacrotypeDataDistributor::SetControlTypeToVersionDic(std::shared_ptr<ControlVersionMap> versions)
{
    controlTypeToHigestVersionDic_ = std::move(versions);
}

std::shared_ptr<ControlMacrotype> ControlMacrotypeDataDistributor::GetControlMacrotype(ControlType controlType, std::uint32_t uiVersion) const
{
    // The explicit Version selects the overload that does the search; passing the plain number
    // would call this same method again without end.
    return GetControlMacrotype(controlType, Version(uiVersion));
}

std::shared_ptr<ControlMacrotype> ControlMacrotypeDataDistributor::GetControlMacrotype(ControlType controlType,
                                                                                       const std::string& version) const
{
    return GetControlMacrotype(controlType, Version(version));
}

std::shared_ptr<ControlMacrotype> ControlMacrotypeDataDistributor::GetControlMacrotype(ControlType controlType, const Version& version) const
{
    return ControlMacrotypeDataFinder::Find(ControlMacrotypeFindData(controlType, version));
}

std::shared_ptr<ControlMacrotype> ControlMacrotypeDataDistributor::GetControlMacrotypeHiestVersion(ControlType controlType) const
{
    // The version is a ceiling, not an exact match: for a type with versions 3 and 7 this gives 7.
    // A version above 20 would be passed over.
    return GetControlMacrotype(controlType, Version("20"));
}

std::shared_ptr<ControlMacrotype> ControlMacrotypeDataDistributor::GetWidgetMacrotype() const
{
    return GetControlMacrotype(ControlType::Widget, Version("9"));
}

std::uint32_t ControlMacrotypeDataDistributor::GetControlHighestVersion(ControlType controlType) const
{
    if (controlTypeToHigestVersionDic_) {
        if (const auto it = controlTypeToHigestVersionDic_->find(controlType); it != controlTypeToHigestVersionDic_->end()) {
            return it->second;
        }
    }
    // Reached both when no map was set and when the map lacks the type.
    return UiVersionService::UiVersion();
}

ControlType ControlMacrotypeDataDistributor::GetControlTypeByMacrotypeUid(const std::string& uid) const
{
    const auto* macrotypes = Macrotypes();
    // An empty uid is turned away first, so it cannot match a macrotype whose own Uid is empty.
    if (!macrotypes || uid.empty()) {
        return ControlType::None;
    }
    // The first match wins, which in a list sorted highest version first is the newest one with
    // that uid. Entries are dereferenced unchecked, so the list must hold no null pointers.
    const auto it = std::find_if(macrotypes->begin(), macrotypes->end(), [&](const auto& each) { return each->Uid == uid; });
    return it == macrotypes->end() ? ControlType::None : (*it)->ControlType;
}

PropertyData ControlMacrotypeDataDistributor::GetPropertyData(const PVA::Core::Models::IAttribute& attribute) const
{
    return GetPropertyData(attribute, attribute.Control().get());
}

PropertyData ControlMacrotypeDataDistributor::GetPropertyData(const PVA::Core::Models::IAttribute& attribute,
                                                             const PVA::Core::Models::ControlModel* control) const
{
    // Tested before any find data is built, so the finder is never asked about a sorting order.
    if (attribute.GetAttributeType() == PVA::Core::Models::AttributeType::SortingOrder) {
        return std::nullopt;
    }
    return Copy(ControlMacrotypeDataFinder::Find(PropertyMacrotypeFindData::FromAttribute(attribute, control)));
}

PropertyData ControlMacrotypeDataDistributor::GetPropertyData(const PVA::Core::Models::ControlModel* control,
                                                             const GatewayParamItemWrapper& gateway) const
{
    return Copy(ControlMacrotypeDataFinder::Find(PropertyMacrotypeFindData::FromGateway(gateway, control)));
}

PropertyData ControlMacrotypeDataDistributor::GetPropertyData(const PVA::Core::Models::ControlPreset* preset,
                                                             const GatewayParamItemWrapper& gateway) const
{
    return Copy(ControlMacrotypeDataFinder::Find(PropertyMacrotypeFindData::FromGateway(gateway, preset)));
}

PropertyData ControlMacrotypeDataDistributor::GetWidgetMacrotypeProperty(const NetworkCore::GatewayParamItem& gatewayItem) const
{
    const auto widget = GetWidgetMacrotype();
    if (!widget) {
        MerrowinLab::Utils::AppLogger::PrintError("Macrotype property not found for widget: " +
                                                  GatewayParamItemExtensions::ToDebugData(gatewayItem));
        return std::nullopt;
    }
    // A missing input uid is searched for as an empty string, so it can match only an entry whose
    // ControlParamUID is empty.
    const auto uid = gatewayItem.IControlParamUId().value_or("");
    const auto it = std::find_if(widget->properties.begin(), widget->properties.end(),
                                 [&](const auto& entry) { return entry.ControlParamUID == uid; });
    // The entry is copied out of the macrotype, so the result stays valid after the local widget
    // pointer is released.
    return it == widget->properties.end() ? std::nullopt : PropertyData(*it);
}

std::vector<std::string> ControlMacrotypeDataDistributor::GetControlContextMenuListItems(ControlType controlType) const
{
    if (controlMenuListItemSequence_) {
        if (const auto it = controlMenuListItemSequence_->find(controlType); it != controlMenuListItemSequence_->end()) {
            // Returns a copy of the list; changing it does not alter the menu order held here.
            return it->second.listItems;
        }
    }
    return {};
}

std::int32_t ControlMacrotypeDataDistributor::GetContextMenuIndex(ControlType controlType, const std::string& contextMenuUid) const
{
    if (controlMenuListItemSequence_) {
        if (const auto it = controlMenuListItemSequence_->find(controlType); it != controlMenuListItemSequence_->end()) {
            // The result is a position from 0 in menu order: with items "a", "b" and "c", "c"
            // gives 2.
            return MerrowinLab::ArrayExtend::IndexOf(it->second.listItems, contextMenuUid);
        }
    }
    return -1;
}

std::string ControlMacrotypeDataDistributor::GetContextMenuByIndex(ControlType controlType, std::int32_t index) const
{
    if (controlMenuListItemSequence_ && index >= 0) {
        if (const auto it = controlMenuListItemSequence_->find(controlType); it != controlMenuListItemSequence_->end()) {
            // With three items, indexes 0 to 2 are answered. An index of 3, a negative one, a type
            // without a menu and an unset map all fall through to the throw, so a -1 from
            // GetContextMenuIndex must be checked before it is passed in.
            if (static_cast<std::size_t>(index) < it->second.listItems.size()) {
                return it->second.listItems[static_cast<std::size_t>(index)];
            }
        }
    }
    throw std::invalid_argument("Can't find menu listItem for index - " + std::to_string(index));
}

} // namespace PVA::Network
