#pragma once

#include "PluginAnswers.h"
#include "RecordedRequest.h"
#include "StubReports.h"
#include "RequestLog.h"
#include "SavedWidgets.h"
#include "StubSettings.h"

#include "TcpMessage.pb.h"

#include <asio.hpp>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace pvwstub {

class StubSession;

// The stand-in desktop server: answers discovery, accepts the link (direct and through the relay
// path), answers the handshake and pings, sends records from its data folder, and records every
// request. Tests script it through the methods below; all of them are thread-safe.
class StubServer {
public:
    explicit StubServer(StubSettings settings);
    ~StubServer();
    StubServer(const StubServer&) = delete;
    StubServer& operator=(const StubServer&) = delete;

    std::uint16_t TcpPort() const { return tcpPort_; }
    std::uint16_t DiscoveryPort() const { return discoveryPort_; }
    std::uint16_t RelayPort() const { return relayPort_; }
    const StubSettings& Settings() const { return settings_; }

    // What a silent desktop still answers: nothing, as a desktop gone quiet; or its link (the
    // handshake and pings), as a desktop that stays connected but answers no request.
    enum class Keep { Nothing, TheLink };

    // Scripting.
    void DropLinks();
    void SetSilent(bool silent, Keep keep = Keep::Nothing);
    void SetAnswerDelay(std::chrono::milliseconds delay);
    void SetRefuseHandshake(bool refuse);
    // Closes every link on its handshake, unanswered: a desktop that cuts links before Ready.
    void SetCutHandshake(bool cut);
    // Off: no link reads its socket (those made later neither) while answers and pushes are still
    // written, as a desktop that stopped reading; on again, every link reads what waited.
    void SetReading(bool reading);
    // How share and unsubscribe requests are answered: granted (the default) or refused, with the
    // desktop's text (empty: a text naming what was done).
    void SetWidgetEventAnswer(bool granted, std::string info = {});
    // Sends a message to every authorised link. Control values pushed so are also carried by the
    // layouts sent from then on, as a desktop's layout carries what its plugins last reported.
    void Push(Pavox::Network::Proto::TcpMessage message);
    // Sends the first `firstBytes` of the message's frame to every authorised link and holds the
    // rest until ReleaseHeld: a frame still on its way, as over a slow link.
    void PushSplit(Pavox::Network::Proto::TcpMessage message, std::size_t firstBytes);
    void ReleaseHeld();
    // Sends the on-connect messages (the sample layout) to every authorised link again.
    void ResendOnConnect();
    // A new value of one control parameter, as the desktop pushes what a plugin reports.
    static Pavox::Network::Proto::TcpMessage ValuePush(const std::string& layoutUid, const std::string& widgetUid,
                                                       const std::string& controlUid, const std::string& controlType,
                                                       const std::string& controlParamUid, const std::string& paramName,
                                                       const std::string& value, const std::string& type = "string");
    // A list-typed value ("string[]"), as the desktop pushes a plugin's list: items is the JSON list.
    static Pavox::Network::Proto::TcpMessage ListPush(const std::string& layoutUid, const std::string& widgetUid,
                                                      const std::string& controlUid, const std::string& controlType,
                                                      const std::string& controlParamUid, const std::string& paramName,
                                                      const std::string& items);
    // The plugin catalog, parameter and preset answers.
    PluginAnswers& Plugins() { return plugins_; }
    // What a link gets once authorised: the sample layout, or the on-connect records.
    std::vector<Pavox::Network::Proto::TcpMessage> OnConnectMessages() const;
    // Of those, the layouts: what the desktop sends again on a refresh or after a save.
    std::vector<Pavox::Network::Proto::TcpMessage> OnConnectLayouts() const;
    // What a refresh gets: the refresh sample's layouts when one is set, else those.
    std::vector<Pavox::Network::Proto::TcpMessage> RefreshedLayouts() const;
    // Those layouts as the answer to a request for one widget: only that widget carries its
    // controls, every other one the desktop's placeholder for a widget sent without them.
    std::vector<Pavox::Network::Proto::TcpMessage> WidgetLayouts(const std::string& widgetUid) const;
    // The widgets the app saved; the layouts sent on connecting carry them.
    const SavedWidgets& Saved() const { return saved_; }

    // The error logs and widget screenshots the app sent.
    const StubReports& Reports() const { return reports_; }
    // Every request so far, once the request log has written them all.
    std::vector<RecordedRequest> Requests() const;
    std::size_t CountOf(int request) const;
    bool WaitForRequest(int request, std::size_t count = 1, std::chrono::milliseconds deadline = std::chrono::seconds(10)) const;
    std::size_t LinkCount() const;
    std::size_t RefusedRelayKeys() const;
    std::size_t DroppedRequests() const { return requestLog_.Dropped(); }
    std::size_t FailedAccepts() const;
    // The most answer bytes that waited for one link at once.
    std::size_t PeakQueuedReplyBytes() const;

private:
    // Runs the action for each link, or each authorised one, on the socket thread.
    void ForEachSession(std::function<void(StubSession&)> action);
    void ForEachAuthorised(std::function<void(StubSession&)> action);
    friend class StubSession;

    // After a failed accept (out of descriptors, say) the next one waits `backOff`, doubling to a second.
    void AcceptLinks(asio::ip::tcp::acceptor& acceptor, asio::steady_timer& retry, bool relay, std::chrono::milliseconds backOff);
    void NoteQueuedReplyBytes(std::size_t bytes);
    void ReceiveDiscovery();
    void Record(const Pavox::Network::Proto::TcpMessage& message);
    void Forget(const std::shared_ptr<StubSession>& session);
    // What to send in answer to a request: answers/<code>.json when there is one, else the plugin
    // and preset answers.
    std::vector<Pavox::Network::Proto::TcpMessage> AnswersFor(const Pavox::Network::Proto::TcpMessage& request);
    std::optional<Pavox::Network::Proto::TcpMessage> WidgetEventAnswer(const Pavox::Network::Proto::TcpMessage& request) const;
    // The layouts of samples/<name>.json, each widget with its archive.
    std::vector<Pavox::Network::Proto::TcpMessage> SampleMessages(const std::string& name) const;
    // The layout records among the messages, in order.
    static std::vector<Pavox::Network::Proto::TcpMessage> LayoutsOf(std::vector<Pavox::Network::Proto::TcpMessage> messages);
    bool AcceptsRelayKey(const std::string& key) const;
    void RememberSession(const std::string& deviceUid, const std::string& pvaToken, const std::string& pvwToken);
    // Whether a request of that code goes unanswered.
    bool SilentTo(int request) const;
    std::chrono::milliseconds AnswerDelay() const;
    bool RefuseHandshake() const;
    bool CutHandshake() const;
    bool Reading() const;

    const StubSettings settings_;
    RequestLog requestLog_;
    StubReports reports_;
    PluginAnswers plugins_;
    SavedWidgets saved_;
    asio::io_context io_;
    asio::ip::tcp::acceptor tcpAcceptor_;
    asio::ip::tcp::acceptor relayAcceptor_;
    asio::steady_timer tcpAcceptRetry_;
    asio::steady_timer relayAcceptRetry_;
    asio::ip::udp::socket discoverySocket_;
    asio::ip::udp::endpoint discoverySender_;
    std::array<std::uint8_t, 2048> discoveryBuffer_{};
    std::uint16_t tcpPort_ = 0;
    std::uint16_t discoveryPort_ = 0;
    std::uint16_t relayPort_ = 0;

    mutable std::mutex mutex_;
    mutable std::condition_variable requestArrived_;
    std::map<int, std::size_t> counts_;
    std::set<std::shared_ptr<StubSession>> sessions_;
    std::vector<std::string> reconnectionKeys_;
    std::size_t refusedRelayKeys_ = 0;
    std::size_t failedAccepts_ = 0;
    std::size_t peakQueuedReplyBytes_ = 0;
    bool silent_ = false;
    Keep silentKeeps_ = Keep::Nothing;
    bool refuseHandshake_ = false;
    bool cutHandshake_ = false;
    bool reading_ = true;
    std::chrono::milliseconds answerDelay_{0};
    bool widgetEventGranted_ = true;
    std::string widgetEventInfo_;

    std::thread thread_;
};

} // namespace pvwstub
