#pragma once

#include "CachingTypeResolver.h"
#include "RecordedRequest.h"
#include "RequestLogLimits.h"

#include "TcpMessage.pb.h"

#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pvwstub {

// The stand-in server's record of requests: one JSON line per request, in the order appended,
// streamed to the file. Turning a message into JSON costs far more than receiving it, so a writer
// thread of its own does that and the writing; the link's thread only queues the message's bytes.
// The queue is bounded: when the writer falls behind, requests are dropped and counted, and the
// count is written as a line {"dropped":N} where they would have been.
class RequestLog {
public:
    // An empty path writes to standard output.
    explicit RequestLog(const std::filesystem::path& path, RequestLogLimits limits = {});
    // Writes and flushes everything still queued (at most the bound).
    ~RequestLog();
    RequestLog(const RequestLog&) = delete;
    RequestLog& operator=(const RequestLog&) = delete;

    void Append(const Pavox::Network::Proto::TcpMessage& message);
    // Waits until every request appended so far is written (or dropped) and flushed, then reads
    // the requests this log wrote back from its file; none when it writes to standard output.
    std::vector<RecordedRequest> Flush() const;
    std::size_t Dropped() const;

private:
    void WriteQueued();
    std::string Json(const std::string& bytes);

    const RequestLogLimits limits_;
    std::filesystem::path path_;
    long startOffset_ = 0;            // where this log's lines begin in the file
    std::FILE* file_ = stdout;
    CachingTypeResolver resolver_;    // writer thread only
    const std::string typeUrl_;

    mutable std::mutex mutex_;
    std::condition_variable queued_;
    mutable std::condition_variable written_;
    std::vector<std::pair<int, std::string>> queue_;  // request code and the message's bytes
    std::size_t queuedBytes_ = 0;
    std::size_t droppedSinceLine_ = 0;                // not yet written as a line
    std::size_t dropped_ = 0;
    std::size_t appended_ = 0;
    std::size_t writtenCount_ = 0;                    // written or dropped
    bool stopping_ = false;
    std::thread writer_;
};

} // namespace pvwstub
