/*
 * Sends one form POST on a worker thread and brings the outcome back through the scheduler. Send
 * encodes the fields and starts the worker, Post performs the blocking request, and a posted task
 * clears the busy flag and calls the callback. Destruction marks the mailer as gone, cancels the
 * transfer and joins the worker, so the scheduler must outlive the mailer.
 */
#include "network/DistributiveLinkMailer.h"

#include "engine/loop/Scheduler.h"

#include <curl/curl.h>

#include <memory>

namespace PVA::Network {
namespace {

// Called once per received chunk, so it appends. Returning anything but the number of bytes
// offered would make curl fail the transfer.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* out)
{
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// A non-zero return makes curl abort the transfer, which is how the destructor cuts a running
// request short.
int Abort(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::atomic<bool>*>(cancelled)->load() ? 1 : 0;
}

std::string Escaped(CURL* curl, const std::string& text)
{
    std::unique_ptr<char, decltype(&curl_free)> escaped(curl_easy_escape(curl, text.c_str(), static_cast<int>(text.size())), &curl_free);
    return escaped ? std::string(escaped.get()) : std::string();
}

} // namespace

DistributiveLinkMailer::DistributiveLinkMailer(engine::Scheduler& scheduler, std::string webApiHost, long timeoutSeconds)
    : scheduler_(scheduler), webApiHost_(std::move(webApiHost)), timeoutSeconds_(timeoutSeconds)
{
}

DistributiveLinkMailer::~DistributiveLinkMailer()
{
    *alive_ = false;
    cancelled_ = true;
    // The worker uses members of this object, so they must not be destroyed before it has ended.
    if (worker_.joinable()) {
        worker_.join();
    }
}

void DistributiveLinkMailer::Send(const std::string& emailAddress, const std::string& hardwareInfo, Callback done)
{
    if (busy_) {
        done(Result{false, "busy"});
        return;
    }
    // The last request is over, but its finished thread stays joinable until joined, and assigning
    // to a joinable std::thread terminates the program.
    if (worker_.joinable()) {
        worker_.join();
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        done(Result{false, "no HTTP client"});
        return;
    }
    // Escaping keeps a value from breaking up the form: "a&b" is sent as "a%26b" and does not
    // start a new field.
    const std::string form = std::string(EMAIL_HEADER_POST_METHOD) + "=" + Escaped(curl, emailAddress) + "&" + INFO_HEADER_POST_METHOD
                             + "=" + Escaped(curl, hardwareInfo);
    curl_easy_cleanup(curl);
    busy_ = true;
    worker_ = std::thread([this, url = webApiHost_ + EMAIL_URL_PATH, form, timeout = timeoutSeconds_,
                              alive = std::weak_ptr<bool>(alive_), done = std::move(done)] {
        Result result = Post(url, form, timeout, cancelled_);
        auto& scheduler = scheduler_;
        scheduler.Post([this, alive, done, result = std::move(result)] {
            if (const auto flag = alive.lock(); flag && *flag) {
                // Cleared before the callback runs, so the callback may call Send again at once.
                busy_ = false;
                done(result);
            }
        });
    });
}

DistributiveLinkMailer::Result DistributiveLinkMailer::Post(
    const std::string& url, const std::string& form, long timeoutSeconds, const std::atomic<bool>& cancelled)
{
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        return Result{false, "no HTTP client"};
    }
    std::string body;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    // Curl keeps only the pointer, so the form must stay alive until the transfer ends.
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, form.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, timeoutSeconds);
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    // Curl skips the progress callback by default; without this line, cancelling would have no
    // effect.
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &cancelled);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, &Abort);
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "https,http");
    const CURLcode code = curl_easy_perform(curl.get());
    if (code != CURLE_OK) {
        return Result{false, curl_easy_strerror(code)};
    }
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    // Curl reports success for any completed HTTP exchange, so the status is tested too. Redirects
    // are not followed, so a 302 is a failure.
    if (status < 200 || status >= 300) {
        return Result{false, "HTTP " + std::to_string(status) + (body.empty() ? std::string() : ": " + body)};
    }
    return Result{true, body};
}

} // namespace PVA::Network
