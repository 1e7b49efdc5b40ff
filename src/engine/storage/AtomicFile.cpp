/*
 * Writes a file by filling a temporary sibling and renaming it over the target, and reads a file
 * whole. The order in Write carries the guarantee: content is written, flushed and closed before
 * the rename makes it visible, and the folder is flushed last. Failures before or at the rename
 * remove the temporary file and throw. A process killed midway cannot do that, so RemoveLeftovers
 * recognises such files by the shared name pattern.
 */
#include "engine/storage/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace engine {

namespace {

[[noreturn]] void Fail(int error, const std::filesystem::path& file, const char* step)
{
    throw std::system_error(error, std::generic_category(), "Cannot write " + file.string() + " (" + step + ")");
}

// A write may accept only part of the data: if 4 of 10 bytes go out, the loop continues with the
// other 6. On false, errno still holds the cause.
bool WriteAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Errors are ignored, since by then the rename has already taken effect.
void SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Temporary files are "<folder>/.<name>.tmp" and six characters from mkstemp.
std::string TemporaryPrefix(const std::filesystem::path& file) { return "." + file.filename().string() + ".tmp"; }

constexpr std::size_t kTemporarySuffixLength = 6;

[[noreturn]] void FailRead(int error, const std::filesystem::path& file)
{
    throw std::system_error(error, std::generic_category(), "Cannot read " + file.string());
}

} // namespace

void AtomicFile::Write(const std::filesystem::path& file, std::string_view content)
{
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::error_code created;
    // A failure here is not reported; creating the temporary file then fails and throws.
    std::filesystem::create_directories(folder, created);

    std::string pattern = (folder / (TemporaryPrefix(file) + "XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    // mkstemp replaces the six X characters in place, so it needs a writable, null-terminated
    // buffer.
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        Fail(errno, file, "create temporary file");
    }
    const std::filesystem::path temporary(name.data());
    const auto abandon = [&](const char* step) {
        // Saved first because close and unlink may overwrite errno.
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        Fail(error, file, step);
    };
    if (!WriteAll(fd, content)) {
        abandon("write");
    }
    if (::fsync(fd) != 0) {
        abandon("flush");
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail(error, file, "close");
    }
    // Works in one step only within a file system, which is why the temporary file sits in the
    // target's folder.
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail(error, file, "replace");
    }
    SyncFolder(folder);
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only a missing file counts as absent; other errors, such as a denied permission, throw.
        if (errno == ENOENT) {
            return std::nullopt;
        }
        FailRead(errno, file);
    }
    const auto fail = [&](int error) {
        ::close(fd);
        FailRead(error, file);
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        fail(errno);
    }
    // Opening a folder for reading succeeds, so the type has to be checked on the open descriptor.
    if (!S_ISREG(info.st_mode)) {
        fail(S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    }
    std::string content;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(errno);
        }
        if (count == 0) {
            break;
        }
        content.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return content;
}

// Must not run during a Write of the same file, whose live temporary file matches the same
// pattern.
std::vector<std::filesystem::path> AtomicFile::RemoveLeftovers(const std::filesystem::path& file)
{
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const std::string prefix = TemporaryPrefix(file);
    std::vector<std::filesystem::path> removed;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // For a file named a, the prefix is .a.tmp and only names of exactly 12 characters match,
        // so a file called .a.tmp itself is kept.
        if (name.size() == prefix.size() + kTemporarySuffixLength && name.compare(0, prefix.size(), prefix) == 0
            && it->is_regular_file(error)) {
            std::error_code ignored;
            if (std::filesystem::remove(it->path(), ignored)) {
                removed.push_back(it->path());
            }
        }
    }
    return removed;
}

} // namespace engine
