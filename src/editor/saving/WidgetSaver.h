#pragma once

#include "engine/reactive/Disposable.h"
#include "network/ILegacyLayoutEncoder.h"

#include <map>
#include <string>
#include <vector>

namespace NetworkCore {
class EventInfo;
} // namespace NetworkCore

namespace PVA::Core::Signals {
struct SaveLayoutEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::Network {
class GatewayParamValidator;
class NetworkController;
} // namespace PVA::Network

namespace PVA::Core::Controllers {

// Sends the edited widget to the desktop on every SaveLayoutEvent and keeps the gateway store in
// step. New and cloned gateways leave the store only once the desktop confirmed the save, so a
// refused save can be sent again whole. Main thread only.
class WidgetSaver {
public:
    WidgetSaver(Network::NetworkController& network, Network::ILegacyLayoutEncoder& encoder, const Network::GatewayParamValidator& validator);
    ~WidgetSaver();
    WidgetSaver(const WidgetSaver&) = delete;
    WidgetSaver& operator=(const WidgetSaver&) = delete;

    void SaveWidget(const Signals::SaveLayoutEventSignalData& data);
    // The desktop's answer to a save of the layout record `info.LayoutUId`.
    void OnSaveAnswered(const NetworkCore::EventInfo& info);

private:
    void Save(const Signals::SaveLayoutEventSignalData& data);
    Network::ILegacyLayoutEncoder::GatewayList GatewaysToRemove(const Models::IWidget& widget, Network::ILegacyLayoutEncoder::GatewayList& toSave) const;

    Network::NetworkController& network_;
    Network::ILegacyLayoutEncoder& encoder_;
    const Network::GatewayParamValidator& validator_;
    // What a confirmation settles: the new and cloned gateways leave the store and the widget's
    // removals are done with.
    struct SentSave {
        std::string WidgetUid;
        std::vector<std::string> DropOnConfirm;
    };
    std::map<std::string, SentSave> sentSaves_;  // by record uid
    engine::Subscription subscription_;
};

} // namespace PVA::Core::Controllers
