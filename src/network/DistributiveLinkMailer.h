#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace engine {
class Scheduler;
} // namespace engine

namespace PVA::Network {

// Asks the product's web API to e-mail an address the link to the desktop installer: one
// URL-encoded form POST ("email", "info") to "<host>/api/email" over HTTPS with the platform's
// certificate validation. The request runs on a worker thread; its result reaches the caller on
// the main thread, and never after the mailer is gone.
class DistributiveLinkMailer {
public:
    static constexpr const char* EMAIL_HEADER_POST_METHOD = "email";
    static constexpr const char* INFO_HEADER_POST_METHOD = "info";
    static constexpr const char* EMAIL_URL_PATH = "/api/email";

    struct Result {
        // The request completed with a 2xx answer; the reply's text alone decides nothing.
        bool Succeeded = false;
        // The reply body, or the request's error text.
        std::string Text;
    };
    using Callback = std::function<void(const Result&)>;

    // A request that has no answer after `timeoutSeconds` fails with the time-out's error text.
    // The web API host is a setting; http is accepted for tests on loopback.
    DistributiveLinkMailer(engine::Scheduler& scheduler, std::string webApiHost, long timeoutSeconds = 30);
    ~DistributiveLinkMailer();
    DistributiveLinkMailer(const DistributiveLinkMailer&) = delete;
    DistributiveLinkMailer& operator=(const DistributiveLinkMailer&) = delete;

    // One request at a time: a call while one runs fails at once with "busy".
    void Send(const std::string& emailAddress, const std::string& hardwareInfo, Callback done);

private:
    static Result Post(const std::string& url, const std::string& form, long timeoutSeconds, const std::atomic<bool>& cancelled);

    engine::Scheduler& scheduler_;
    const std::string webApiHost_;
    const long timeoutSeconds_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Set at destruction: a request in flight gives up at once instead of holding the quit.
    std::atomic<bool> cancelled_{false};
    std::thread worker_;
    bool busy_ = false;
};

} // namespace PVA::Network
