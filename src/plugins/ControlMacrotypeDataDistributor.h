#pragma once

#include "foundation/controllers/Singleton.h"
#include "model/enums/ControlType.h"
#include "plugins/ControlContextMenuMacrodata.h"
#include "plugins/ControlMacrotype.h"
#include "plugins/ControlPropertyMacrotypeData.h"
#include "plugins/Version.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace NetworkCore {
class GatewayParamItem;
} // namespace NetworkCore

namespace PVA::Core::Models {
class ControlModel;
class ControlPreset;
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Network {

class GatewayParamItemWrapper;

using MacrotypeList = std::vector<std::shared_ptr<ControlMacrotype>>;
using ControlMenuMap = std::map<PVA::Core::Models::ControlType, ControlContextMenuMacrodata>;
using ControlVersionMap = std::map<PVA::Core::Models::ControlType, std::uint32_t>;

// Holds the parsed macrotype catalogue and answers lookups over it. The catalogue list is shared
// by every distributor (and the finder); before the first parse there is none.
class ControlMacrotypeDataDistributor : public PVA::Core::Controllers::Singleton<ControlMacrotypeDataDistributor> {
public:
    // Sorted by UI version, highest first; null before the first parse.
    static const MacrotypeList* Macrotypes();
    // Tests: forget the catalogue list (the finder's caches are separate).
    static void ResetMacrotypes();

    void SetControlMacrotypeData(MacrotypeList macrotypes);
    void SetControlMenuListItemSequence(std::shared_ptr<ControlMenuMap> menus);
    void SetControlTypeToVersionDic(std::shared_ptr<ControlVersionMap> versions);

    // The highest version of the type not above the one asked; null when none.
    std::shared_ptr<ControlMacrotype> GetControlMacrotype(PVA::Core::Models::ControlType controlType, std::uint32_t uiVersion) const;
    std::shared_ptr<ControlMacrotype> GetControlMacrotype(PVA::Core::Models::ControlType controlType, const std::string& version) const;
    std::shared_ptr<ControlMacrotype> GetControlMacrotype(PVA::Core::Models::ControlType controlType, const Version& version) const;
    std::shared_ptr<ControlMacrotype> GetControlMacrotypeHiestVersion(PVA::Core::Models::ControlType controlType) const;
    std::shared_ptr<ControlMacrotype> GetWidgetMacrotype() const;
    // The default UI version when the type was never parsed.
    std::uint32_t GetControlHighestVersion(PVA::Core::Models::ControlType controlType) const;
    PVA::Core::Models::ControlType GetControlTypeByMacrotypeUid(const std::string& uid) const;

    // None for a SortingOrder attribute.
    std::optional<PVA::Core::Services::ControlPropertyMacrotypeData> GetPropertyData(const PVA::Core::Models::IAttribute& attribute) const;
    // `control`: the attribute's control, which the caller holds (none for a widget's attribute),
    // sparing the walk up the model for each attribute of a layout's build.
    std::optional<PVA::Core::Services::ControlPropertyMacrotypeData> GetPropertyData(const PVA::Core::Models::IAttribute& attribute,
                                                                                    const PVA::Core::Models::ControlModel* control) const;
    std::optional<PVA::Core::Services::ControlPropertyMacrotypeData> GetPropertyData(const PVA::Core::Models::ControlModel* control,
                                                                                    const GatewayParamItemWrapper& gateway) const;
    std::optional<PVA::Core::Services::ControlPropertyMacrotypeData> GetPropertyData(const PVA::Core::Models::ControlPreset* preset,
                                                                                    const GatewayParamItemWrapper& gateway) const;
    // The widget macrotype's entry for the item's input control-param uid; none when there is no
    // such entry, and (with an error line) when there is no widget macrotype.
    std::optional<PVA::Core::Services::ControlPropertyMacrotypeData> GetWidgetMacrotypeProperty(
        const NetworkCore::GatewayParamItem& gatewayItem) const;

    // Context-menu item uids of a type; empty without a menu.
    std::vector<std::string> GetControlContextMenuListItems(PVA::Core::Models::ControlType controlType) const;
    // -1 when absent.
    std::int32_t GetContextMenuIndex(PVA::Core::Models::ControlType controlType, const std::string& contextMenuUid) const;
    // Throws std::invalid_argument "Can't find menu listItem for index - {0}".
    std::string GetContextMenuByIndex(PVA::Core::Models::ControlType controlType, std::int32_t index) const;

private:
    std::shared_ptr<ControlMenuMap> controlMenuListItemSequence_;
    std::shared_ptr<ControlVersionMap> controlTypeToHigestVersionDic_;
};

} // namespace PVA::Network
