/*
 * Turns a decoded entity record into a tree of presets that share one widget record and one layout
 * record. Build fills a node from its record, lets the macrotype manager complete its properties,
 * then recurses into the child records. Once the whole tree stands, the root starts a single pass
 * that writes the widget's gateway values into matching attributes of each node. Ownership runs
 * downwards through children_, while the parent and top links are weak, so whoever uses a tree
 * must hold its root.
 */
#include "model/presets/ControlPreset.h"

#include "foundation/account/UserAccountData.h"
#include "foundation/app/OrientationTools.h"
#include "foundation/logging/AppLogger.h"
#include "link/info/LayoutInfo.h"
#include "link/info/WidgetInfo.h"
#include "model/controls/ControlModelOrientationProperties.h"
#include "model/services/AttributeHelper.h"
#include "model/services/LegacyNetworkHelper.h"
#include "network/models/NetworkEntityModel.h"
#include "plugins/ControlMacrotypeDataDistributor.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/GatewayParamItemExtensions.h"
#include "plugins/GatewayParamItemWrapperFactory.h"
#include "plugins/UiVersionService.h"

#include <algorithm>

namespace PVA::Core::Models {

using MerrowinLab::Utils::AppLogger;
using PVA::Network::ControlMacrotypeManager;
using PVA::Network::ControlMacrotypeStructureObject;

namespace {

using States::ApplicationOrientation;

std::shared_ptr<ControlModelOrientationProperties> PlacementOf(const PVA::Network::NetworkEntityModel& record)
{
    // Read through a copy of the grid props: reading fills empty slots, and the record is the decoder's.
    PVA::Network::NetworkEntityModel grid;
    grid.ControlType = record.ControlType;
    grid.GridProps = record.GridProps;
    auto placement = std::make_shared<ControlModelOrientationProperties>(record.ControlType);
    // Both slots are filled now, because SyncOrientationPropertiesFromPropertyToPreset later picks
    // one of them without going back to the record.
    placement->L()->SetValuesFromProp(grid.GetGridProps(ApplicationOrientation::L).get());
    placement->P()->SetValuesFromProp(grid.GetGridProps(ApplicationOrientation::P).get());
    return placement;
}

// Without an account or a widget record the answer is no; a record without a uid is asked about
// with empty text.
bool CanEditWidget(const NetworkCore::WidgetInfo* widgetInfo)
{
    const auto* account = PVA::User::UserAccountData::Instance();
    return account && widgetInfo && account->Privileges.CanEditWidget(widgetInfo->UId().value_or(""));
}

// The first structure entry whose macrotype makes the given control type.
const ControlMacrotypeStructureObject* FindStructure(const std::vector<ControlMacrotypeStructureObject>& entries,
                                                     ControlType childType)
{
    // The result points into the given entries, so it must not outlive them. Two children of the
    // same control type both get the first matching entry.
    const auto* manager = ControlMacrotypeManager::Instance();
    if (!manager) {
        return nullptr;
    }
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) {
        return manager->GetControlTypeByMacrotypeUid(entry.macrotypeUid) == childType;
    });
    return it == entries.end() ? nullptr : &*it;
}

// Gateways left out of the fill; testing for them before the parameter lookup keeps them from
// being logged as unknown.
bool IsSkippedGateway(const PVA::Network::GatewayParamItemWrapper& gateway)
{
    const auto uid = gateway.ControlParamUid();
    return gateway.ControlParamName() == "Scroll.Enabled" || uid == "30387e25" || uid == "303ad143";
}

} // namespace

std::shared_ptr<ControlPreset> ControlPreset::Create(const PVA::Network::NetworkEntityModel& record,
                                                     std::shared_ptr<const NetworkCore::WidgetInfo> widgetInfo,
                                                     std::shared_ptr<const NetworkCore::LayoutInfo> layoutInfo)
{
    // The null top parent is what marks the root in Build and triggers the gateway pass there.
    return Build(record, widgetInfo, layoutInfo, nullptr, nullptr, nullptr);
}

std::shared_ptr<ControlPreset> ControlPreset::Build(const PVA::Network::NetworkEntityModel& record,
                                                    const std::shared_ptr<const NetworkCore::WidgetInfo>& widgetInfo,
                                                    const std::shared_ptr<const NetworkCore::LayoutInfo>& layoutInfo,
                                                    const std::shared_ptr<ControlPreset>& parent,
                                                    const std::shared_ptr<ControlPreset>& topParent,
                                                    const ControlMacrotypeStructureObject* structure)
{
    // The shared owner must exist before the links below are set: a root refers to itself, and
    // children receive this pointer as their parent. The private constructor rules out
    // make_shared.
    auto preset = std::shared_ptr<ControlPreset>(new ControlPreset());
    preset->parent_ = parent;
    preset->topParent_ = topParent ? topParent : preset;
    preset->legacyWidgetData_ = widgetInfo;
    preset->legacyLayoutData_ = layoutInfo;
    const NetworkCore::WidgetMetadataInfo* metadata =
        widgetInfo && !widgetInfo->Metadata().empty() ? &widgetInfo->Metadata().front() : nullptr;

    // A record without a uid gets a generated one. Gateway items are matched against this uid
    // later, so it has to be set before that pass.
    preset->presetUid_ = record.ControlUid.empty() ? Services::LegacyNetworkHelper::GetUId() : record.ControlUid;
    preset->presetUiVersion_ = record.PresetUidVersion;
    // The parent's version was settled before its children are built, so it travels down: a root
    // at 3 with a child and grandchild at 0 gives 3 for both.
    if (preset->presetUiVersion_ == 0 && parent) {
        preset->presetUiVersion_ = parent->presetUiVersion_;
    }
    preset->name_ = metadata ? metadata->Name().value_or("") : std::string();
    preset->description_ = metadata ? metadata->Description().value_or("") : std::string();
    preset->isInstantiatable_ = true;
    // Children receive the same widget record, so the editing right is the same across the tree.
    preset->isEditable_ = CanEditWidget(widgetInfo.get());
    preset->controlType_ = record.ControlType;
    preset->orientationProperties_ = PlacementOf(record);
    preset->position_ = record.Position;
    preset->innerSize_ = record.InnerSize;
    preset->outerSize_ = record.OuterSize;
    // The list stays null rather than empty when the record brings no properties, so readers of
    // properties_ must check for null.
    if (record.Properties && !record.Properties->empty()) {
        preset->properties_ = std::make_shared<PropertyList>();
        for (const auto& property : *record.Properties) {
            preset->properties_->emplace_back(property);
        }
    }

    // GetPresetUiVersion reads the top link, the control type and the own version, so this lookup
    // has to follow those assignments.
    const auto* distributor = PVA::Network::ControlMacrotypeDataDistributor::Instance();
    const auto macrotype = distributor ? distributor->GetControlMacrotype(preset->controlType_, preset->GetPresetUiVersion())
                                       : nullptr;
    const auto* manager = ControlMacrotypeManager::Instance();
    if (manager) {
        // A child described by a structure entry passes that entry's override properties along; a
        // root has no entry and passes null.
        manager->InitializePresetPropsFromMacrotype(*preset, structure ? &structure->overrideProperties : nullptr);
    }
    preset->previev_ = record.Parameters ? record.Parameters->PreviewImage : std::nullopt;
    preset->controlGroup_ = manager ? manager->GetPresetControlGroup(widgetInfo.get(), preset->controlType_) : ControlGroup::None;

    if (record.Children) {
        static const std::vector<ControlMacrotypeStructureObject> none;
        // The macrotype's own child entries win; the entry this preset was built from is the
        // fallback. With none in the macrotype and two in the entry, those two are searched.
        const auto& structureEntries = macrotype && !macrotype->children.empty() ? macrotype->children
                                       : structure                                ? structure->children
                                                                                  : none;
        // Children get a non-null top parent, so they skip the gateway pass below. They are
        // appended in record order.
        for (const auto& child : *record.Children) {
            preset->children_.push_back(Build(child, widgetInfo, layoutInfo, preset, preset->TopParent(),
                                              FindStructure(structureEntries, child.ControlType)));
        }
    }
    // The pass recurses by itself, so it runs once from the root after the last child exists;
    // starting it on each level would fill the lower nodes repeatedly.
    if (!topParent) {
        preset->InitializePropertiesFromGateways();
    }
    return preset;
}

// Handles the gateway items addressed to this preset's uid, then lets the children do the same
// with theirs. It only overwrites attributes already present, so the template and macrotype
// properties must be in place first.
void ControlPreset::InitializePropertiesFromGateways()
{
    const auto* manager = ControlMacrotypeManager::Instance();
    if (legacyWidgetData_ && manager) {
        for (const auto& item : legacyWidgetData_->GatewayParams()) {
            if (item.ControlUId().value_or("") != presetUid_) {
                continue;
            }
            const auto gateway = PVA::Network::GatewayParamItemWrapperFactory::Create(item);
            if (IsSkippedGateway(*gateway)) {
                continue;
            }
            const auto parameter = manager->GetPropertyData(*this, *gateway);
            if (!parameter) {
                AppLogger::PrintError("Cannot find control macrotype for gateway - " +
                                      PVA::Network::GatewayParamItemExtensions::ToDebugData(item));
                continue;
            }
            std::string value = gateway->Value();
            // For a tap on these two control types the gateway's value is dropped, and the
            // attribute receives the conversion of empty text instead.
            if ((controlType_ == ControlType::Checkbox || controlType_ == ControlType::Radiobutton) &&
                gateway->ActionType == ActionType::Tap) {
                value.clear();
            }
            // Tested after the lookup, so an unknown gateway is logged even for a preset without
            // properties.
            if (!properties_) {
                continue;
            }
            // Only the top level of the list is searched, not InnerProperties. A missing property
            // or attribute is passed over without a log line.
            const auto property = std::find_if(properties_->begin(), properties_->end(),
                                               [&](const auto& each) { return each.PropertyType == parameter->PropertyType; });
            if (property == properties_->end()) {
                continue;
            }
            // The action type is part of the key because one property can hold several Action
            // attributes. Attributes built from records carry None for other types, so they match
            // only a parameter whose action type is None.
            const auto attribute = std::find_if(property->Attributes.begin(), property->Attributes.end(), [&](const auto& each) {
                return each.AttributeType == parameter->AttributeType && each.ActionType == parameter->ActionType;
            });
            if (attribute != property->Attributes.end()) {
                // When two gateway items reach the same attribute, the later one in the widget's
                // list wins, with its value and its gateway uid.
                attribute->SetAttributeValueFromNetwork(parameter->AttributeType, parameter->ActionType, DynamicValue(value),
                                                        item.GatewayUId());
            }
        }
    }
    for (const auto& child : children_) {
        child->InitializePropertiesFromGateways();
    }
}

std::vector<std::shared_ptr<IControlModelPreset>> ControlPreset::GetChildren() const
{
    // A new vector over the same preset objects: changing the vector leaves this preset alone,
    // changing an element does not.
    return {children_.begin(), children_.end()};
}

bool ControlPreset::HasCloneableChildren() const
{
    for (const auto& child : children_) {
        if (!child->properties_) {
            continue;
        }
        for (const auto& property : *child->properties_) {
            if (property.PropertyType != PropertyType::General) {
                continue;
            }
            for (const auto& attribute : property.Attributes) {
                if (attribute.AttributeType == AttributeType::Cloneable) {
                    // The search ends here even on false: a first child with Cloneable false and a
                    // second with true gives false.
                    return Services::AttributeHelper::GetBooleanValue(attribute.AttributeValue);
                }
            }
        }
    }
    return false;
}

// The answer is not stored, so PresetUiVersion() can still return 0 after this has found a version
// elsewhere.
std::uint32_t ControlPreset::GetPresetUiVersion() const
{
    if (presetUiVersion_ != 0) {
        return presetUiVersion_;
    }
    // This asks the top preset directly, not the ones in between. If the top is gone, the
    // catalogue decides.
    const auto top = TopParent();
    if (top && top.get() != this && top->presetUiVersion_ != 0) {
        return top->presetUiVersion_;
    }
    // A catalogue that holds this type only at version 0 makes 0 the preset's real version; the
    // default UI version would name a version the exact property lookups never find.
    const auto* distributor = PVA::Network::ControlMacrotypeDataDistributor::Instance();
    if (const auto highest = distributor ? distributor->GetControlMacrotypeHiestVersion(controlType_) : nullptr) {
        return highest->GetUiVersion();
    }
    AppLogger::PrintError("ControlPreset.GetPresetUiVersion: No valid PresetUiVersion found for " + ToString());
    return PVA::Network::UiVersionService::UiVersion();
}

// Both values come from the widget record, so each preset built into one tree prints the same
// text.
std::string ControlPreset::ToString() const
{
    const auto uid = legacyWidgetData_ ? legacyWidgetData_->UId().value_or("") : std::string();
    const auto version = legacyWidgetData_ ? legacyWidgetData_->Version().value_or("") : std::string();
    return "PresetUid: " + uid + "; Version: " + version;
}

void ControlPreset::SyncOrientationPropertiesFromPropertyToPreset()
{
    // Uses the application's current orientation, not orientation_. The sizes are copied, so a
    // later orientation change needs another call.
    const auto& slot = PVA::GUI::OrientationTools::Current() == States::ApplicationOrientation::P ? orientationProperties_->P()
                                                                                                  : orientationProperties_->L();
    // A default slot leaves the present sizes and position untouched, including ones copied
    // earlier from the other slot.
    if (slot && !slot->IsDefault()) {
        outerSize_ = slot->OuterSize;
        innerSize_ = slot->InnerSize;
        position_ = slot->Position();
    }
    for (const auto& child : children_) {
        child->SyncOrientationPropertiesFromPropertyToPreset();
    }
}

std::shared_ptr<IControlModelPreset> ControlPreset::Clone() const
{
    return CloneTree();
}

std::shared_ptr<ControlPreset> ControlPreset::CloneTree() const
{
    // The member-wise copy shares the property list, so an attribute changed through the copy also
    // changes in the source, while SetProperties on the copy affects the copy alone.
    auto copy = std::shared_ptr<ControlPreset>(new ControlPreset(*this));
    // A top preset's copy is its own top: the copy must not depend on the source staying alive.
    if (TopParent().get() == this) {
        copy->topParent_ = copy;
    }
    // The copied vector still holds the source's children. The loop variable is a reference so
    // that each element is replaced in place; the source's own vector is not touched.
    for (auto& child : copy->children_) {
        child = child->CloneTree();
    }
    return copy;
}

std::shared_ptr<ControlPreset> ControlPreset::GetControlForGateway(const std::string& gatewayControlUid)
{
    if (presetUid_ == gatewayControlUid) {
        // Valid because the private constructor and the factories keep presets under a shared
        // pointer.
        return shared_from_this();
    }
    for (const auto& child : children_) {
        if (auto found = child->GetControlForGateway(gatewayControlUid)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace PVA::Core::Models
