#include "plugins/GatewayParamItemWrapper.h"

#include "foundation/logging/AppLogger.h"
#include "foundation/utils/EnumUtils.h"
#include "foundation/utils/NotImplementedException.h"
#include "foundation/utils/RuntimeHelper.h"
#include "foundation/utils/EnumText.h"
#include "model/services/AttributeHelper.h"
#include "plugins/GatewayParamItemExtensions.h"
#include "plugins/GatewayParamItemWrapperExtensions.h"

#include <vector>

namespace PVA::Network {

namespace {

// Turns an absent text into an empty one. The result is a reference either to the record's own
// text or to a static string, so it must not outlive the record; the accessors below return
// copies.
const std::string& Text(const NetworkCore::InfoText& value)
{
    static const std::string empty;
    return value ? *value : empty;
}

// An absent code is not a dummy, which lets GetContextMenuType tell "no code" apart from "DMY".
bool IsDummy(const NetworkCore::InfoText& code)
{
    return code && *code == "DMY";
}

// A text with n dots gives n + 1 parts, empty ones included: "4.17" gives "4" and "17", "4." gives
// "4" and "", and an empty text gives one empty part. The result therefore has at least one
// element.
std::vector<std::string> SplitAtDots(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (auto dot = text.find('.'); dot != std::string::npos; dot = text.find('.', start)) {
        parts.push_back(text.substr(start, dot - start));
        start = dot + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace

GatewayParamItemWrapper::GatewayParamItemWrapper(std::shared_ptr<NetworkCore::GatewayParamItem> item) : item_(std::move(item))
{
    // The parse reads the direction through the record, so it is skipped when the wrapper is made
    // without one.
    if (item_) {
        TryLegacyPropertyParse();
        isEnabled_ = false;
    }
}

GatewayParamItemWrapper::GatewayParamItemWrapper(const NetworkCore::GatewayParamItem& item)
    : GatewayParamItemWrapper(std::make_shared<NetworkCore::GatewayParamItem>(item))
{
}

// One instance serves all callers, so a change made through the returned pointer is seen by each
// of them.
const std::shared_ptr<GatewayParamItemWrapper>& GatewayParamItemWrapper::Empty()
{
    static const auto empty =
        std::make_shared<GatewayParamItemWrapper>(std::make_shared<NetworkCore::GatewayParamItem>(std::nullopt, std::nullopt));
    return empty;
}

PluginParamDirection GatewayParamItemWrapper::Direction() const
{
    return GatewayParamItemExtensions::GetDirection(*item_);
}

std::string GatewayParamItemWrapper::ParamUid() const
{
    return Text(IsOutputDirection() ? item_->IParamUId() : item_->OParamUId());
}

std::string GatewayParamItemWrapper::ControlParamUid() const
{
    return Text(IsOutputDirection() ? item_->IControlParamUId() : item_->OControlParamUId());
}

std::string GatewayParamItemWrapper::ControlParamName() const
{
    return Text(IsOutputDirection() ? item_->IParamName() : item_->OParamName());
}

std::string GatewayParamItemWrapper::Value() const
{
    return Text(IsOutputDirection() ? item_->IParamValue() : item_->OParamValue());
}

std::string GatewayParamItemWrapper::PluginParamValueType() const
{
    return GatewayParamItemExtensions::GetGatewayValueType(*item_);
}

std::string GatewayParamItemWrapper::PluginParamUid() const
{
    return Text(IsOutputDirection() ? item_->OParamUId() : item_->IParamUId());
}

std::string GatewayParamItemWrapper::PluginParamName() const
{
    return Text(IsOutputDirection() ? item_->OParamName() : item_->IParamName());
}

std::string GatewayParamItemWrapper::PluginUid() const
{
    return Text(IsOutputDirection() ? item_->OPluginUId() : item_->IPluginUId());
}

void GatewayParamItemWrapper::Initialize()
{
    TryLegacyPropertyParse();
}

void GatewayParamItemWrapper::UpdateGatewayParamItem(std::shared_ptr<NetworkCore::GatewayParamItem> item)
{
    item_ = std::move(item);
}

// The new record must not be null, since the log line and the parse both read it. It is stored
// before the parse because the parse works on the stored record. A record remembered by
// TrackChanges stays remembered, and the dirty flag set here is what lets RevertChanges restore
// it.
void GatewayParamItemWrapper::SetGatewayParam(std::shared_ptr<NetworkCore::GatewayParamItem> item)
{
    item_ = std::move(item);
    MerrowinLab::Utils::AppLogger::Print("context " + Text(item_->OParamIOFlag()) + " O_ParamIOFlag " + Text(item_->IParamIOFlag()) +
                                         " I_ParamIOFlag");
    TryLegacyPropertyParse();
    isDirty_ = true;
}

// Writes the field that Value reads for the given direction: Input goes to OParamValue, Output to
// IParamValue, and Both fills the two. The direction is the caller's and is not compared with the
// record's own. The wrapper becomes dirty even when the value is the same as before.
void GatewayParamItemWrapper::UpdateGatewayItemsValue(PluginParamDirection direction, const std::string& value)
{
    if (direction == PluginParamDirection::Both || direction == PluginParamDirection::Input) {
        item_->SetOParamValue(value);
    }
    if (direction == PluginParamDirection::Both || direction == PluginParamDirection::Output) {
        item_->SetIParamValue(value);
    }
    isDirty_ = true;
}

// The order of the tests matters: a missing in code gives None even if the out code is "DMY".
// After that, "DMY" on either side is enough for Local, so in "PVA" with out "DMY" is Local, while
// two other codes give Remote.
GatewayContextMenuType GatewayParamItemWrapper::GetContextMenuType() const
{
    if (!item_->GatewayServiceInCode()) {
        return GatewayContextMenuType::None;
    }
    if (IsDummy(item_->GatewayServiceInCode()) || IsDummy(item_->GatewayServiceOutCode())) {
        return GatewayContextMenuType::Local;
    }
    return GatewayContextMenuType::Remote;
}

// The out code separates this from the caption and icon menus: "PVA" here, "DMY" there, so an
// action menu is never one of the other two.
bool GatewayParamItemWrapper::IsActionContextMenu() const
{
    return GatewayParamItemWrapperExtensions::IsGatewayForContextMenu(this) && Text(item_->GatewayServiceOutCode()) == "PVA";
}

// Differs from IsIconContextMenu only in the type test. Both read IParamType whatever the
// direction is.
bool GatewayParamItemWrapper::IsCaptionContextMenu() const
{
    return GatewayParamItemWrapperExtensions::IsGatewayForContextMenu(this) && IsDummy(item_->GatewayServiceOutCode()) &&
           PVA::Core::Services::AttributeHelper::IsTextType(Text(item_->IParamType()));
}

bool GatewayParamItemWrapper::IsIconContextMenu() const
{
    return GatewayParamItemWrapperExtensions::IsGatewayForContextMenu(this) && IsDummy(item_->GatewayServiceOutCode()) &&
           PVA::Core::Services::AttributeHelper::IsImageType(Text(item_->IParamType()));
}

bool GatewayParamItemWrapper::IsDynamicDataGateway() const
{
    return PVA::Core::Services::AttributeHelper::IsArrayType(Text(item_->IParamType()));
}

std::shared_ptr<PVA::Core::Models::IEntityChangeObserver> GatewayParamItemWrapper::GetOriginalState() const
{
    throw MerrowinLab::NotImplementedException();
}

// Remembers the record itself, not a copy of its fields. What RevertChanges can undo is thus the
// exchange of one record for another.
void GatewayParamItemWrapper::TrackChanges()
{
    originalGateway_ = item_;
    isBeingTracked_ = true;
}

void GatewayParamItemWrapper::ResetChanges()
{
    throw MerrowinLab::NotImplementedException();
}

void GatewayParamItemWrapper::RevertChanges()
{
    if (isDirty_ && originalGateway_) {
        // The attribute fields belong to the record, so they are parsed again once the old one is
        // back.
        item_ = originalGateway_;
        TryLegacyPropertyParse();
    }
    // Tracking ends here whether or not anything was restored; another revert needs a new
    // TrackChanges first.
    originalGateway_.reset();
    isDirty_ = false;
    isBeingTracked_ = false;
}

// A gateway without a uid equals nothing, not even itself, so searches built on this never find
// one.
bool GatewayParamItemWrapper::Equals(const GatewayParamItemWrapper* other) const
{
    const auto& uid = item_->GatewayUId();
    if (!uid || uid->empty() || !other) {
        return false;
    }
    const auto& otherUid = other->item_->GatewayUId();
    return otherUid && *otherUid == *uid;
}

// Hashes the uid alone, in line with Equals: equal gateways get equal hashes. Gateways without a
// uid share the hash of the empty text.
std::int32_t GatewayParamItemWrapper::GetHashCode() const
{
    return MerrowinLab::Utils::RuntimeHelper::GetHashCode32(Text(item_->GatewayUId()));
}

std::string GatewayParamItemWrapper::ToString() const
{
    using PVA::Core::Models::EnumText;
    std::string out = item_ && GatewayParamItemExtensions::IsExternal(*item_) ? "(External)" : "(Local)";
    out += GatewayParamItemWrapperExtensions::IsGatewayForContextMenu(this) ? "(ForContext)" : "(ForBasis)";
    // The field lines below read the record, so without one the text ends after the two tags.
    if (!item_) {
        return out;
    }
    out += "\n{\n";
    const auto line = [&out](const char* name, const std::string& value) { out += std::string("  ") + name + ": " + value + "\n"; };
    line("GatewayUid", Text(item_->GatewayUId()));
    line("WidgetUId", Text(item_->WidgetUId()));
    line("ControlUid", Text(item_->ControlUId()));
    line("ControlParamUid", ControlParamUid());
    line("ControlParamName", ControlParamName());
    line("ParamUid", ParamUid());
    line("Value", Value());
    line("Type", PluginParamValueType());
    line("PluginParam", PluginParamName());
    line("PropertyType", EnumText(PropertyType));
    line("AttributeType", EnumText(AttributeType));
    line("ActionType", EnumText(ActionType));
    line("ControlParamUId", ControlParamUid());
    line("Direction", EnumText(Direction()));
    line("Is Dirty", isDirty_ ? "True" : "False");
    out += "}";
    return out;
}

// Splits the control-side name, for example "4.17": the part before the dot becomes PropertyType,
// and the part after it is read as both AttributeType and ActionType. A missing name returns
// quietly, and a name without exactly one dot is logged; both leave the three fields as they were.
void GatewayParamItemWrapper::TryLegacyPropertyParse()
{
    try {
        const auto& side = IsOutputDirection() ? item_->IParamName() : item_->OParamName();
        if (!side) {
            return;
        }
        const auto& name = *side;
        const auto parts = SplitAtDots(name);
        if (parts.size() != 2) {
            MerrowinLab::Utils::AppLogger::PrintError("GatewayParamItemWrapper.TryLegacyPropertyParse: Invalid IParamName format: " +
                                                      Text(item_->IParamName()) + " and output " + Text(item_->OParamName()) +
                                                      " and direction " + PVA::Core::Models::EnumText(Direction()));
            return;
        }
        using MerrowinLab::EnumUtils;
        PropertyType = EnumUtils::UnsafeParseLong<PVA::Core::Models::PropertyType>(parts[0]);
        AttributeType = EnumUtils::UnsafeParseLong<PVA::Core::Models::AttributeType>(parts[1]);
        ActionType = EnumUtils::UnsafeParseLong<PVA::Core::Models::ActionType>(parts[1]);
    } catch (const std::exception&) {
        // A record too malformed to parse keeps the previous attribute.
    }
}

} // namespace PVA::Network
