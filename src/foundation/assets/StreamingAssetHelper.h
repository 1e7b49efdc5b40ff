#pragma once

#include "engine/loop/Task.h"

#include <filesystem>
#include <functional>
#include <string>

namespace PVA::Core::Utils {

// Reads text files shipped with the app without blocking the main thread: the file is read on a
// worker thread and the result picked up on the main thread. Needs a current Scheduler.
class StreamingAssetHelper {
public:
    // Checks the read once per frame and, when it is done, calls the callback (when given) with
    // the whole text; a file that cannot be read gives an empty text and an error log line.
    static void ReadStreamingAsset(std::filesystem::path path, std::function<void(const std::string&)> callback);
    // Completes with the whole text; a missing or unreadable file faults the task with
    // std::runtime_error naming the file.
    static engine::Task<std::string> ReadStreamingAssetAsync(std::filesystem::path path);
};

} // namespace PVA::Core::Utils
