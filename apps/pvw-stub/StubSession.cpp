/*
 * Carries one link to the app from its first byte to its closing. Start arms the handshake timer
 * and begins reading, after the connection key on a relay link. Read then repeats itself: bytes go
 * through the frame reader to HandleFrame, which picks the answers, and Answer sends them at once
 * or after a delay. Sending passes through Queue and WriteNext, which keep one write in progress
 * and count the waiting bytes. That count also steers reading: too many waiting bytes pause it,
 * and finished writes resume it. Pending handlers hold a shared pointer to the session, so it
 * outlives them, and Close ends the link once.
 */
#include "StubSession.h"

#include "StubServer.h"

#include "link/codec/WireCodec.h"
#include "link/manager/NetworkManager.h"

#include <algorithm>
#include <iostream>
#include <random>
#include <utility>

namespace pvwstub {

using Message = Pavox::Network::Proto::TcpMessage;

namespace {

// Gives 32 hexadecimal digits, one from the low four bits of each engine draw. The engine is
// seeded once per thread, so calls need no lock.
std::string RandomToken()
{
    thread_local std::mt19937_64 engine{std::random_device{}()};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string token;
    for (int i = 0; i < 32; ++i) {
        token.push_back(kHex[engine() & 0x0F]);
    }
    return token;
}

} // namespace

// The timer takes its executor from the member socket_, which already holds the moved socket
// because it is declared before handshakeTimer_. Moving that declaration below the timer would
// break this.
StubSession::StubSession(StubServer& server, asio::ip::tcp::socket socket, bool relay)
    : server_(server), socket_(std::move(socket)), handshakeTimer_(socket_.get_executor()), relay_(relay),
      reader_(server.settings_.MaxFrameLength)
{
    // A failure to set no_delay is ignored, since the link works without it, only with small
    // answers possibly held back.
    asio::error_code ignored;
    socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
}

void StubSession::SayOnce(bool& told, const std::string& text)
{
    // The exchange sets the flag and returns its old value in one step, so only the first call
    // with a given flag logs.
    if (!std::exchange(told, true)) {
        std::cerr << "pvw-stub: " << text << "\n";
    }
}

void StubSession::Start()
{
    // Armed before the key is read, so one timeout covers both the relay key and the handshake.
    // The session must already be owned by a shared_ptr here, or shared_from_this throws; that is
    // why this is not done in the constructor.
    handshakeTimer_.expires_after(server_.settings_.HandshakeTimeout);
    handshakeTimer_.async_wait([self = shared_from_this()](const asio::error_code& error) {
        // Cancelling gives an error, but a timer that expired just before the cancel still arrives
        // without one. The two flags catch that case, so a link that was just authorised is not
        // dropped.
        if (error || self->authorised_ || self->closed_) {
            return;
        }
        std::cerr << "pvw-stub: dropping a link that did not complete the handshake within "
                  << self->server_.settings_.HandshakeTimeout.count() << " ms\n";
        self->Close();
    });
    if (relay_) {
        ReadKey();
    } else {
        Read();
    }
}

void StubSession::ReadKey()
{
    // The size of the buffer decides how much async_read waits for: exactly kKeyLength bytes.
    // Whatever follows the key stays in the socket for Read.
    key_.resize(kKeyLength);
    asio::async_read(socket_, asio::buffer(key_), [self = shared_from_this()](const asio::error_code& error, std::size_t) {
        if (error) {
            self->Close();
            return;
        }
        if (!self->server_.AcceptsRelayKey(self->key_)) {
            std::cerr << "pvw-stub: relay link refused: unknown connection key\n";
            {
                std::lock_guard lock(self->server_.mutex_);
                ++self->server_.refusedRelayKeys_;
            }
            self->Close();
            return;
        }
        self->Read();
    });
}

void StubSession::Read()
{
    if (!server_.Reading()) {
        // No read is pending after this return, so the link stays unread until ResumeReading finds
        // the flag set.
        readPaused_ = true;
        return;
    }
    socket_.async_read_some(asio::buffer(buffer_), [self = shared_from_this()](const asio::error_code& error, std::size_t count) {
        if (error) {
            self->Close();
            return;
        }
        // One chunk may hold part of a frame or several frames. buffer_ is reused by the next
        // read, which is started only after this chunk has been fed.
        const auto result = self->reader_.Feed(self->buffer_.data(), count, [&](NetworkCore::Bytes&& frame) { self->HandleFrame(frame); });
        if (result != NetworkCore::FrameReader::Result::Ok) {
            std::cerr << "pvw-stub: bad frame length " << self->reader_.DataSize() << "; dropping the link\n";
            self->Close();
            return;
        }
        // HandleFrame may have closed the link while the chunk was being fed, so no new read may
        // start.
        if (self->closed_) {
            return;
        }
        if (self->queuedBytes_ > self->server_.settings_.MaxQueuedReplyBytes) {
            // The peer sends faster than it reads its answers: it waits, not our memory.
            self->readPaused_ = true;
            return;
        }
        self->Read();
    });
}

void StubSession::ResumeReading()
{
    // The flag keeps a second read from starting beside a pending one, as this runs after each
    // successful write. Resuming at half the bound avoids switching at every answer: with a bound
    // of 4 MiB, reading stops above 4 MiB and resumes at 2 MiB or less. If the server is not
    // reading, Read sets the flag again.
    if (readPaused_ && !closed_ && queuedBytes_ <= server_.settings_.MaxQueuedReplyBytes / 2) {
        readPaused_ = false;
        Read();
    }
}

void StubSession::HandleFrame(const NetworkCore::Bytes& frame)
{
    // A frame that does not decode is skipped and the link stays open, unlike a bad frame length,
    // which drops it.
    auto decoded = NetworkCore::WireCodec::Deserialize<Message>(std::span<const std::uint8_t>(frame));
    if (!decoded.Ok()) {
        SayOnce(toldUndecodable_, "undecodable frame: " + decoded.error->ToString() + "; later ones on this link are not logged");
        return;
    }
    const Message& request = *decoded.message;
    // Recorded before any decision, so requests that are refused or left unanswered are recorded
    // too.
    server_.Record(request);
    if (server_.SilentTo(request.request())) {
        return;
    }
    std::vector<Message> answers;
    if (request.request() == Message::ClientToServer_Authorization && server_.CutHandshake()) {
        Close();
        return;
    }
    // Tested before authorised_, so a repeated handshake on an authorised link is handled as a
    // handshake again.
    if (request.request() == Message::ClientToServer_Authorization) {
        answers = AnswerHandshake(request);
    } else if (!authorised_) {
        SayOnce(toldUnanswered_, "request " + std::to_string(request.request()) + " before the handshake; such requests are not answered");
    } else if (request.request() == Message::ClientToServer_PingRequest) {
        Message pong;
        pong.set_request(Message::ServerToClient_PingResponse);
        pong.set_intvalue(request.intvalue());
        answers.push_back(std::move(pong));
    } else {
        answers = server_.AnswersFor(request);
    }
    const bool editAccess = request.request() == Message::ClientToServer_EventSet && request.has_event()
        && request.event().action() == Message::LayoutEditBegin;
    const bool save = request.request() == Message::ClientToServer_LayoutSet;
    const auto& settings = server_.settings_;
    // The counter moves only for saves, and only when LateSaves is not 0. With LateSaves 2, the
    // first two saves compare 0 and 1 and are late; the third compares 2 < 2 and is not.
    const bool lateSave = save && (settings.LateSaves == 0 || saves_++ < settings.LateSaves);
    Answer(std::move(answers), editAccess ? settings.LateEditAccess : lateSave ? settings.LateSaveAnswer : std::chrono::seconds(0));
    if (editAccess && settings.GrantEditing && settings.LayoutDuringEdit.count() > 0) {
        // Both waits start now, so the delays are added: access after 2 s and a layout 3 s later
        // means sending at 5 s, unless the server's own delay is longer. The layouts are fetched
        // now, not when they are sent.
        Answer(server_.RefreshedLayouts(), settings.LateEditAccess + settings.LayoutDuringEdit);
    }
}

std::vector<Message> StubSession::AnswerHandshake(const Message& request)
{
    std::vector<Message> answers;
    // An empty frame decodes as this request code too: only a real request is answered.
    if (!request.has_authinfo() || request.authinfo().authstate() != Message::Authorization_Request) {
        SayOnce(toldNoHandshake_, "a handshake frame without an authorisation request; such frames are not answered");
        return answers;
    }
    Message reply;
    reply.set_request(Message::ServerToClient_AuthorizationResponse);
    auto* auth = reply.mutable_authinfo();
    auth->set_protocolversionmajor(Message::VersionMajor);
    auth->set_protocolversionminor(Message::VersionMinor);
    auth->set_appversionpvw(server_.settings_.AppVersionPVW);
    auth->set_appversionpva(request.authinfo().appversionpva());
    auth->set_uiversionpva(request.authinfo().uiversionpva());
    auth->set_controlmacrotype("");
    auth->set_deviceuid(request.authinfo().deviceuid());
    auth->set_devicehardwareinfo("");
    auth->set_devicesoftwareinfo("");
    auth->set_sessionid(request.authinfo().sessionid());
    // A refusal hands out no tokens and leaves authorised_ and the timer as they were, so a link
    // that never passes is still dropped at the timeout.
    if (server_.RefuseHandshake()) {
        auth->set_authstate(Message::Authorization_Failed_Login);
        answers.push_back(std::move(reply));
        return answers;
    }
    auth->set_authstate(Message::Authorization_Passed);
    const std::string pvaToken = RandomToken();
    const std::string pvwToken = RandomToken();
    auth->set_sessionpvatoken(pvaToken);
    auth->set_sessionpvwtokensalted3(pvwToken);
    server_.RememberSession(request.authinfo().deviceuid(), pvaToken, pvwToken);
    authorised_ = true;
    handshakeTimer_.cancel();
    answers.push_back(std::move(reply));
    // Placed behind the reply in the same list, so the app gets the authorisation result before
    // any of these.
    for (auto& message : server_.OnConnectMessages()) {
        answers.push_back(std::move(message));
    }
    return answers;
}

void StubSession::Answer(std::vector<Message> answers, std::chrono::milliseconds late)
{
    if (answers.empty()) {
        return;
    }
    // The longer delay wins; they are not added. A server delay of 500 ms with 2 s for `late`
    // gives 2 s.
    const auto delay = std::max(server_.AnswerDelay(), late);
    if (delay.count() <= 0) {
        for (const auto& message : answers) {
            Send(message);
        }
        return;
    }
    // The handler holds the timer itself, because destroying it on return would cancel the wait.
    // Each delayed answer has its own timer, so a later answer with a shorter delay can overtake
    // it. If the link closes meanwhile, FrameOf yields nothing.
    auto timer = std::make_shared<asio::steady_timer>(socket_.get_executor(), delay);
    timer->async_wait([self = shared_from_this(), timer, answers = std::move(answers)](const asio::error_code& error) {
        if (!error) {
            for (const auto& message : answers) {
                self->Send(message);
            }
        }
    });
}

// Socket thread only.
std::optional<NetworkCore::Bytes> StubSession::FrameOf(const Message& message) const
{
    Message copy = message;
    auto encoded = NetworkCore::WireCodec::SerializeToBytes(copy);
    if (!encoded.Ok()) {
        std::cerr << "pvw-stub: cannot encode an answer: " << encoded.error->ToString() << "\n";
        return std::nullopt;
    }
    if (closed_) {
        return std::nullopt;
    }
    return NetworkCore::EncodeFrame(encoded.bytes);
}

void StubSession::Queue(NetworkCore::Bytes bytes)
{
    // Appending to a deque leaves references to its elements valid, so the front buffer may be in
    // the middle of a write. queuedBytes_ includes that buffer until its write ends.
    writes_.push_back(std::move(bytes));
    queuedBytes_ += writes_.back().size();
    server_.NoteQueuedReplyBytes(queuedBytes_);
    WriteNext();
}

void StubSession::Send(const Message& message)
{
    if (auto frame = FrameOf(message)) {
        Queue(std::move(*frame));
    }
}

void StubSession::SendSplit(const Message& message, std::size_t firstBytes)
{
    auto frame = FrameOf(message);
    if (!frame) {
        return;
    }
    // Clamped to the frame: of a 100-byte frame with firstBytes 4, 4 bytes are queued and 96 held;
    // with 100 or more, nothing is held. Anything sent before ReleaseHeld lands inside the split
    // frame on the wire.
    const auto cut = frame->begin() + static_cast<std::ptrdiff_t>(std::min(firstBytes, frame->size()));
    held_.insert(held_.end(), cut, frame->end());
    frame->erase(cut, frame->end());
    Queue(std::move(*frame));
}

void StubSession::ReleaseHeld()
{
    if (!held_.empty() && !closed_) {
        // The exchange empties held_, so a second call sends nothing.
        Queue(std::exchange(held_, {}));
    }
}

void StubSession::WriteNext()
{
    // async_write may take several socket writes, so two at once could mix their bytes. writing_
    // keeps it to one, and the completion handler starts the next.
    if (writing_ || writes_.empty() || !socket_.is_open()) {
        return;
    }
    writing_ = true;
    asio::async_write(socket_, asio::buffer(writes_.front()), [self = shared_from_this()](const asio::error_code& error, std::size_t) {
        self->writing_ = false;
        // The size must be taken before the buffer is popped. This happens on failure too, so the
        // count matches the queue.
        self->queuedBytes_ -= self->writes_.front().size();
        self->writes_.pop_front();
        if (error) {
            self->Close();
            return;
        }
        self->WriteNext();
        self->ResumeReading();
    });
}

void StubSession::Close()
{
    if (closed_) {
        return;
    }
    // Set first, because closing the socket makes pending operations finish with an error and
    // their handlers call Close again. Answers still queued are not written.
    closed_ = true;
    handshakeTimer_.cancel();
    asio::error_code ignored;
    if (socket_.is_open()) {
        socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
    }
    server_.Forget(shared_from_this());
}

} // namespace pvwstub
