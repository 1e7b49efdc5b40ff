#pragma once

#include <filesystem>

namespace PVA::Core::Utils {

// The folder of files shipped with the app (the source tree's assets/ folder). The app sets it
// from its settings; otherwise it is the "assets" folder beside the executable.
class StreamingAssets {
public:
    static std::filesystem::path Path();
    static void SetPath(std::filesystem::path folder);
    // Back to the folder beside the executable.
    static void ResetPath();
};

} // namespace PVA::Core::Utils
