#pragma once

#include "foundation/controllers/Singleton.h"
#include "model/enums/ActionType.h"
#include "model/enums/AttributeType.h"
#include "model/enums/ControlGroup.h"
#include "model/enums/ControlType.h"
#include "model/enums/PropertyType.h"
#include "plugins/ControlMacrotype.h"
#include "plugins/ControlPropertyMacrotypeData.h"
#include "model/attributes/AttributeFactory.h"
#include "model/properties/PropertyFactory.h"
#include "network/models/NetworkEntityModel.h"
#include "plugins/MacrotypeParser.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace NetworkCore {
class GatewayParamItem;
class WidgetInfo;
} // namespace NetworkCore

namespace PVA::Core::Models {
class ControlModel;
class ControlPreset;
class IAttribute;
class IProperty;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Network {

class ControlMacrotypeDataDistributor;
class GatewayParamItemWrapper;

// The facade of the control macrotype catalogue: reading it, looking it up, and completing
// presets from it. Callers reach it through Instance() and treat "no instance" as "no data".
class ControlMacrotypeManager : public PVA::Core::Controllers::Singleton<ControlMacrotypeManager> {
public:
    // macrotypeFilePath names the catalogue file inside the streaming-assets folder.
    ControlMacrotypeManager(ControlMacrotypeDataDistributor& distributor, std::string macrotypeFilePath);

    // Starts reading the catalogue file; the new catalogue replaces the old one once read, and
    // done (when given) then learns whether it is in place.
    void ParseAndStoreControlMacrotypes(std::function<void(bool)> done = {});
    MacrotypeParser& Parser() { return macrotypeParser_; }

    // Control-parameter name grammar; unknown or empty parts give None.
    static PVA::Core::Models::PropertyType ParsePropertyType(std::string_view name);
    static PVA::Core::Models::PropertyType ParseSubPropertyType(std::string_view name);
    static PVA::Core::Models::AttributeType ParseAttributeType(std::string_view name);
    static PVA::Core::Models::ActionType ParseActionType(std::string_view name);

    std::optional<PVA::Core::Services::ControlPropertyMacrotypeData> GetPropertyData(const PVA::Core::Models::IAttribute& attribute) const;
    // With the attribute's control the caller holds (none for a widget's attribute).
    std::optional<PVA::Core::Services::ControlPropertyMacrotypeData> GetPropertyData(const PVA::Core::Models::IAttribute& attribute,
                                                                                    const PVA::Core::Models::ControlModel* control) const;
    std::optional<PVA::Core::Services::ControlPropertyMacrotypeData> GetPropertyData(const PVA::Core::Models::ControlModel* control,
                                                                                    const GatewayParamItemWrapper& gateway) const;
    std::optional<PVA::Core::Services::ControlPropertyMacrotypeData> GetPropertyData(
        const PVA::Core::Models::ControlPreset& preset, const GatewayParamItemWrapper& gateway) const;
    std::uint32_t GetControlHighestVersion(PVA::Core::Models::ControlType controlType) const;
    // None when no macrotype has that uid.
    PVA::Core::Models::ControlType GetControlTypeByMacrotypeUid(const std::string& macrotypeUid) const;
    std::shared_ptr<ControlMacrotype> GetWidgetMacrotype() const;
    // The control's own macrotype, else the highest version of its type (then remembered on it).
    std::shared_ptr<ControlMacrotype> GetWidgetMacrotype(PVA::Core::Models::ControlModel& control) const;
    // The highest version not above uiVersion, else the highest not above 20.
    std::shared_ptr<ControlMacrotype> FindMacrotype(PVA::Core::Models::ControlType controlType, std::uint32_t uiVersion) const;
    std::shared_ptr<ControlMacrotype> FindMacrotype(PVA::Core::Models::ControlType controlType, const std::string& version) const;
    // The uid of the highest version of the control's type; empty when the type has none.
    std::string GetControlMacrotypeUid(const PVA::Core::Models::ControlModel& control) const;
    // Empty when the attribute has no entry or the entry no uid.
    std::string GetControlParamUid(const PVA::Core::Models::ControlModel& control, const PVA::Core::Models::IAttribute& attribute) const;
    // Widget-property attribute, a control-param uid, or a control: no catalogue lookup.
    bool ContainsMacrotypeDataFor(const PVA::Core::Models::IAttribute* attribute) const;
    // The attribute's entry; for an action entry whose default is an app command, a copy whose
    // default is what the command reads (the shared catalogue entry is never changed).
    std::optional<PVA::Core::Services::ControlPropertyMacrotypeData> ReadControlMacroTypeData(
        const PVA::Core::Models::IAttribute& attribute) const;
    // The entry's default is an app command.
    static bool IsActionMacrotypeData(const std::optional<PVA::Core::Services::ControlPropertyMacrotypeData>& entry);
    // For "set_attribute_value_from", the current value text of the control's attribute with the
    // same control-param uid; any other text unchanged.
    std::string GetDefaultValueFromCmd(const PVA::Core::Models::IAttribute& attribute, const std::string& cmdValue) const;

    // The entry of a gateway of a control under parentControl (or of no control).
    std::optional<PVA::Core::Services::ControlPropertyMacrotypeData> GetMacrotype(
        const std::shared_ptr<PVA::Core::Models::ControlModel>& parentControl, const GatewayParamItemWrapper& gateway) const;
    // False for the widget-property pseudo uids.
    static bool CanBeRemoved(const GatewayParamItemWrapper& gateway);
    // Drops the local gateways that need not be saved: still at their default, or of a
    // non-editable attribute; never dirty, external or context-menu ones, nor an editable one
    // at its default whose desktop record (the widget's stored gateways) holds another value.
    void StripUneditedPropsFromControls_Gateway(const std::shared_ptr<PVA::Core::Models::ControlModel>& parentControl,
                                                std::vector<std::shared_ptr<GatewayParamItemWrapper>>& allGateways) const;
    // The version sent with a widget: the highest of its controls' macrotypes, but not above
    // its desktop record's; the default UI version without controls or record.
    std::string GenerateUiVersionForWidget(const PVA::Core::Models::IWidget& widget) const;
    // Marks the widget's General and Icon attributes that an external widget gateway drives.
    void InitializeWidgetPropertiesAttributeEditTypes(const PVA::Core::Models::IWidget& widget,
                                                      const std::vector<NetworkCore::GatewayParamItem>& gateways) const;

    std::vector<std::string> GetControlContextMenuListItems(PVA::Core::Models::ControlType controlType) const;
    std::int32_t GetContextMenuIndex(PVA::Core::Models::ControlType controlType, const std::string& contextMenuUid) const;
    std::string GetContextMenuByIndex(PVA::Core::Models::ControlType controlType, std::int32_t index) const;

    // The group the preset widget's name parses to, else the control type's default group.
    PVA::Core::Models::ControlGroup GetPresetControlGroup(const NetworkCore::WidgetInfo* widgetInfo,
                                                          PVA::Core::Models::ControlType controlType) const;
    // Completes the preset's properties from its macrotype (with the structure entry's overrides)
    // and sets IsParent, IsCompound and IgnoreChildProperties; nothing without a macrotype.
    void InitializePresetPropsFromMacrotype(PVA::Core::Models::ControlPreset& preset,
                                            const std::vector<PVA::Core::Services::ControlPropertyMacrotypeData>* overrides) const;

    // Completes a desktop entity record from its macrotype plus the slot's additional entries
    // (overrides replace defaults and editability by control-param uid). Attributes the record
    // has are kept; an empty ImageSource is reset to the default. Logs and leaves the record
    // without a macrotype.
    void InitializeNetworkEntityPropsFromMacrotype(NetworkEntityModel& model,
                                                   const std::vector<PVA::Core::Services::ControlPropertyMacrotypeData>* overrides,
                                                   const std::vector<PVA::Core::Services::ControlPropertyMacrotypeData>* additional) const;
    // The widget macrotype's properties as a desktop record, with the record's sorting order in
    // General; empty without a widget macrotype.
    std::vector<NetworkEntityModelProperty> GetWidgetPropsFromMacrotype(const NetworkCore::WidgetInfo* record) const;

    // Where the two operations below make their properties and attributes.
    struct ModelFactories {
        PVA::Core::Models::Property::CustomFactory& properties;
        PVA::Core::Models::Attribute::CustomFactory& attributes;
    };
    // Gives a MainPanel control the properties of its macrotype with their defaults; enabled, not
    // external and editable. Nothing for another type or without a macrotype.
    void InitializeMainPanelPropsFromMacrotype(const std::shared_ptr<PVA::Core::Models::ControlModel>& control,
                                               const ModelFactories& factories) const;
    // Gives the widget the widget macrotype's properties with their defaults, then a SortingOrder
    // attribute in the first General property holding the desktop record's order (0 without one).
    // Nothing without a widget macrotype.
    void InitializeWidgetPropsFromMacrotype(const std::shared_ptr<PVA::Core::Models::IWidget>& widget,
                                            const ModelFactories& factories) const;

private:
    ControlMacrotypeDataDistributor& distributor_;
    MacrotypeParser macrotypeParser_;
};

} // namespace PVA::Network
