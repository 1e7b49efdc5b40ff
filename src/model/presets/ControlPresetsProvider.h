#pragma once

#include "engine/container/Inject.h"
#include "engine/reactive/Disposable.h"
#include "foundation/controllers/Singleton.h"
#include "foundation/events/EventHandler.h"
#include "model/contracts/IProvider.h"
#include "model/controls/ControlSequence.h"
#include "model/enums/ControlGroup.h"
#include "model/enums/ControlType.h"
#include "model/presets/IControlModelPreset.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace PVA::Core::Signals {
struct NetworkEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Services {

class ILogger;

using PresetSequence = Models::LazySequence<std::shared_ptr<Models::IControlModelPreset>>;

// The app's store of control presets. A catalogue arrives on NetworkEvent (ReceiveControlPresetData
// with a std::vector of IControlModelPreset pointers; DeletePreset with the preset uid as text);
// lookups answer with clones. The newest store is Instance().
class ControlPresetsProvider final : public Controllers::Singleton<ControlPresetsProvider>,
                                     public Models::IProvider<Models::IControlModelPreset, Models::ControlType> {
public:
    using Callback = MerrowinLab::Events::EventHandler<>;
    using Inject = engine::Inject<ILogger&>;

    explicit ControlPresetsProvider(ILogger& logger);
    ControlPresetsProvider(const ControlPresetsProvider&) = delete;
    ControlPresetsProvider& operator=(const ControlPresetsProvider&) = delete;

    bool IsPresetsRecieved() const { return isPresetsRecieved_; }
    void SetIsPresetsRecieved(bool received) { isPresetsRecieved_ = received; }
    void ResetPresetsRecievedFlag() { isPresetsRecieved_ = false; }

    std::shared_ptr<Models::IControlModelPreset> GetPresetById(const std::string& uid) const;
    // Every walk clones anew.
    PresetSequence GetAll() const;
    // Group None yields all.
    PresetSequence GetAllOfType(Models::ControlGroup group) const;
    int Count() const { return static_cast<int>(presets_.size()); }
    // The same callback may be added twice; Unsubscribe removes the first occurrence.
    void Subscribe(const Callback& callback) { subscribers_.push_back(callback); }
    void Unsubscribe(const Callback& callback);

    // The largest stored widget-record sorting order, truncated, plus 1; 1 for an empty store.
    std::uint32_t GetNextSortingOrder() const;
    // "Button01", ..., "Button099", "Button100"; "widget01" for a container.
    std::string GetNextPresetDefaultName(const Models::ControlModel& control) const;
    static std::string GetPresetUiName(Models::ControlType controlType, bool hasChildren);

    // Throws InvalidEnumArgumentException when no stored preset has that type.
    std::shared_ptr<Models::IControlModelPreset> GetEntity(Models::ControlType controlType) override;
    // The store holds no compound presets: always throws InvalidEnumArgumentException.
    std::shared_ptr<Models::IControlModelPreset> GetBarGraphEntity(Models::ControlType controlType) const;
    static bool IsNotControlPresetData(const Signals::NetworkEventSignalData& signal);

private:
    void OnNetworkEvent(const Signals::NetworkEventSignalData& signal);
    void Receive(const std::vector<std::shared_ptr<Models::IControlModelPreset>>& presets);
    void Delete(const std::string& presetUid);

    bool isPresetsRecieved_ = false;
    std::vector<std::shared_ptr<Models::IControlModelPreset>> presets_;
    std::vector<Callback> subscribers_;
    engine::Subscription networkEvents_;
};

} // namespace PVA::Core::Services
