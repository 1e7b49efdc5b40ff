#include "engine/storage/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace engine {

namespace {

[[noreturn]] void Fail(int error, const std::filesystem::path& file, const char* step)
{
    throw std::system_error(error, std::generic_category(), "Cannot write " + file.string() + " (" + step + ")");
}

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

void SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

void AtomicFile::Write(const std::filesystem::path& file, std::string_view content)
{
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::error_code created;
    std::filesystem::create_directories(folder, created);

    std::string pattern = (folder / ("." + file.filename().string() + ".tmpXXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        Fail(errno, file, "create temporary file");
    }
    const std::filesystem::path temporary(name.data());
    const auto abandon = [&](const char* step) {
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
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail(error, file, "replace");
    }
    SyncFolder(folder);
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        if (error) {
            throw std::system_error(error, "Cannot read " + file.string());
        }
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::system_error(errno ? errno : EIO, std::generic_category(), "Cannot read " + file.string());
    }
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw std::system_error(EIO, std::generic_category(), "Cannot read " + file.string());
    }
    return content;
}

} // namespace engine
