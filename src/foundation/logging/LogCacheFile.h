#pragma once

#include "foundation/logging/LogCacheData.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PVA::Core {

// The XML file of cached error records: an ArrayOfLogCacheData as the desktop's serializer writes it.
class LogCacheFile {
public:
    explicit LogCacheFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path CorruptPath() const;

    bool Exists() const;
    // The records in the file; none when it does not exist; absent when it cannot be read or parsed.
    std::optional<std::vector<LogCacheData>> Read() const;
    // Replaces the file as a whole, so a failed write leaves the earlier content. Throws
    // std::system_error naming the file when it cannot be written.
    void Write(const std::vector<LogCacheData>& records) const;
    // Moves an unreadable file out of the way, replacing an earlier one moved aside.
    bool MoveAside() const;

    static std::string Serialize(const std::vector<LogCacheData>& records);
    static std::optional<std::vector<LogCacheData>> Parse(std::string_view xml);

private:
    std::filesystem::path path_;
};

} // namespace PVA::Core
