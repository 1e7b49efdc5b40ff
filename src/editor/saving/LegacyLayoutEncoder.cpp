/*
 * Turns a widget, or a control kept as a preset, into compact JSON for its structure and a list of
 * gateways that travels beside it. Both paths walk the control tree through ParseModel, which
 * returns one record per kept control and appends that control's local gateways to a list shared
 * by the whole walk. Encode seeds that list with the new external gateways before the walk, then
 * strips and filters it, and only then fills the layout record. EncodePreset uses the caller's
 * list and leaves the result in it. The walk also writes to the live model: compounds tidy
 * themselves and orientation data is refreshed.
 */
#include "editor/saving/LegacyLayoutEncoder.h"
#include "editor/controllers/GridController.h"
#include "editor/saving/IAssetArchiveSource.h"

#include "foundation/logging/AppLogger.h"
#include "foundation/states/StateManager.h"
#include "link/info/LayoutInfo.h"
#include "link/info/WidgetInfo.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/contracts/IHasDynamicChildren.h"
#include "model/controls/ControlFilter.h"
#include "model/controls/ControlModel.h"
#include "model/controls/ControlModelOrientationProperties.h"
#include "model/controls/kinds/RadioButtonGroupModel.h"
#include "model/controls/kinds/ToggleBarModel.h"
#include "model/enums/EntityLifetimeState.h"
#include "network/LayoutEncodeException.h"
#include "network/NetworkControlParametersSystem.h"
#include "network/converters/SmallJsonConverter.h"
#include "plugins/AttributeGatewayConverter.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperExtensions.h"
#include "plugins/GatewayParamItemWrapperFixer.h"
#include "plugins/GatewayParamValidator.h"
#include "plugins/openonpc/OpenOnPcValueCheck.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace PVA::Core::Controllers {

namespace {

using MerrowinLab::Utils::AppLogger;
using Network::GatewayParamItemWrapper;
using GatewayList = Network::ILegacyLayoutEncoder::GatewayList;

std::string GatewayUid(const GatewayParamItemWrapper& gateway) { return gateway.GatewayItem().GatewayUId().value_or(""); }

// Equal gateway uids count as one; an empty uid equals none, so it always stays.
void Deduplicate(GatewayList& gateways)
{
    // The set is captured by reference so that it stays one set even if the algorithm copies the
    // predicate. Uids A, "", A, "" leave A, "", "": the first A is kept.
    std::set<std::string> seen;
    std::erase_if(gateways, [&seen](const auto& gateway) {
        const auto uid = GatewayUid(*gateway);
        return !uid.empty() && !seen.insert(uid).second;
    });
}

// Gives 0 unless the whole text is a number that fits 32 bits: "12" gives 12, while "", "12a" and
// "4294967296" give 0.
std::uint32_t ParseUiVersion(const std::string& text)
{
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// An output gateway is judged by its I-side value, any other by its O-side value. Only presence
// counts: a value that is there but blank is still a value.
bool HasNoValue(const GatewayParamItemWrapper& gateway)
{
    const auto& item = gateway.GatewayItem();
    return !(gateway.IsOutputDirection() ? item.IParamValue() : item.OParamValue()).has_value();
}

// A Button's action or a long tap that carries no value has nothing for the desktop to store.
void DropEmptyActions(const Core::Models::IWidget& widget, GatewayList& gateways)
{
    std::erase_if(gateways, [&widget](const auto& gateway) {
        if (!HasNoValue(*gateway)) {
            return false;
        }
        // A long tap without a value goes whatever control it belongs to; the control type matters
        // only for the Action attribute below.
        if (gateway->ActionType == Core::Models::ActionType::LongTap) {
            return true;
        }
        if (gateway->AttributeType != Core::Models::AttributeType::Action) {
            return false;
        }
        // The gateway knows its control by uid only, so the type has to be looked up in the
        // widget. If no control has that uid, the gateway is kept.
        const auto controlUid = gateway->GatewayItem().ControlUId().value_or("");
        for (const auto& control : widget.GetAllControls()) {
            if (control && control->Uid() == controlUid) {
                return control->GetControlType() == Core::Models::ControlType::Button;
            }
        }
        return false;
    });
}

// True only when widget, control and parameter are all known and equal. Two gateways that both
// lack a control uid therefore do not match, and neither is taken for a repeat of the other.
bool SameTarget(const GatewayParamItemWrapper& a, const GatewayParamItemWrapper& b)
{
    const auto& x = a.GatewayItem();
    const auto& y = b.GatewayItem();
    return x.WidgetUId() && x.ControlUId() && !a.ControlParamUid().empty() && x.WidgetUId() == y.WidgetUId() && x.ControlUId() == y.ControlUId()
           && a.ControlParamUid() == b.ControlParamUid();
}

} // namespace

// Appends the gateways made from the attributes of the properties and of their direct
// sub-properties; deeper levels are not visited. The list may already hold entries, and those win
// over what is found here.
void LegacyLayoutEncoder::CollectLocalGateways(const std::vector<std::shared_ptr<Models::IProperty>>& properties, GatewayList& local,
                                               bool preset) const
{
    const auto add = [&](const std::vector<std::shared_ptr<Models::IAttribute>>& attributes) {
        for (const auto& attribute : attributes) {
            if (!attribute) {
                continue;
            }
            const auto gateway =
                preset ? c_.localGateways.CreteOrUpdateLocalPresetGateway(*attribute) : c_.localGateways.CreteOrUpdateLocalGateway(*attribute);
            if (!gateway) {
                continue;
            }
            // The first gateway for a target stays. Encode puts the external gateways in the list
            // beforehand, so a local gateway for the same widget, control and parameter is not
            // added next to them.
            if (std::none_of(local.begin(), local.end(), [&](const auto& kept) { return SameTarget(*kept, *gateway); })) {
                local.push_back(gateway);
            }
        }
    };
    for (const auto& property : properties) {
        if (!property) {
            continue;
        }
        add(property->GetAttributes());
        for (const auto& sub : property->GetSubProperties()) {
            if (sub) {
                add(sub->GetAttributes());
            }
        }
    }
}

// Builds the record of one control and, by recursion, of its children. Nothing is returned for a
// slave or temporary control, and since that test comes first, its whole subtree and the subtree's
// gateways are left out too.
std::optional<Network::NetworkEntityModel> LegacyLayoutEncoder::ParseModel(const Models::ControlModel& control, GatewayList& local, bool preset) const
{
    if (control.ControlRole() == Control::Dynamic::ControlRole::Slave || control.EntityLifetimeState() == Models::EntityLifetimeState::Temporary) {
        return std::nullopt;
    }
    Network::NetworkEntityModel record;
    // The compounds that tidy themselves before they are written.
    auto* editable = const_cast<Models::ControlModel*>(&control);
    // This changes the live control behind the const reference, and has to come before the
    // children and sizes are read, so that the record shows the tidied state.
    if (auto* bar = dynamic_cast<Models::ToggleBarModel*>(editable)) {
        bar->PrepareForSaveInPVW();
    } else if (auto* group = dynamic_cast<Models::RadioButtonGroupModel*>(editable)) {
        group->PrepareForSaveInPVW();
    }
    record.ControlUid = control.Uid();
    record.EntityType = control.GetEntityType();
    std::vector<Network::NetworkEntityModel> children;
    // Children made from data at run time are not part of the widget's structure.
    if (!dynamic_cast<const Models::IHasDynamicChildren*>(&control)) {
        // A child that returns nothing leaves no gap in the list. Gateways of the children reach
        // the shared list before those of this control, which are collected at the end.
        for (const auto& child : control.Children()) {
            if (auto written = child ? ParseModel(*child, local, preset) : std::nullopt) {
                children.push_back(std::move(*written));
            }
        }
    }
    record.Children = std::move(children);
    record.CellSize = control.CellSize().Value();
    record.Position = control.Position().Value();
    if (const auto& orientation = control.OrientationProperties()) {
        // The live placement is what the user sees: it becomes the current orientation's entry.
        const auto current = StateManager::Container() ? StateManager::GetAppOrientation() : std::nullopt;
        // Without a state container or a known orientation, the live placement is stored as L. The
        // entry for the other orientation is sent along as it stands.
        orientation->CopyFrom(control, current.value_or(States::ApplicationOrientation::L));
        record.GridProps = std::vector<std::shared_ptr<Models::ControlPositionData>>{orientation->L(), orientation->P()};
    }
    record.ControlType = control.GetControlType();
    record.IsParent = control.CanHaveChildren();
    record.MacrotypeUid = control.CreatedFromMacrotype ? control.CreatedFromMacrotype->Uid : std::string();
    // Runs after size, position and orientation entries are set, because it is handed the record
    // to adjust. shared_from_this needs a control owned by a shared_ptr; one on the stack would
    // make it throw.
    if (c_.grid) {
        c_.grid->PrepareLayoutGridForNetwork(
            std::static_pointer_cast<Models::ControlModel>(std::const_pointer_cast<Models::IEntityModel>(control.shared_from_this())), record);
    }
    if (const auto& filter = control.Filter()) {
        // A filter without a target panel or control is written with that uid absent, not with an
        // empty text.
        const auto uidOf = [](const std::shared_ptr<Models::ControlModel>& target) {
            return target ? std::optional<std::string>(target->Uid()) : std::nullopt;
        };
        Network::NetworkEntityModelFilter parameters;
        parameters.Mode = filter->Mode;
        parameters.Type = filter->FilterType;
        parameters.TargetPanel = uidOf(filter->TargetPanel());
        parameters.TargetControl = uidOf(filter->TargetControl());
        record.Parameters = std::move(parameters);
    }
    CollectLocalGateways(control.Properties(), local, preset);
    return record;
}

// Only the root record gets the default filter when it has none; nested records keep their
// parameters absent.
std::optional<Network::NetworkEntityModel> LegacyLayoutEncoder::ParsePresetModel(const Models::ControlModel& control, GatewayList& local) const
{
    auto record = ParseModel(control, local, true);
    if (record && !record->Parameters) {
        // A default filter is never written to the JSON.
        record->Parameters = Network::NetworkEntityModelFilter();
    }
    return record;
}

// The list is both input and output: local gateways of the tree are appended, then unedited ones
// are stripped. The caller must send the list as it is after this call, not a copy taken before.
std::string LegacyLayoutEncoder::EncodePreset(const Models::ControlModel& control, GatewayList& gateways, const GatewayList&)
{
    const auto record = ParsePresetModel(control, gateways);
    // The root itself was a slave or temporary control, so there is no structure to write.
    if (!record) {
        throw Network::LayoutEncodeException("The control " + control.Uid() + " cannot be kept as a preset");
    }
    c_.catalogue.StripUneditedPropsFromControls_Gateway(
        std::static_pointer_cast<Models::ControlModel>(std::const_pointer_cast<Models::IEntityModel>(control.shared_from_this())), gateways);
    return Network::SmallJsonConverter::ConvertToSmallJson(*record);
}

// Controls come first and the widget's own properties last, so on an equal target the control's
// gateway is the one kept.
Network::NetworkWidgetModel LegacyLayoutEncoder::ConvertWidgetToNetwork_Gateways(const Models::IWidget& widget, GatewayList& local) const
{
    Network::NetworkWidgetModel model;
    model.UiVersion = c_.catalogue.GenerateUiVersionForWidget(widget);
    for (const auto& control : widget.Children()) {
        if (auto written = control ? ParseModel(*control, local, false) : std::nullopt) {
            model.Children.push_back(std::move(*written));
        }
    }
    CollectLocalGateways(widget.Properties(), local, false);
    return model;
}

// The order of the steps matters: external gateways are fixed first, the walk adds local ones,
// stripping and filtering follow, and the record is filled from what is left. Throws when the
// widget belongs to no layout.
NetworkCore::LayoutInfo LegacyLayoutEncoder::Encode(const Models::IWidget& widget, GatewayList gateways, const GatewayList& gatewaysForDeletion)
{
    for (const auto& gateway : gateways) {
        AppLogger::Print("[Enter Encode Save Gateway gateways] " + gateway->ToString());
    }
    auto& editable = const_cast<Models::IWidget&>(widget);
    GatewayList fixed;
    for (const auto& gateway : gateways) {
        // Only links that are new, not temporary, and either external or for the context menu are
        // taken over. The rest of the incoming list is logged but not sent from here.
        if ((c_.validator.IsExternal(gateway.get()) || Network::GatewayParamItemWrapperExtensions::IsGatewayForContextMenu(gateway.get()))
            && c_.validator.IsNew(*gateway) && gateway->EntityLifetimeState() != Models::EntityLifetimeState::Temporary) {
            fixed.push_back(c_.fixer.FixTmpGatewayBeforeSave(gateway, editable));
        }
    }
    auto record = ConvertWidgetToNetwork_Gateways(widget, fixed);
    // A copy, because the callback may change the deletions and the caller's list is const. The
    // clean-up of deletions runs after it, so entries it adds are checked as well.
    GatewayList deletions = gatewaysForDeletion;
    if (c_.stripWidgetProperties) {
        c_.stripWidgetProperties(widget, fixed, deletions);
    }
    if (const auto panel = widget.GetMainPanel()) {
        c_.catalogue.StripUneditedPropsFromControls_Gateway(panel, fixed);
    }
    // A gateway the desktop never stored (no uid yet, or a temporary one) has nothing to delete.
    std::erase_if(deletions, [](const auto& gateway) {
        // Drops null entries too. Of the uids "", "tmp42" and "7f", only "7f" remains; "tmp"
        // counts anywhere in the uid.
        const auto uid = gateway ? gateway->GatewayItem().GatewayUId().value_or("") : std::string();
        return uid.empty() || uid.find("tmp") != std::string::npos;
    });
    // Must come before the duplicates are removed. Otherwise an action without a value could push
    // out a later gateway with the same uid that has one, and then be dropped itself, losing both.
    DropEmptyActions(widget, fixed);
    Deduplicate(fixed);
    if (c_.openOnPc) {
        std::erase_if(fixed, [this](const auto& gateway) { return !c_.openOnPc->Accepts(gateway->GatewayItem()); });
    }

    const std::string json = Network::SmallJsonConverter::ConvertToSmallJson(record);
    const auto& legacy = widget.LegacyData();
    const auto layout = widget.GetLayout();
    const auto& screen = layout ? layout->LegacyData() : nullptr;
    if (!layout) {
        throw Network::LayoutEncodeException("The widget " + widget.Uid() + " belongs to no layout");
    }
    const std::uint32_t uiVersion = ParseUiVersion(record.UiVersion);
    // A pinned layout uid, when not empty, replaces the uid of the widget's own layout in the
    // record.
    const std::string pinned = widget.PinnedLayoutUid() ? widget.PinnedLayoutUid()->Value() : std::string();
    // The wire requires every text: a layout made on the device has none of its own yet.
    const auto text = [](const NetworkCore::InfoText& value) { return NetworkCore::InfoText(value.value_or("")); };
    const NetworkCore::InfoText none = std::string();
    NetworkCore::LayoutInfo info(uiVersion, screen ? text(screen->PassportUId()) : none, screen ? text(screen->PassportHash()) : none,
        !pinned.empty() ? pinned : layout->Uid(), screen ? text(screen->Name()) : none, screen ? text(screen->Description()) : none,
        screen ? screen->LayoutType() : Pavox::Network::Proto::TcpMessage::LayoutApplication, {}, std::string(), std::string());

    auto* archives = IAssetArchiveSource::Instance();
    const auto asset = archives ? archives->GetAsset(widget) : std::nullopt;
    if (asset) {
        // A refused archive (no hash, no content, a duplicate) is still named by the widget record.
        info.AddAsset(*asset);
    }
    // Three cases: no archive leaves the name absent, an archive without a hash sends its name,
    // and an archive with a hash sends an empty name, as the hash beside it identifies it.
    const NetworkCore::InfoText assetName = !asset ? NetworkCore::InfoText() : asset->hash().empty() ? NetworkCore::InfoText(asset->name()) : std::string();
    // Only the first metadata entry serves as the template. Its uid, name, hash and description
    // are carried over while the JSON is replaced by the new one; without an entry these are empty
    // and the widget is editable.
    const NetworkCore::WidgetMetadataInfo* templ = legacy && !legacy->Metadata().empty() ? &legacy->Metadata().front() : nullptr;
    NetworkCore::WidgetInfo widgetInfo(legacy ? legacy->UIVersionPVA() : uiVersion, widget.Uid(), widget.Name(),
        legacy ? text(legacy->Version()) : std::string(), widget.Description(), assetName, asset ? asset->hash() : std::string(), widget.SortingOrder(), pinned,
        legacy ? legacy->Permissions() : std::vector<std::string>{}, legacy ? text(legacy->VersionUpdated()) : std::string());
    widgetInfo.AddMetadata(NetworkCore::WidgetMetadataInfo(templ ? text(templ->UId()) : std::string(), templ ? text(templ->Name()) : std::string(),
        templ ? templ->IsEditable() : true, templ ? text(templ->Hash()) : std::string(), json, templ ? text(templ->Description()) : std::string()));
    // Deletions and saves share one list in the widget record, deletions first.
    for (const auto& gateway : deletions) {
        widgetInfo.AddGatewayParam(gateway->GatewayItem());
        AppLogger::Print("[Delete Gateway] " + gateway->ToString());
    }
    for (const auto& gateway : fixed) {
        widgetInfo.AddGatewayParam(gateway->GatewayItem());
    }
    // Sorted by control and parameter name for the log only. The copy keeps the order of the
    // gateways already added to the record.
    GatewayList logged = fixed;
    std::stable_sort(logged.begin(), logged.end(), [](const auto& a, const auto& b) {
        const auto& x = a->GatewayItem();
        const auto& y = b->GatewayItem();
        return std::pair(x.ControlUId().value_or(""), x.IParamName().value_or("")) < std::pair(y.ControlUId().value_or(""), y.IParamName().value_or(""));
    });
    for (const auto& gateway : logged) {
        AppLogger::Print("[Save Gateway] " + gateway->ToString());
    }
    if (const auto* items = c_.controlParams ? c_.controlParams->TryGetControlParamItemsForThisWidget(widget.Uid()) : nullptr) {
        for (const auto& item : *items) {
            widgetInfo.AddControlParam(item);
        }
    }
    // The widget record is moved away here, so anything to be added to it has to be added above.
    info.AddWidget(std::move(widgetInfo));
    return info;
}

} // namespace PVA::Core::Controllers
