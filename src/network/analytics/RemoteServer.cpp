/*
 * Posts analytics events and support messages as multipart forms and turns the answers into log
 * text, toasts and callbacks. An analytics event goes through analyticsClient_, and its done runs
 * whatever the outcome. A support message goes through supportClient_, with _sending held from the
 * first toast until the answer. A support post that can't be made is answered through the
 * scheduler with a made-up network failure, so callers handle one kind of result.
 */
#include "network/analytics/RemoteServer.h"

#include "engine/loop/Scheduler.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/logging/AppLogger.h"
#include "network/analytics/RequestPostData.h"

#include <curl/curl.h>

#include <cstdlib>

namespace PVA::Network {
namespace {

using MerrowinLab::Utils::AppLogger;
using Installers::ToastContextType;

constexpr const char* kSource = "_Scripts/Network/Analytics/RemoteServer";

void Toast(ToastContextType context, std::string text)
{
    Core::Signals::CreateToastEvent::Invoke(Core::Signals::CreateToastEventSignalData(context, std::move(text)));
}

// Gives LANG as it stands, for example "en_US.UTF-8", or an empty text when it is unset, because a
// std::string can't be built from null.
std::string SystemLanguage()
{
    const char* lang = std::getenv("LANG");
    return lang ? lang : "";
}

// The socket error behind a failed connect, and what it says about the server.
struct SocketError {
    const char* name;
    const char* diagnosis;
};

// Picks the socket error that matches a curl code. Other codes, such as CURLE_SSL_CONNECT_ERROR,
// give nullptr, and the log then says "None". The entries are static, so the returned pointer
// stays valid.
const SocketError* SocketErrorOf(int code)
{
    static const SocketError timedOut{"TimedOut", "DIAGNOSIS: A connection attempt failed due to timeout. The server may be overloaded or unreachable."};
    static const SocketError refused{"ConnectionRefused", "DIAGNOSIS: The server refused the connection. The server is likely offline or the port is closed."};
    static const SocketError notFound{"HostNotFound", "DIAGNOSIS: DNS resolution failed. Check the domain name or network connection."};
    static const SocketError other{"SocketError", "DIAGNOSIS: Unknown network error. See message and code for details."};
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return &timedOut;
    case CURLE_COULDNT_CONNECT: return &refused;
    case CURLE_COULDNT_RESOLVE_HOST: return &notFound;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING: return &other;
    default: return nullptr;
    }
}

} // namespace

// The clients read the time-out from settings_, not from the moved parameter, so settings_ has to
// stay declared before them.
RemoteServer::RemoteServer(engine::Scheduler& scheduler, RemoteServerSettings settings, DescribeDevice describeDevice)
    : scheduler_(scheduler), settings_(std::move(settings)), describeDevice_(std::move(describeDevice)),
      analyticsClient_(scheduler_, settings_.RequestTimeout), supportClient_(scheduler_, settings_.RequestTimeout)
{
}

// Stops the "not sent" answers still waiting in the scheduler: they check this flag before they
// call done.
RemoteServer::~RemoteServer() { *alive_ = false; }

void RemoteServer::SendAnalyticsHttpPostRequestAsync(const std::string& eventUid, std::function<void()> done)
{
    // Needs the address, the login and the key. If one is empty, done runs inside this call,
    // before it returns.
    if (!settings_.CanSendAnalytics()) {
        done();
        return;
    }
    auto form = RequestPostData::CreateContentAnalytics(eventUid, settings_, describeDevice_());
    // done is copied into the callback, not moved, because it is still needed below if the client
    // refuses the post.
    const bool started = analyticsClient_.PostMultipart(settings_.WebApiUrl, std::move(form), [this, done](const HttpResponse& response) {
        if (!response.IsSuccessStatusCode()) {
            LogAnalyticsFailure(response);
        }
        done();
    });
    // A busy client refuses the post and never calls its callback, so done has to run here. The
    // event itself is dropped, not queued.
    if (!started) {
        done();
    }
}

// Called for unsuccessful answers, so the last branch means that the server did answer, but with a
// status outside 200 to 299.
void RemoteServer::LogAnalyticsFailure(const HttpResponse& response) const
{
    std::string text;
    // Puts the line break before each line but the first, so the text doesn't start or end with
    // one.
    const auto line = [&text](const std::string& l) { text += (text.empty() ? "" : "\n") + l; };
    if (response.failure == HttpResponse::Failure::Cancelled) {
        line("[FATAL ERROR] Request was canceled.");
        line("Details: user local ip " + describeDevice_().LocalIp + " , Language " + SystemLanguage());
        line("- Message: " + response.error);
        line("DIAGNOSIS: This is likely a timeout issue because the request took longer than the 30-second limit.");
    } else if (response.failure == HttpResponse::Failure::Network) {
        line("[FATAL ERROR] HttpRequestException occurred! Details:");
        line("- Message: " + response.error);
        if (const auto* socket = SocketErrorOf(response.errorCode)) {
            line(std::string("- Inner Exception: SocketException with code ") + socket->name);
            line("- Inner Message: " + response.error);
            line(socket->diagnosis);
        } else {
            line("- Inner Exception: None");
            line("- Inner Message: None");
            line("DIAGNOSIS: An unknown network or protocol error occurred. Check external factors.");
        }
    } else {
        // A failure status, as the request error it raises.
        line("[FATAL ERROR] HttpRequestException occurred! Details:");
        // Status 404 with reason "Not Found" ends the line in "404 (Not Found).".
        line("- Message: Response status code does not indicate success: " + std::to_string(response.status) + " (" + response.reason + ").");
        line("- Inner Exception: None");
        line("- Inner Message: None");
        line("DIAGNOSIS: An unknown network or protocol error occurred. Check external factors.");
    }
    AppLogger::PrintError(std::string(kSource) + " SendAnalyticsHttpPostRequestAsync: " + text);
}

void RemoteServer::SendSupportMessage(const SupportMessage& message, const AttachmentInfo& attachmentInfo, std::function<void(bool sent)> onSendingEnded)
{
    if (_sending) {
        return;
    }
    Toast(ToastContextType::GeneralSuccess, "Sending message to support");
    _sending = true;
    SendSupport(message, attachmentInfo, [this, onSendingEnded = std::move(onSendingEnded)](const HttpResponse& response) {
        const bool sent = response.IsSuccessStatusCode();
        if (sent) {
            AppLogger::Debug("Test 10 Sending message to support: " + response.body);
        } else {
            Toast(ToastContextType::GeneralError, "Error sending message to support\nplease send message on email");
        }
        // Cleared before the callback runs, so that a callback may send another message without it
        // being ignored.
        _sending = false;
        if (onSendingEnded) {
            onSendingEnded(sent);
        }
    });
}

void RemoteServer::SendSupport(const SupportMessage& message, const AttachmentInfo& attachmentInfo, HttpClient::Done done)
{
    // Prepared as a network failure, so IsSuccessStatusCode() is false for both refusals below;
    // they differ in the text alone.
    HttpResponse notSent;
    notSent.failure = HttpResponse::Failure::Network;
    if (settings_.WebApiUrl.empty()) {
        notSent.error = "no web API address set";
    } else if (supportClient_.PostMultipart(settings_.WebApiUrl, RequestPostData::CreateContent(message, attachmentInfo, describeDevice_()), done)) {
        return;
    } else {
        // Reached when SendSupport is called directly during a post, as _sending guards
        // SendSupportMessage only.
        notSent.error = "busy";
    }
    // Answered on the next frame, as a post would be.
    scheduler_.Post([alive = std::weak_ptr<bool>(alive_), done = std::move(done), notSent] {
        // done may hold a pointer to this server, as the one from SendSupportMessage does, so it
        // must not run once the server is gone.
        if (const auto flag = alive.lock(); flag && *flag) {
            done(notSent);
        }
    });
}

} // namespace PVA::Network
