#pragma once

#include "CachingTypeResolver.h"
#include "RecordedRequest.h"

#include "TcpMessage.pb.h"

#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pvwstub {

// The stand-in server's record of requests: one JSON line per request, in the order appended.
// Turning a message into JSON costs far more than receiving it, so a writer thread of its own
// does that and the writing; the link's thread only queues a copy.
class RequestLog {
public:
    // An empty path writes to standard output.
    explicit RequestLog(const std::filesystem::path& path);
    // Writes and flushes everything still queued.
    ~RequestLog();
    RequestLog(const RequestLog&) = delete;
    RequestLog& operator=(const RequestLog&) = delete;

    void Append(const Pavox::Network::Proto::TcpMessage& message);
    // Waits until every request appended so far is written and flushed, then returns them all.
    std::vector<RecordedRequest> Flush() const;

private:
    void WriteQueued();
    std::string Json(const Pavox::Network::Proto::TcpMessage& message);

    std::FILE* file_ = stdout;
    CachingTypeResolver resolver_;    // writer thread only
    const std::string typeUrl_;

    mutable std::mutex mutex_;
    std::condition_variable queued_;
    mutable std::condition_variable written_;
    std::vector<Pavox::Network::Proto::TcpMessage> queue_;
    std::vector<RecordedRequest> recorded_;
    std::size_t appended_ = 0;
    std::size_t writtenCount_ = 0;
    bool stopping_ = false;
    std::thread writer_;
};

} // namespace pvwstub
