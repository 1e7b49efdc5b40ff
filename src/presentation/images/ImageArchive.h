#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PVA::Core::Services {
class ILogger;
} // namespace PVA::Core::Services

namespace PVA::GUI {

// The zip archive of one widget's or preset's images, each file at the root under its own name
// "<hash>.<extension>" (the MD5 of the bytes, or the hash a clipboard picture was chosen under).
// Archives come from the desktop and are untrusted: unpacking takes only flat file names named by
// an image hash, within the size limits, and refuses every other entry with a log line.
class ImageArchive {
public:
    struct Limits {
        // Bytes of one unpacked file, and of all of them; an entry is read only up to these.
        std::uint64_t maxEntryBytes = 16u << 20;
        std::uint64_t maxTotalBytes = 256u << 20;
        std::size_t maxEntries = 2000;
    };
    struct Unpacked {
        std::string hash;
        std::filesystem::path path;
    };

    // Zips the files under their own names into a new file beside the archive, then puts it in
    // the archive's place, so a failed write leaves the old archive. False, with the reason, when
    // any file cannot be read or the archive cannot be written: no file is left out silently.
    static bool Write(const std::filesystem::path& archive, const std::vector<std::filesystem::path>& files, std::string& error);
    // Unpacks the accepted entries into `folder` (made when missing; give each archive a folder
    // of its own). Names ending in ".zip" are skipped without a log line; refusals go to the
    // logger, or to the app log without one.
    static std::vector<Unpacked> Unpack(const std::filesystem::path& archive, const std::filesystem::path& folder, const Limits& limits,
                                        Core::Services::ILogger* logger);
    // The entry's name when it is one plain file name (no folder, drive, "." or ".." part).
    static std::optional<std::string> PlainFileName(std::string_view entryName);
    // The part before the first ".", when it is an image hash (32 lower-case hexadecimal digits).
    static std::optional<std::string> HashOfFileName(std::string_view fileName);
};

} // namespace PVA::GUI
