#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

    // The file's content; nullopt when there is no such file. Throws std::system_error naming the
    // file when it exists but cannot be read (no permission, a folder in its place).
    static std::optional<std::string> Read(const std::filesystem::path& file);

    // Removes the temporary files a kill during Write left next to the file; returns their paths.
    static std::vector<std::filesystem::path> RemoveLeftovers(const std::filesystem::path& file);
};

} // namespace engine
