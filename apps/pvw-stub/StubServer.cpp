/*
 * Plays a desktop on one background thread that runs the io_context: the constructor binds the
 * sockets and queues the first accepts, each accepted socket becomes a StubSession, and the
 * destructor closes everything on that thread and joins it. AnswersFor chooses the replies to a
 * request from the settings, the data folder, the widgets saved so far and the plugin answers.
 * Test calls that act on sessions are posted to the socket thread, while the flags, counters and
 * session set that both sides use are guarded by mutex_.
 */
#include "StubServer.h"

#include "StubEditing.h"
#include "StubSession.h"
#include "StubStorage.h"

#include "link/codec/WireCodec.h"
#include "link/manager/NetworkManager.h"

#include <google/protobuf/util/json_util.h>
#include "engine/storage/JsonReader.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

namespace pvwstub {

using Message = Pavox::Network::Proto::TcpMessage;

namespace {

// Waits between failed accepts run 50, 100, 200, 400, 800 and then 1000 ms for as long as the
// failures last.
constexpr std::chrono::milliseconds kFirstBackOff{50};
constexpr std::chrono::milliseconds kLastBackOff{1000};

// IPv4 only. Text that is not an IPv4 address makes make_address_v4 throw, which fails the
// server's constructor.
asio::ip::tcp::endpoint TcpEndpoint(const std::string& address, std::uint16_t port)
{
    return {asio::ip::make_address_v4(address), port};
}

// A data file holds one message or an array of messages, in protobuf's JSON form.
std::vector<Message> ReadMessages(const std::filesystem::path& path)
{
    std::vector<Message> messages;
    std::ifstream file(path);
    // Data files are optional, so one that cannot be opened gives an empty list without a word on
    // the terminal.
    if (!file) {
        return messages;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::string problem;
    const auto json = engine::JsonReader::Parse(text.str(), &problem);
    if (json.is_discarded()) {
        std::cerr << "pvw-stub: " << path << " is " << problem << "\n";
        return messages;
    }
    // A lone object is wrapped into an array of one, so the loop below handles both forms.
    const auto items = json.is_array() ? json : nlohmann::json::array({json});
    for (const auto& item : items) {
        Message message;
        // Protobuf's parser takes text, so each item is dumped back to JSON first. An item that
        // does not fit the message is reported and skipped, and the others in the file still
        // count.
        const auto status = google::protobuf::util::JsonStringToMessage(item.dump(), &message);
        if (!status.ok()) {
            std::cerr << "pvw-stub: " << path << ": " << status.ToString() << "\n";
            continue;
        }
        messages.push_back(std::move(message));
    }
    return messages;
}

// Hashes the text with the first salt, then that result with the second. The order of the salts is
// part of the key: swapping them gives keys the other side does not compute. Connection codes and
// reconnection keys both go through here.
std::string RelayKeyOf(const std::string& text, const NetworkCore::ConnectionKeySettings& keys)
{
    using NetworkCore::NetworkManager;
    return NetworkManager::ComputeMD5ConnectionString(NetworkManager::ComputeMD5ConnectionString(text, keys.ConnectionKeySalt1), keys.ConnectionKeySalt2);
}

} // namespace

// The member order in the class matters: settings_ comes first because the log, the reports, the
// plugins and the acceptor are built from it, and io_ comes before every socket and timer that
// uses it. A port that cannot be bound throws here, before the thread exists.
StubServer::StubServer(StubSettings settings)
    : settings_(std::move(settings))
    , requestLog_(settings_.LogPath, settings_.RequestLog)
    , reports_(settings_.ScreenshotDir)
    , plugins_(settings_.DataDir)
    , tcpAcceptor_(io_, TcpEndpoint(settings_.BindAddress, settings_.TcpPort))
    , relayAcceptor_(io_)
    , tcpAcceptRetry_(io_)
    , relayAcceptRetry_(io_)
    , discoverySocket_(io_)
{
    // The port is read back from the socket because a configured port of 0 lets the system choose
    // one.
    tcpPort_ = tcpAcceptor_.local_endpoint().port();
    if (settings_.DesktopPresets && !settings_.DataDir.empty()) {
        for (const auto& message : ReadMessages(settings_.DataDir / "presets.json")) {
            plugins_.KeepPresets(message.layout());
        }
    }
    if (settings_.EnableRelay) {
        relayAcceptor_ = asio::ip::tcp::acceptor(io_, TcpEndpoint(settings_.BindAddress, settings_.RelayPort));
        relayPort_ = relayAcceptor_.local_endpoint().port();
    }
    if (settings_.EnableDiscovery) {
        discoverySocket_.open(asio::ip::udp::v4());
        discoverySocket_.bind(asio::ip::udp::endpoint(asio::ip::make_address_v4(settings_.BindAddress), settings_.DiscoveryPort));
        discoveryPort_ = discoverySocket_.local_endpoint().port();
    }
    AcceptLinks(tcpAcceptor_, tcpAcceptRetry_, false, kFirstBackOff);
    if (settings_.EnableRelay) {
        AcceptLinks(relayAcceptor_, relayAcceptRetry_, true, kFirstBackOff);
    }
    if (settings_.EnableDiscovery) {
        ReceiveDiscovery();
    }
    // The thread starts last, with the accepts already queued: run returns as soon as it has no
    // work, and a pending accept is what keeps it going. From here on the sockets belong to this
    // thread.
    thread_ = std::thread([this] { io_.run(); });
}

StubServer::~StubServer()
{
    // Whatever is still being written or waited for is abandoned: stopping takes no longer than
    // the request log's bounded rest.
    asio::post(io_, [this] {
        // Sockets and timers may not be used from two threads at once, so they are closed on the
        // socket thread rather than here. The error codes are dropped because a relay acceptor or
        // discovery socket that was never opened is closed as well.
        asio::error_code ignored;
        tcpAcceptor_.close(ignored);
        relayAcceptor_.close(ignored);
        tcpAcceptRetry_.cancel();
        relayAcceptRetry_.cancel();
        discoverySocket_.close(ignored);
        std::set<std::shared_ptr<StubSession>> sessions;
        {
            std::lock_guard lock(mutex_);
            // Sessions are closed from a copy, without the lock: Forget takes the same
            // non-recursive mutex and erases from the same set.
            sessions = sessions_;
        }
        for (const auto& session : sessions) {
            session->Close();
        }
        // Makes run return even with handlers still queued, which lets the join below finish
        // before any member is destroyed.
        io_.stop();
    });
    thread_.join();
}

// Keeps one accept pending per acceptor: the handler calls this again after a link, or after the
// wait that follows a failure. The acceptor and timer are captured by reference, so they must be
// members that outlive the handlers.
void StubServer::AcceptLinks(asio::ip::tcp::acceptor& acceptor, asio::steady_timer& retry, bool relay, std::chrono::milliseconds backOff)
{
    acceptor.async_accept([this, &acceptor, &retry, relay, backOff](const asio::error_code& error, asio::ip::tcp::socket socket) {
        // Closing the acceptor normally aborts the accept, but one that had already completed can
        // still arrive with another result; is_open catches that, and no session is made during
        // shutdown.
        if (error == asio::error::operation_aborted || !acceptor.is_open()) {
            return;
        }
        if (error) {
            // The line is written whole before the count moves: a watcher of the count then sees it.
            std::ostringstream line;
            line << "pvw-stub: accepting a " << (relay ? "relay" : "direct") << " link failed: " << error.message() << "; retrying in "
                 << backOff.count() << " ms\n";
            std::cerr << line.str() << std::flush;
            {
                std::lock_guard lock(mutex_);
                ++failedAccepts_;
            }
            retry.expires_after(backOff);
            // A cancelled timer reports an error, so the destructor's cancel ends the retries
            // instead of starting another accept.
            retry.async_wait([this, &acceptor, &retry, relay, backOff](const asio::error_code& waited) {
                if (!waited) {
                    AcceptLinks(acceptor, retry, relay, std::min(backOff * 2, kLastBackOff));
                }
            });
            return;
        }
        // The session goes into the set before it starts, so LinkCount and ForEachSession know it
        // from its first read on.
        auto session = std::make_shared<StubSession>(*this, std::move(socket), relay);
        {
            std::lock_guard lock(mutex_);
            sessions_.insert(session);
        }
        session->Start();
        // A success puts the wait back to 50 ms, however long it had grown.
        AcceptLinks(acceptor, retry, relay, kFirstBackOff);
    });
}

// Handles one datagram at a time. The buffer and the sender endpoint are members that the next
// receive overwrites, so it is queued only after the answer has gone out.
void StubServer::ReceiveDiscovery()
{
    discoverySocket_.async_receive_from(asio::buffer(discoveryBuffer_), discoverySender_, [this](const asio::error_code& error, std::size_t count) {
        // The destructor's close of the socket arrives here as an error; not queuing another
        // receive is what ends the loop.
        if (error) {
            return;
        }
        const auto request = NetworkCore::WireCodec::Deserialize<Pavox::Network::Proto::UdpMessage>(
            std::span<const std::uint8_t>(discoveryBuffer_.data(), count));
        if (request.Ok() && request.message->request() == Pavox::Network::Proto::UdpMessage::SearchingServers) {
            Pavox::Network::Proto::UdpMessage answer;
            answer.set_request(Pavox::Network::Proto::UdpMessage::ServerAuthorization);
            answer.mutable_info()->set_name(settings_.ServerName);
            answer.mutable_info()->set_address(settings_.BindAddress);
            const auto bytes = NetworkCore::WireCodec::SerializeToBytes(answer).bytes;
            asio::error_code ignored;
            // The answer goes to the sender's address but to the configured answer port, not to
            // the port the search came from.
            discoverySocket_.send_to(asio::buffer(bytes), asio::ip::udp::endpoint(discoverySender_.address(), settings_.AnswerPort), 0, ignored);
        }
        ReceiveDiscovery();
    });
}

// The count rises last, after the log and the reports have the message. A test woken by
// WaitForRequest for an error log therefore finds it in Reports already. The lock is released
// before the notify so that a woken waiter does not run straight into it.
void StubServer::Record(const Message& message)
{
    requestLog_.Append(message);
    reports_.Note(message);
    {
        std::lock_guard lock(mutex_);
        ++counts_[message.request()];
    }
    requestArrived_.notify_all();
}

void StubServer::Forget(const std::shared_ptr<StubSession>& session)
{
    std::lock_guard lock(mutex_);
    sessions_.erase(session);
}

std::vector<Message> StubServer::OnConnectLayouts() const { return LayoutsOf(OnConnectMessages()); }

// A refresh sample is sent as read, with its archives. The saved widgets and extra rights that
// OnConnectMessages adds to layouts are not applied to it.
std::vector<Message> StubServer::RefreshedLayouts() const
{
    return settings_.RefreshSample.empty() ? OnConnectLayouts() : LayoutsOf(SampleMessages(settings_.RefreshSample));
}

// Takes the list by value so that layouts can be moved out rather than copied. Messages without a
// layout, such as the user's rights, are dropped.
std::vector<Message> StubServer::LayoutsOf(std::vector<Message> messages)
{
    std::vector<Message> layouts;
    for (auto& message : messages) {
        if (message.has_layout()) {
            layouts.push_back(std::move(message));
        }
    }
    return layouts;
}

// The checks run in order and the first that yields an answer wins: widget request, refresh or end
// of edit, share or unsubscribe, editing, answer file, storage item, plugins. Saves and deletes
// change saved_ before any answer is built, so a layout sent in reply already reflects them.
std::vector<Message> StubServer::AnswersFor(const Message& request)
{
    if (settings_.SilentOnPresets && request.request() == Message::ClientToServer_ControlPresetGet) {
        return {};
    }
    // A refusal text counts only while editing is granted. With RefuseSaves set but GrantEditing
    // off, refused is false and the layout is still kept.
    const bool refused = settings_.GrantEditing && !settings_.RefuseSaves.empty();
    if (request.request() == Message::ClientToServer_LayoutSet && request.has_layout() && !refused) {
        saved_.Keep(request.layout());
    }
    // Only updates saved_; the request then goes on to the checks below for its answer.
    if (settings_.GrantAllRights && request.request() == Message::ClientToServer_EventSet && request.has_event()
        && request.event().action() == Message::WidgetDeleted) {
        // The app names the deleted widget in the event's control parameter, as it names a widget it asks for.
        saved_.Delete(request.event().controlparam().widgetuid());
    }
    if (request.request() == Message::ClientToServer_EventSet && request.has_event() && request.event().action() == Message::WidgetGet
        && settings_.LayoutForWidgetRequest) {
        // A request for a widget (a tapped widget tab, a turned phone) is answered with that widget's content.
        return WidgetLayouts(request.event().controlparam().widgetuid());
    }
    if (request.request() == Message::ClientToServer_EventSet && request.has_event()
        && (request.event().action() == Message::LayoutRefresh || (request.event().action() == Message::LayoutEditEnd && settings_.LayoutAfterEditEnd))) {
        // A desktop answers a refresh and the end of an edit with its layout again.
        return request.event().action() == Message::LayoutRefresh ? RefreshedLayouts() : OnConnectLayouts();
    }
    if (auto answer = WidgetEventAnswer(request)) {
        return {std::move(*answer)};
    }
    if (settings_.GrantEditing) {
        if (auto answer = StubEditing::Answer(request, settings_.RefuseSaves)) {
            // The reply to the save goes first and the layouts follow it. A refused save gets the
            // reply alone.
            std::vector<Message> answers{std::move(*answer)};
            // After a save the desktop sends its layout again, the saved widget in it.
            if (request.request() == Message::ClientToServer_LayoutSet && !refused && settings_.LayoutAfterSave) {
                for (auto& layout : OnConnectLayouts()) {
                    answers.push_back(std::move(layout));
                }
            }
            return answers;
        }
    }
    if (settings_.DataDir.empty()) {
        return {};
    }
    // The file is named by the numeric request code, so code 12 looks for answers/12.json. An
    // existing file settles the matter: if it holds no readable message, nothing is sent and
    // neither the storage nor the plugin answers are tried.
    const auto file = settings_.DataDir / "answers" / (std::to_string(request.request()) + ".json");
    if (std::filesystem::exists(file)) {
        return ReadMessages(file);
    }
    if (request.request() == Message::ClientToServer_StorageItemRequest) {
        return {StubStorage::StorageAnswer(request, settings_.DataDir)};
    }
    std::vector<Message> answers;
    if (auto answer = plugins_.Answer(request)) {
        answers.push_back(std::move(*answer));
    }
    return answers;
}

std::vector<Message> StubServer::SampleMessages(const std::string& name) const
{
    // The name becomes part of a path, so one that IsPlainName rejects yields no messages, just as
    // a missing data folder does.
    if (settings_.DataDir.empty() || !StubStorage::IsPlainName(name)) {
        return {};
    }
    auto messages = ReadMessages(settings_.DataDir / "samples" / (name + ".json"));
    for (auto& message : messages) {
        StubStorage::AttachArchives(message, settings_.DataDir);
    }
    return messages;
}

// Builds the messages anew on each call: the files are read again, so an edited data file shows at
// the next connection, and the merge and grants below change only these fresh copies.
std::vector<Message> StubServer::OnConnectMessages() const
{
    std::vector<Message> messages;
    // The user's rights come first, whichever layout follows, so a sample may be edited too.
    if (settings_.GrantEditing) {
        messages.push_back(StubEditing::UserConfiguration(settings_.GrantAllRights));
    }
    // A layout carries what the app saved into it, a sample's as the default one's.
    const auto keep = [&](std::vector<Message> read) {
        for (auto& message : read) {
            if (message.has_layout()) {
                // The merge comes before the grants, so widgets it brings in are already in the
                // layout when rights are handed out.
                saved_.MergeInto(*message.mutable_layout());
                if (settings_.GrantAllRights) {
                    StubEditing::GrantOnEveryWidget(*message.mutable_layout(), StubEditing::DeleteWidgetForAll);
                }
                if (settings_.SharedWidgets) {
                    StubEditing::GrantOnEveryWidget(*message.mutable_layout(), StubEditing::UnsubscribeFromWidget);
                }
            }
            messages.push_back(std::move(message));
        }
    };
    // A configured sample replaces the on_connect folder altogether, even when the sample turns
    // out to hold nothing.
    if (!settings_.Sample.empty()) {
        keep(SampleMessages(settings_.Sample));
        return messages;
    }
    const auto folder = settings_.DataDir / "on_connect";
    if (settings_.DataDir.empty() || !std::filesystem::is_directory(folder)) {
        return messages;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // directory_iterator gives no fixed order, so the names decide what is sent first. They
    // compare as text: 10.json goes before 2.json, while 02.json goes before 10.json.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        keep(ReadMessages(file));
    }
    return messages;
}

// Two kinds of key pass: the one derived from the configured connection code, and those
// RememberSession stored for earlier sessions. Without a connection code only the stored ones can
// match. The hashing uses constant settings, so it needs no lock.
bool StubServer::AcceptsRelayKey(const std::string& key) const
{
    if (!settings_.ConnectionCode.empty() && key == RelayKeyOf(settings_.ConnectionCode, settings_.Keys)) {
        return true;
    }
    std::lock_guard lock(mutex_);
    return std::find(reconnectionKeys_.begin(), reconnectionKeys_.end(), key) != reconnectionKeys_.end();
}

void StubServer::RememberSession(const std::string& deviceUid, const std::string& pvaToken, const std::string& pvwToken)
{
    // Here the salt is the first argument and the text the second, the reverse of RelayKeyOf. The
    // order goes into the hash, so the two calls cannot be made alike.
    const std::string hardwareKey = NetworkCore::NetworkManager::ComputeMD5ConnectionString(settings_.Keys.HardwareKeySalt, deviceUid);
    const std::string key = RelayKeyOf(pvaToken + hardwareKey + pvwToken, settings_.Keys);
    std::lock_guard lock(mutex_);
    // Keys add up and are not removed, so a device can still come back with the key of an older
    // session after a newer one was made.
    reconnectionKeys_.push_back(key);
}

void StubServer::DropLinks()
{
    ForEachSession([](StubSession& session) { session.Close(); });
}

void StubServer::SetSilent(bool silent, Keep keep)
{
    // Both values change under one lock, so SilentTo cannot pair a new silence with the previous
    // choice of what to keep.
    std::lock_guard lock(mutex_);
    silent_ = silent;
    silentKeeps_ = keep;
}

// Asked for b in a layout of a, b and c, this leaves b whole and reduces a and c to a single
// metadata entry without controls. It works on copies from OnConnectLayouts, so the next full
// layout is unaffected.
std::vector<Message> StubServer::WidgetLayouts(const std::string& widgetUid) const
{
    // The desktop's metadata hash of a widget sent without its controls.
    constexpr const char* kWithoutControls = "1b8115b3ca8fd902664867fb7171b97c";
    auto layouts = OnConnectLayouts();
    for (auto& message : layouts) {
        auto& widgets = *message.mutable_layout()->mutable_widgets();
        // Decided for each layout on its own: one that does not hold the widget stays whole even
        // when another layout does.
        const bool asked = std::any_of(widgets.begin(), widgets.end(), [&](const auto& widget) { return widget.uid() == widgetUid; });
        // An unknown uid gets the whole layout, as before: the app then shows its first widget.
        for (auto& widget : widgets) {
            if (!asked || widget.uid() == widgetUid) {
                continue;
            }
            auto* metadata = widget.mutable_metadata();
            // Taken as a copy before Clear, which would empty the entry it comes from. A widget
            // without metadata lends its own uid instead.
            const std::string uid = metadata->empty() ? widget.uid() : metadata->Get(0).uid();
            metadata->Clear();
            auto& placeholder = *metadata->Add();
            placeholder.set_uid(uid);
            placeholder.set_name(widget.name());
            placeholder.set_hash(kWithoutControls);
            placeholder.set_json("{\"Children\":[]}");
            placeholder.set_description("");
        }
    }
    return layouts;
}

void StubServer::SetAnswerDelay(std::chrono::milliseconds delay)
{
    std::lock_guard lock(mutex_);
    answerDelay_ = delay;
}

void StubServer::SetWidgetEventAnswer(bool granted, std::string info)
{
    std::lock_guard lock(mutex_);
    widgetEventGranted_ = granted;
    widgetEventInfo_ = std::move(info);
}

// An empty result means the request is no share or unsubscribe event, and AnswersFor goes on to
// its next check. Otherwise the reply repeats the event's action and layout, so the app can match
// it to what it asked.
std::optional<Message> StubServer::WidgetEventAnswer(const Message& request) const
{
    if (request.request() != Message::ClientToServer_EventSet || !request.has_event() || request.event().type() != Message::WidgetEvent) {
        return std::nullopt;
    }
    const auto& event = request.event();
    if (event.action() != Message::WidgetShare && event.action() != Message::WidgetUnsubscribe) {
        return std::nullopt;
    }
    Message answer;
    answer.set_request(Message::ServerToClient_EventSet);
    auto& reply = *answer.mutable_event();
    reply.set_type(Message::WidgetEvent);
    reply.set_action(event.action());
    reply.set_layouttype(event.layouttype());
    reply.set_layoutuid(event.layoutuid());
    // The request names the widget in its control parameter, while the reply carries it in the
    // event itself.
    reply.set_widgetuid(event.controlparam().widgetuid());
    // Held until the reply is complete, so the result and its text come from the same
    // SetWidgetEventAnswer call.
    std::lock_guard lock(mutex_);
    reply.set_result(widgetEventGranted_);
    std::string info = widgetEventInfo_;
    if (info.empty()) {
        info = event.action() == Message::WidgetShare ? "Shared with " + event.controlparam().email() : std::string("Unsubscribed from the widget");
    }
    reply.set_info(std::move(info));
    return answer;
}

void StubServer::SetRefuseHandshake(bool refuse)
{
    std::lock_guard lock(mutex_);
    refuseHandshake_ = refuse;
}

void StubServer::SetCutHandshake(bool cut)
{
    std::lock_guard lock(mutex_);
    cutHandshake_ = cut;
}

// The flag is set before the sessions are told, so a resumed session that asks Reading gets true.
// Turning reading off only sets the flag and calls no session.
void StubServer::SetReading(bool reading)
{
    {
        std::lock_guard lock(mutex_);
        reading_ = reading;
    }
    if (!reading) {
        return;
    }
    ForEachSession([](StubSession& session) { session.ResumeReading(); });
}

bool StubServer::Reading() const
{
    std::lock_guard lock(mutex_);
    return reading_;
}

bool StubServer::CutHandshake() const
{
    std::lock_guard lock(mutex_);
    return cutHandshake_;
}

// With TheLink kept, a ping is still answered (false) while a preset request is not (true); with
// Nothing kept, both return true. When the desktop is not silent the result is false for every
// code.
bool StubServer::SilentTo(int request) const
{
    std::lock_guard lock(mutex_);
    const bool link = request == Message::ClientToServer_Authorization || request == Message::ClientToServer_PingRequest;
    return silent_ && !(link && silentKeeps_ == Keep::TheLink);
}

std::chrono::milliseconds StubServer::AnswerDelay() const
{
    std::lock_guard lock(mutex_);
    return answerDelay_;
}

bool StubServer::RefuseHandshake() const
{
    std::lock_guard lock(mutex_);
    return refuseHandshake_;
}

// The messages are built on the calling thread and each Push is posted on its own. One thread runs
// the posts in order, so every link gets the rights before the layouts.
void StubServer::ResendOnConnect()
{
    for (auto& message : OnConnectMessages()) {
        Push(std::move(message));
    }
}

// Only builds the message; nothing is sent or remembered until it is given to Push.
Pavox::Network::Proto::TcpMessage StubServer::ValuePush(const std::string& layoutUid, const std::string& widgetUid,
                                                       const std::string& controlUid, const std::string& controlType,
                                                       const std::string& controlParamUid, const std::string& paramName,
                                                       const std::string& value, const std::string& type)
{
    Pavox::Network::Proto::TcpMessage message;
    message.set_request(Pavox::Network::Proto::TcpMessage::ServerToClient_ControlParamsSet);
    auto* param = message.add_controlparams();
    param->set_layoutuid(layoutUid);
    param->set_widgetuid(widgetUid);
    param->set_controluid(controlUid);
    param->set_controltype(controlType);
    param->set_controlparamuid(controlParamUid);
    param->set_paramname(paramName);
    param->set_paramvalue(value);
    param->set_paramtype(type);
    param->set_email("");
    return message;
}

Pavox::Network::Proto::TcpMessage StubServer::ListPush(const std::string& layoutUid, const std::string& widgetUid,
                                                      const std::string& controlUid, const std::string& controlType,
                                                      const std::string& controlParamUid, const std::string& paramName,
                                                      const std::string& items)
{
    // The items text is passed on as it is, for example ["a","b"]; the type string is what marks
    // it as a list.
    return ValuePush(layoutUid, widgetUid, controlUid, controlType, controlParamUid, paramName, items, "string[]");
}

void StubServer::Push(Message message)
{
    // The values are stored on the calling thread before anything is posted, so a layout built
    // after Push returns carries them, even when no link was there to receive the push.
    if (message.request() == Message::ServerToClient_ControlParamsSet) {
        saved_.KeepValues(message.controlparams());
    }
    ForEachAuthorised([message = std::move(message)](StubSession& session) { session.Send(message); });
}

// Unlike Push, this stores no control values, so later layouts do not carry what was sent this
// way.
void StubServer::PushSplit(Message message, std::size_t firstBytes)
{
    ForEachAuthorised([message = std::move(message), firstBytes](StubSession& session) { session.SendSplit(message, firstBytes); });
}

void StubServer::ReleaseHeld()
{
    ForEachAuthorised([](StubSession& session) { session.ReleaseHeld(); });
}

void StubServer::ForEachAuthorised(std::function<void(StubSession&)> action)
{
    ForEachSession([action = std::move(action)](StubSession& session) {
        // Checked when the action runs on the socket thread, not when the caller asked: a link
        // that completes its handshake in between is included.
        if (session.Authorised()) {
            action(session);
        }
    });
}

// Returns before the action has run, so LinkCount right after DropLinks may still show the old
// links. The copied set keeps each session alive through its action, and the lock is released
// first because an action can lead back into methods that take mutex_.
void StubServer::ForEachSession(std::function<void(StubSession&)> action)
{
    asio::post(io_, [this, action = std::move(action)] {
        std::set<std::shared_ptr<StubSession>> sessions;
        {
            std::lock_guard lock(mutex_);
            sessions = sessions_;
        }
        for (const auto& session : sessions) {
            action(*session);
        }
    });
}

std::vector<RecordedRequest> StubServer::Requests() const { return requestLog_.Flush(); }

std::size_t StubServer::CountOf(int request) const
{
    std::lock_guard lock(mutex_);
    // Uses find because operator[] would add an entry and cannot be called in a const method.
    const auto it = counts_.find(request);
    return it == counts_.end() ? 0 : it->second;
}

// Counts from the server's start, not from this call, so a request that has already arrived
// satisfies it at once. To wait for one more, pass the current count plus one: with CountOf at 2,
// wait for 3. Returns false when the deadline passes first.
bool StubServer::WaitForRequest(int request, std::size_t count, std::chrono::milliseconds deadline) const
{
    std::unique_lock lock(mutex_);
    return requestArrived_.wait_for(lock, deadline, [&] {
        const auto it = counts_.find(request);
        return it != counts_.end() && it->second >= count;
    });
}

// Counts links from the moment they are accepted, so those still in their handshake are included.
std::size_t StubServer::LinkCount() const
{
    std::lock_guard lock(mutex_);
    return sessions_.size();
}

std::size_t StubServer::RefusedRelayKeys() const
{
    std::lock_guard lock(mutex_);
    return refusedRelayKeys_;
}

std::size_t StubServer::FailedAccepts() const
{
    std::lock_guard lock(mutex_);
    return failedAccepts_;
}

// Keeps the highest figure reported by any link: after 100, 300 and 200 the peak stays 300.
// Figures from different links are not added together.
void StubServer::NoteQueuedReplyBytes(std::size_t bytes)
{
    std::lock_guard lock(mutex_);
    peakQueuedReplyBytes_ = std::max(peakQueuedReplyBytes_, bytes);
}

std::size_t StubServer::PeakQueuedReplyBytes() const
{
    std::lock_guard lock(mutex_);
    return peakQueuedReplyBytes_;
}

} // namespace pvwstub
