/*
 * Resolves the asset folder from one function-local path shared by the setter, the reset and the
 * getter, where an empty path means none was set.
 */
#include "foundation/assets/StreamingAssets.h"

#include <system_error>

namespace PVA::Core::Utils {
namespace {

std::filesystem::path& ConfiguredPath()
{
    static std::filesystem::path path;
    return path;
}

std::filesystem::path BesideExecutable()
{
    std::error_code error;
    // On Linux this links to the running binary, so /opt/app/bin/viewer gives /opt/app/bin/assets;
    // if the link cannot be read, the result is relative to the working directory.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path("assets") : executable.parent_path() / "assets";
}

} // namespace

std::filesystem::path StreamingAssets::Path()
{
    const auto& configured = ConfiguredPath();
    return configured.empty() ? BesideExecutable() : configured;
}

void StreamingAssets::SetPath(std::filesystem::path folder)
{
    ConfiguredPath() = std::move(folder);
}

void StreamingAssets::ResetPath()
{
    ConfiguredPath().clear();
}

} // namespace PVA::Core::Utils
