#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

namespace engine {

namespace {

std::mutex mutex;
std::filesystem::path overridden;

std::filesystem::path DefaultPath()
{
    // Relative values are ignored, as the XDG rules ask.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && std::filesystem::path(dataHome).is_absolute()) {
        return std::filesystem::path(dataHome) / "pva";
    }
    const char* home = std::getenv("HOME");
    if (home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "pva";
    }
    std::error_code error;
    return std::filesystem::current_path(error);
}

} // namespace

std::filesystem::path DataFolder::Path()
{
    std::lock_guard lock(mutex);
    std::filesystem::path path = overridden.empty() ? DefaultPath() : overridden;
    // A folder that cannot be made shows up as a clear error at the first write.
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return path;
}

void DataFolder::SetPath(std::filesystem::path path)
{
    std::lock_guard lock(mutex);
    overridden = std::move(path);
}

} // namespace engine
