#pragma once

#include <string>

namespace PVA::Core::Utils {

// Where the app keeps its files.
class IOUtils {
public:
    // The app's data folder.
    static std::string GetDataPath();
    // The platform's persistent data folder when it exists, else the process's current directory.
    static std::string GetAndroidDataPath();
    static std::string GetIOSDataPath();
};

} // namespace PVA::Core::Utils
