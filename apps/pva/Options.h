#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pva_app {

// What the command line asked for.
struct Options {
    bool headless = false;
    std::optional<std::int64_t> frames;   // stop after this many frames
    std::optional<double> seconds;        // stop after this much time
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::string> screenshot;  // write a PNG of the screen when the run ends
    bool logging = true;
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the arguments were fine
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string Usage();

} // namespace pva_app
