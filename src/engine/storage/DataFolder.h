#pragma once

#include <filesystem>

namespace engine {

// The app's persistent data folder: $XDG_DATA_HOME/pva, else ~/.local/share/pva, else the current
// directory. SetPath overrides it (tests, --data-dir). The folder is created when asked for.
// Any thread.
class DataFolder {
public:
    static std::filesystem::path Path();
    // An empty path goes back to the default.
    static void SetPath(std::filesystem::path path);
};

} // namespace engine
