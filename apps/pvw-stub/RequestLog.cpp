/*
 * Records requests as JSON lines through a bounded queue and one writer thread. Append serialises
 * a message and queues its bytes; WriteQueued takes the whole queue at once, converts and writes
 * it without holding the lock, then raises writtenCount_. Flush waits for that counter to reach
 * the number appended when it was called, and reads the lines back with ReadLine. The destructor
 * lets the writer drain the queue before the file is closed.
 */
#include "RequestLog.h"

#include <google/protobuf/util/json_util.h>

#include <fstream>
#include <utility>
#include <iostream>
#include <stdexcept>

namespace pvwstub {

using Message = Pavox::Network::Proto::TcpMessage;

namespace {

// WriteQueued builds its lines from these two texts and ReadLine searches for them, so the line
// format must change in both places together.
constexpr const char* kRequestField = "{\"request\":";
constexpr const char* kPayloadField = ",\"payload\":";

// A line written below back as a request; false for the dropped-count lines.
bool ReadLine(const std::string& line, RecordedRequest& request)
{
    const std::string requestField = kRequestField;
    const auto payload = line.find(kPayloadField);
    // The prefix test comes first and fails on an empty line, so back() is never called on one.
    if (line.compare(0, requestField.size(), requestField) != 0 || payload == std::string::npos || line.back() != '}') {
        return false;
    }
    // stoi stops at the comma after the number. From {"request":9,"name":"X","payload":{"a":1}}
    // this reads 9, and the text below becomes {"a":1}, without the closing brace of the line.
    request.Request = std::stoi(line.substr(requestField.size()));
    const std::size_t start = payload + std::char_traits<char>::length(kPayloadField);
    request.Json = line.substr(start, line.size() - 1 - start);
    return true;
}

} // namespace

RequestLog::RequestLog(const std::filesystem::path& path, RequestLogLimits limits)
    : limits_(limits), path_(path), typeUrl_("type.googleapis.com/" + Message::descriptor()->full_name())
{
    if (!path.empty()) {
        file_ = std::fopen(path.string().c_str(), "a");
        if (!file_) {
            throw std::runtime_error("pvw-stub: cannot open the request log " + path.string());
        }
        // Append mode keeps the lines of earlier runs. The position right after opening is not the
        // end on every platform, so it is moved there before the offset is taken.
        std::fseek(file_, 0, SEEK_END);
        startOffset_ = std::ftell(file_);
    }
    // Started last, because the writer uses file_ and the other members at once.
    writer_ = std::thread([this] { WriteQueued(); });
}

RequestLog::~RequestLog()
{
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the writer cannot miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
    }
    queued_.notify_one();
    // The writer must have ended before the file it writes to is closed.
    writer_.join();
    if (file_ != stdout) {
        std::fclose(file_);
    }
}

void RequestLog::Append(const Message& message)
{
    // Done before locking, so that a large message does not hold up the writer or other callers.
    std::string bytes = message.SerializePartialAsString();
    {
        std::lock_guard lock(mutex_);
        // Dropped requests count as appended too; the writer later settles both kinds together.
        ++appended_;
        if (queue_.size() >= limits_.MaxMessages || queuedBytes_ + bytes.size() > limits_.MaxBytes) {
            ++droppedSinceLine_;
            ++dropped_;
            return;
        }
        queuedBytes_ += bytes.size();
        queue_.emplace_back(message.request(), std::move(bytes));
    }
    queued_.notify_one();
}

std::size_t RequestLog::Dropped() const
{
    std::lock_guard lock(mutex_);
    return dropped_;
}

std::vector<RecordedRequest> RequestLog::Flush() const
{
    {
        std::unique_lock lock(mutex_);
        // Fixed before waiting, so requests appended meanwhile do not prolong the wait.
        const std::size_t target = appended_;
        written_.wait(lock, [&] { return writtenCount_ >= target; });
    }
    std::vector<RecordedRequest> requests;
    if (path_.empty()) {
        return requests;
    }
    std::ifstream in(path_);
    // Skips what was in the file before this log opened it.
    in.seekg(startOffset_);
    RecordedRequest request;
    for (std::string line; std::getline(in, line);) {
        if (ReadLine(line, request)) {
            requests.push_back(std::move(request));
        }
    }
    return requests;
}

void RequestLog::WriteQueued()
{
    std::vector<std::pair<int, std::string>> batch;
    std::unique_lock lock(mutex_);
    for (;;) {
        queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        // The only way out: when stopping, requests still queued or drops not yet reported get one
        // more round first.
        if (queue_.empty() && droppedSinceLine_ == 0) {
            return;
        }
        // The queue takes over the emptied batch, and its limits now count only requests that
        // arrive after this point.
        batch.swap(queue_);
        queuedBytes_ = 0;
        const std::size_t dropped = std::exchange(droppedSinceLine_, 0);
        // Taken under the same lock as the swap. With 12 appended and 5 settled this is 7, say 6
        // in the batch and 1 dropped; requests appended during the writing are left for the next
        // round.
        const std::size_t settled = appended_ - writtenCount_;
        lock.unlock();
        if (dropped > 0) {
            std::cerr << "pvw-stub: the request log fell behind; " << dropped << " requests were not recorded\n";
            std::fputs(("{\"dropped\":" + std::to_string(dropped) + "}\n").c_str(), file_);
        }
        for (const auto& [code, bytes] : batch) {
            // A code the enum does not know is written with an empty name.
            const std::string name = Message::RequestType_IsValid(code) ? Message::RequestType_Name(static_cast<Message::RequestType>(code)) : "";
            const std::string line = kRequestField + std::to_string(code) + ",\"name\":\"" + name + "\"" + kPayloadField + Json(bytes) + "}\n";
            std::fputs(line.c_str(), file_);
        }
        // One flush per batch: the file is complete whenever a reader has been told so.
        std::fflush(file_);
        batch.clear();
        lock.lock();
        // Everything appended before the swap is now written or dropped.
        writtenCount_ += settled;
        written_.notify_all();
    }
}

// Partial serialisation: a request that lacks required fields is still recorded, never a crash.
std::string RequestLog::Json(const std::string& bytes)
{
    // The default options add no whitespace, which keeps each request on one line, as Flush
    // expects.
    google::protobuf::util::JsonPrintOptions options;
    options.preserve_proto_field_names = true;
    std::string payload;
    const auto status = google::protobuf::util::BinaryToJsonString(&resolver_, typeUrl_, bytes, &payload, options);
    if (!status.ok()) {
        std::cerr << "pvw-stub: cannot write a request as JSON: " << status.ToString() << "\n";
        // Keeps the line valid JSON, so the request is still recorded with its code.
        return "null";
    }
    return payload;
}

} // namespace pvwstub
