#pragma once

#include "engine/loop/Clock.h"
#include "engine/reactive/Disposable.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {
class Scheduler;
}

namespace PVA::Network {

// One part of a multipart form, in the order given; a file part has a file name.
struct FormPart {
    std::string name;
    std::string value;
    std::optional<std::string> fileName;
};
using MultipartForm = std::vector<FormPart>;

struct HttpResponse {
    enum class Failure { None, Cancelled, Network };
    Failure failure = Failure::None;
    int errorCode = 0;      // the HTTP library's code of a failure
    std::string error;      // its text
    long status = 0;
    std::string reason;     // the status line's reason phrase
    std::string body;

    bool IsSuccessStatusCode() const { return failure == Failure::None && status >= 200 && status < 300; }
};

// Multipart form posts over HTTP(S), one at a time, with the standard certificate checks. The post
// runs on a thread of its own and its answer comes back on the main thread; the time-out runs on
// the scheduler's clock. Destroying the client cancels a post under way and drops its answer.
class HttpClient {
public:
    using Done = std::function<void(const HttpResponse&)>;

    // No time-out when absent.
    HttpClient(engine::Scheduler& scheduler, std::optional<engine::Duration> timeout);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // False, and done is never called, while a post is under way.
    bool PostMultipart(const std::string& url, MultipartForm form, Done done);
    bool Busy() const { return busy_; }

private:
    static HttpResponse Perform(const std::string& url, const MultipartForm& form, const std::atomic<bool>& cancelled);

    engine::Scheduler& scheduler_;
    const std::optional<engine::Duration> timeout_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<std::atomic<bool>> cancelled_;
    engine::Subscription timer_;
    std::thread worker_;
    bool busy_ = false;
};

} // namespace PVA::Network
