#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and crash-safe whole-file writes.
class AtomicFile {
public:
    // Replaces the file's content in one step: the content goes to a temporary file in the same
    // folder, is flushed to disk and renamed over the file, and the folder is flushed too, so a
    // crash leaves either the old or the new file. Creates the folder when missing. On failure
    // throws std::system_error naming the file; the old file stays as it was and no temporary
    // file is left behind.
    static void Write(const std::filesystem::path& file, std::string_view content);

    // The file's content; nullopt when there is no such file. Throws std::system_error when the
    // file exists but cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& file);
};

} // namespace engine
