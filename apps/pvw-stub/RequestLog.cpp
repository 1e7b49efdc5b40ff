#include "RequestLog.h"

#include <google/protobuf/util/json_util.h>

#include <iostream>
#include <stdexcept>

namespace pvwstub {

using Message = Pavox::Network::Proto::TcpMessage;

RequestLog::RequestLog(const std::filesystem::path& path) : typeUrl_("type.googleapis.com/" + Message::descriptor()->full_name())
{
    if (!path.empty()) {
        file_ = std::fopen(path.string().c_str(), "a");
        if (!file_) {
            throw std::runtime_error("pvw-stub: cannot open the request log " + path.string());
        }
    }
    writer_ = std::thread([this] { WriteQueued(); });
}

RequestLog::~RequestLog()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_one();
    writer_.join();
    if (file_ != stdout) {
        std::fclose(file_);
    }
}

void RequestLog::Append(const Message& message)
{
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(message);
        ++appended_;
    }
    queued_.notify_one();
}

std::vector<RecordedRequest> RequestLog::Flush() const
{
    std::unique_lock lock(mutex_);
    const std::size_t target = appended_;
    written_.wait(lock, [&] { return writtenCount_ >= target; });
    return recorded_;
}

void RequestLog::WriteQueued()
{
    std::vector<Message> batch;
    std::vector<RecordedRequest> done;
    std::unique_lock lock(mutex_);
    for (;;) {
        queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) {
            return;
        }
        batch.swap(queue_);
        lock.unlock();
        for (const Message& message : batch) {
            const int code = message.request();
            const std::string name = Message::RequestType_IsValid(code) ? Message::RequestType_Name(static_cast<Message::RequestType>(code)) : "";
            std::string payload = Json(message);
            const std::string line = "{\"request\":" + std::to_string(code) + ",\"name\":\"" + name + "\",\"payload\":" + payload + "}\n";
            std::fputs(line.c_str(), file_);
            done.push_back({code, std::move(payload)});
        }
        // One flush per batch: the file is complete whenever a reader has been told so.
        std::fflush(file_);
        batch.clear();
        lock.lock();
        writtenCount_ += done.size();
        recorded_.insert(recorded_.end(), std::make_move_iterator(done.begin()), std::make_move_iterator(done.end()));
        done.clear();
        written_.notify_all();
    }
}

// Partial serialisation: a request that lacks required fields is still recorded, never a crash.
std::string RequestLog::Json(const Message& message)
{
    google::protobuf::util::JsonPrintOptions options;
    options.preserve_proto_field_names = true;
    std::string payload;
    const auto status = google::protobuf::util::BinaryToJsonString(&resolver_, typeUrl_, message.SerializePartialAsString(), &payload, options);
    if (!status.ok()) {
        std::cerr << "pvw-stub: cannot write a request as JSON: " << status.ToString() << "\n";
        return "null";
    }
    return payload;
}

} // namespace pvwstub
