/*
 * Posts one multipart form at a time on a worker thread and hands the answer back through the
 * scheduler. PostMultipart starts the worker, Perform runs the blocking curl transfer there, and
 * the posted task clears the busy state and calls done. Two shared flags outlive a single call:
 * cancelled_ stops the transfer, on timeout or destruction, and alive_ tells a late task that the
 * client is gone.
 */
#include "network/analytics/HttpClient.h"

#include "engine/loop/Scheduler.h"

#include <curl/curl.h>

namespace PVA::Network {
namespace {

// Curl calls this for each chunk of the body, so it appends. Returning fewer bytes than were given
// would make curl fail the transfer.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* out)
{
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// Keeps the reason phrase of the last status line (redirects and 100 Continue come first).
std::size_t Header(char* data, std::size_t size, std::size_t count, void* out)
{
    // Curl does not end the line with a zero byte, so the length is passed.
    const std::string line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        const auto code = line.find(' ');
        // In "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, leaving "Not Found". A status
        // line with no second space gives an empty reason.
        const auto reason = code == std::string::npos ? std::string::npos : line.find(' ', code + 1);
        std::string text = reason == std::string::npos ? std::string() : line.substr(reason + 1);
        while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) {
            text.pop_back();
        }
        *static_cast<std::string*>(out) = std::move(text);
    }
    return size * count;
}

int Abort(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A nonzero result makes curl stop with CURLE_ABORTED_BY_CALLBACK.
    return static_cast<const std::atomic<bool>*>(cancelled)->load() ? 1 : 0;
}

} // namespace

HttpClient::HttpClient(engine::Scheduler& scheduler, std::optional<engine::Duration> timeout) : scheduler_(scheduler), timeout_(timeout) {}

HttpClient::~HttpClient()
{
    *alive_ = false;
    // Raised before the join, so the wait lasts until curl next calls Abort and not for the whole
    // transfer.
    if (cancelled_) {
        *cancelled_ = true;
    }
    if (worker_.joinable()) {
        worker_.join();
    }
}

bool HttpClient::PostMultipart(const std::string& url, MultipartForm form, Done done)
{
    // The refused form is dropped and its done is never called.
    if (busy_) {
        return false;
    }
    // The last worker has already posted its answer but is still joinable, and assigning over a
    // joinable std::thread ends the program.
    if (worker_.joinable()) {
        worker_.join();
    }
    busy_ = true;
    // A new flag for each request, so a timer left from an earlier one can't cancel this one.
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    if (timeout_) {
        // The timer just raises the flag, so a timeout is reported as Cancelled, the same as any
        // other abort.
        timer_ = scheduler_.After(*timeout_, [cancelled = cancelled_] { *cancelled = true; }, engine::TimeKind::Unscaled);
    }
    worker_ = std::thread([this, url, form = std::move(form), cancelled = cancelled_, alive = std::weak_ptr<bool>(alive_),
                              done = std::move(done)] {
        // Perform works on the captured copies and touches no members, so it needs no lock.
        HttpResponse response = Perform(url, form, *cancelled);
        scheduler_.Post([this, alive, done, response = std::move(response)] {
            // A client destroyed meanwhile has dropped the answer.
            if (const auto flag = alive.lock(); !flag || !*flag) {
                return;
            }
            timer_.Dispose();
            // Cleared before done runs, so done may start the next post.
            busy_ = false;
            done(response);
        });
    });
    return true;
}

HttpResponse HttpClient::Perform(const std::string& url, const MultipartForm& form, const std::atomic<bool>& cancelled)
{
    HttpResponse response;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        response.failure = HttpResponse::Failure::Network;
        response.error = "no HTTP client";
        return response;
    }
    // Declared after the curl handle, so it is freed first, once the transfer is over.
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> mime(curl_mime_init(curl.get()), &curl_mime_free);
    for (const auto& part : form) {
        curl_mimepart* field = curl_mime_addpart(mime.get());
        curl_mime_name(field, part.name.c_str());
        // The explicit size lets a value contain zero bytes.
        curl_mime_data(field, part.value.data(), part.value.size());
        if (part.fileName) {
            curl_mime_filename(field, part.fileName->c_str());
        }
    }
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_MIMEPOST, mime.get());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl.get(), CURLOPT_HEADERFUNCTION, &Header);
    curl_easy_setopt(curl.get(), CURLOPT_HEADERDATA, &response.reason);
    // Keeps curl from using signals, which don't suit a transfer on a worker thread.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    // Progress calls are off by default; without this line Abort would never run and a request
    // could not be cancelled.
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &cancelled);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, &Abort);
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "https,http");
    // Certificates are checked against the system's trust store, host name included (curl's default).
    curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYHOST, 2L);
    const CURLcode code = curl_easy_perform(curl.get());
    if (code != CURLE_OK) {
        response.failure = code == CURLE_ABORTED_BY_CALLBACK ? HttpResponse::Failure::Cancelled : HttpResponse::Failure::Network;
        response.errorCode = static_cast<int>(code);
        response.error = code == CURLE_ABORTED_BY_CALLBACK ? "The operation was canceled." : curl_easy_strerror(code);
        return response;
    }
    // Reached for error statuses too: a 404 is a completed transfer and sets no failure, so
    // callers have to look at status as well.
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}

} // namespace PVA::Network
