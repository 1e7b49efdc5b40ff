/*
 * Keeps the top-level presets delivered by network events, sorted by the sorting order of their
 * widget records. Received batches are merged by widget uid and then announced to the subscribers,
 * while deletions go by preset uid. Lookups hand out clones, so callers can rename or resize a
 * preset without altering the stored one. Names and sorting orders for new presets are derived
 * from the current list.
 */
#include "model/presets/ControlPresetsProvider.h"

#include "network/events/NetworkEvents.h"
#include "link/info/WidgetInfo.h"
#include "model/InvalidEnumArgumentException.h"
#include "model/controls/ControlModel.h"
#include "foundation/utils/EnumText.h"

#include <algorithm>
#include <cmath>

namespace PVA::Core::Services {

using Models::ControlType;
using Models::IControlModelPreset;
using Signals::NetworkEvent;
using Signals::NetworkEventSignalType;

namespace {

const std::string& WidgetUidOf(const IControlModelPreset& preset)
{
    // The static empty string lets a reference be returned even when the record or its uid is
    // missing.
    static const std::string none;
    const auto& info = preset.LegacyWidgetData();
    return info && info->UId() ? *info->UId() : none;
}

float SortingOrderOf(const IControlModelPreset& preset)
{
    const auto& info = preset.LegacyWidgetData();
    // A preset without a widget record sorts as if its order were 1.
    return info ? info->SortingOrder() : 1.0f;
}

bool IsContainer(const IControlModelPreset& preset)
{
    return preset.GetChildrenCount() > 0 && !preset.IsCompound();
}

} // namespace

ControlPresetsProvider::ControlPresetsProvider(ILogger& /*logger*/)
    : networkEvents_(NetworkEvent::SubscribeToken([this](const NetworkEvent::SignalData& signal) { OnNetworkEvent(signal); }))
{
}

void ControlPresetsProvider::OnNetworkEvent(const Signals::NetworkEventSignalData& signal)
{
    if (signal.Type == NetworkEventSignalType::ReceiveControlPresetData) {
        // Get yields null for a payload of another type, and the signal is then ignored.
        if (const auto* presets = signal.Data.Get<std::vector<std::shared_ptr<IControlModelPreset>>>()) {
            Receive(*presets);
        }
    } else if (signal.Type == NetworkEventSignalType::DeletePreset) {
        if (const auto* uid = signal.Data.Get<std::string>()) {
            Delete(*uid);
        }
    }
}

void ControlPresetsProvider::Receive(const std::vector<std::shared_ptr<IControlModelPreset>>& presets)
{
    for (const auto& preset : presets) {
        if (!preset) {
            continue;
        }
        // A known widget uid replaces the stored preset, so sending the same preset again adds no
        // duplicate. Missing uids compare as equal empty text.
        const auto it = std::find_if(presets_.begin(), presets_.end(),
                                     [&](const auto& stored) { return WidgetUidOf(*stored) == WidgetUidOf(*preset); });
        if (it != presets_.end()) {
            *it = preset;
        } else {
            presets_.push_back(preset);
        }
    }
    // Stable, so presets with equal orders keep their relative places in the list.
    std::stable_sort(presets_.begin(), presets_.end(),
                     [](const auto& a, const auto& b) { return SortingOrderOf(*a) < SortingOrderOf(*b); });
    // Over a snapshot: a callback may unsubscribe itself. A failing callback ends the handling.
    const auto subscribers = subscribers_;
    for (const auto& callback : subscribers) {
        callback();
    }
    // Set after the callbacks, so during the first batch they still see it unset. An empty batch
    // sets it too.
    isPresetsRecieved_ = true;
}

// An unknown uid changes nothing, and subscribers are not called for a deletion.
void ControlPresetsProvider::Delete(const std::string& presetUid)
{
    const auto it = std::find_if(presets_.begin(), presets_.end(), [&](const auto& stored) { return stored->PresetUid() == presetUid; });
    if (it != presets_.end()) {
        presets_.erase(it);
    }
}

std::shared_ptr<IControlModelPreset> ControlPresetsProvider::GetPresetById(const std::string& uid) const
{
    for (const auto& preset : presets_) {
        if (preset->PresetUid() == uid) {
            return preset->Clone();
        }
    }
    return nullptr;
}

PresetSequence ControlPresetsProvider::GetAll() const
{
    // None serves as "no filter" in GetAllOfType.
    return GetAllOfType(Models::ControlGroup::None);
}

// A lazy sequence: each clone is made when the consumer asks for it, so the provider must outlive
// the sequence. Indexing and rereading the size at each step keep the loop valid if presets_
// changes between two steps, where an iterator could dangle.
PresetSequence ControlPresetsProvider::GetAllOfType(Models::ControlGroup group) const
{
    for (std::size_t i = 0; i < presets_.size(); ++i) {
        const auto& preset = presets_[i];
        if (group == Models::ControlGroup::None || preset->ControlGroup() == group) {
            co_yield preset->Clone();
        }
    }
}

// Removes one registration, so a callback registered twice needs two calls.
void ControlPresetsProvider::Unsubscribe(const Callback& callback)
{
    const auto it = std::find(subscribers_.begin(), subscribers_.end(), callback);
    if (it != subscribers_.end()) {
        subscribers_.erase(it);
    }
}

std::uint32_t ControlPresetsProvider::GetNextSortingOrder() const
{
    std::uint32_t highest = 0;
    for (const auto& preset : presets_) {
        // Fractions are cut and negative orders count as 0, which also avoids converting a
        // negative float to unsigned. Orders 1 and 2.7 give 3; an empty list gives 1.
        const float order = std::trunc(SortingOrderOf(*preset));
        highest = std::max(highest, order > 0 ? static_cast<std::uint32_t>(order) : 0u);
    }
    return highest + 1;
}

std::string ControlPresetsProvider::GetNextPresetDefaultName(const Models::ControlModel& control) const
{
    const bool hasChildren = control.GetVisibleChildrenCount() > 0 && !control.IsCompound;
    const auto keyName = GetPresetUiName(control.GetControlType(), hasChildren);
    // Counts favourites that share the display name, so containers of different control types are
    // numbered together as "widget".
    const auto count = std::count_if(presets_.begin(), presets_.end(), [&](const auto& preset) {
        return preset->ControlGroup() == Models::ControlGroup::Favourites &&
               GetPresetUiName(preset->ControlType(), IsContainer(*preset)) == keyName;
    });
    const auto n = count + 1;
    // One zero goes before numbers up to 99: after 4 matches comes "widget05", after 11
    // "widget012", after 99 "widget100".
    return n <= 99 ? keyName + "0" + std::to_string(n) : keyName + std::to_string(n);
}

std::string ControlPresetsProvider::GetPresetUiName(ControlType controlType, bool hasChildren)
{
    return hasChildren ? "widget" : Models::EnumText(controlType);
}

// The first match in sorting order is cloned. No match throws, unlike GetPresetById, which returns
// null.
std::shared_ptr<IControlModelPreset> ControlPresetsProvider::GetEntity(ControlType controlType)
{
    for (const auto& preset : presets_) {
        if (preset->ControlType() == controlType) {
            return preset->Clone();
        }
    }
    throw Models::InvalidEnumArgumentException("There is no preset for control with type \"" + Models::EnumText(controlType) + "\"");
}

std::shared_ptr<IControlModelPreset> ControlPresetsProvider::GetBarGraphEntity(ControlType controlType) const
{
    throw Models::InvalidEnumArgumentException("There is no compound preset for control with type \"" +
                                               Models::EnumText(controlType) + "\"");
}

bool ControlPresetsProvider::IsNotControlPresetData(const Signals::NetworkEventSignalData& signal)
{
    return signal.Type != NetworkEventSignalType::ReceiveControlPresetData;
}

} // namespace PVA::Core::Services
