#include "foundation/utils/IOUtils.h"

#include "engine/storage/DataFolder.h"
#include "foundation/logging/AppLogger.h"

#include <filesystem>
#include <system_error>

namespace PVA::Core::Utils {

using MerrowinLab::Utils::AppLogger;

std::string IOUtils::GetDataPath()
{
    return GetAndroidDataPath();
}

std::string IOUtils::GetAndroidDataPath()
{
    std::filesystem::path dataPath;
    try {
        dataPath = engine::DataFolder::Path();
    } catch (const std::exception& exception) {
        AppLogger::PrintException(exception);
    }
    std::error_code error;
    if (!dataPath.empty() && std::filesystem::is_directory(dataPath, error)) {
        return dataPath.string();
    }
    const auto current = std::filesystem::current_path(error);
    AppLogger::PrintWarning("The data folder \"" + dataPath.string() + "\" does not exist; using the current directory \""
        + current.string() + "\".");
    return current.string();
}

std::string IOUtils::GetIOSDataPath()
{
    return engine::DataFolder::Path().string();
}

} // namespace PVA::Core::Utils
