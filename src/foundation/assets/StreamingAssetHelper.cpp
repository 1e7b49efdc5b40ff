/*
 * Reads a whole file on a std::async worker while a coroutine polls the future through the
 * scheduler, so the waiting thread keeps running frames. The callback form wraps the awaitable
 * form and turns a failed read into a log line plus empty text. An exception in the worker travels
 * through the future to whoever awaits the task.
 */
#include "foundation/assets/StreamingAssetHelper.h"

#include "engine/loop/Awaitables.h"
#include "foundation/logging/AppLogger.h"

#include <chrono>
#include <fstream>
#include <future>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace PVA::Core::Utils {
namespace {

std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("Cannot open the shipped file \"" + path.string() + "\"");
    }
    std::ostringstream text;
    text << file.rdbuf();
    // An empty file sets the fail bit on text, not on file, so it comes back as empty text instead
    // of throwing.
    if (file.bad()) {
        throw std::runtime_error("Cannot read the shipped file \"" + path.string() + "\"");
    }
    return text.str();
}

// Both parameters are taken by value because the coroutine can outlive the call that starts it;
// references could dangle after a suspension.
engine::Task<> ReadWithCallback(std::filesystem::path path, std::function<void(const std::string&)> callback)
{
    std::string text;
    try {
        text = co_await StreamingAssetHelper::ReadStreamingAssetAsync(std::move(path));
    } catch (const std::exception& e) {
        MerrowinLab::Utils::AppLogger::PrintError(std::string(e.what()));
    }
    if (callback) {
        callback(text);
    }
}

} // namespace

void StreamingAssetHelper::ReadStreamingAsset(std::filesystem::path path,
                                              std::function<void(const std::string&)> callback)
{
    // The task's frame belongs to the scheduler, so it runs to its end without a handle.
    ReadWithCallback(std::move(path), std::move(callback));
}

engine::Task<std::string> StreamingAssetHelper::ReadStreamingAssetAsync(std::filesystem::path path)
{
    std::future<std::string> read = std::async(std::launch::async, ReadWholeFile, path);
    co_await engine::WaitUntil(
        [&read] { return read.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    co_return read.get();
}

} // namespace PVA::Core::Utils
