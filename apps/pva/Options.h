#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pva_app {

// A platform notification to play at a time of the run (seconds of real time from the start).
struct TimedEvent {
    enum class Kind { Pause, Resume, FocusLost, Focus, Quit };
    Kind kind;
    double seconds;
};

// A tap at a screen point (pixels, origin bottom left as the scene counts) at a time of the run,
// or, when `afterLine` is set, once the app has logged a line holding that text and the taps of
// that kind before it are done.
struct TimedTap {
    double x;
    double y;
    double seconds;
    std::string afterLine;
};

// What the command line asked for.
struct Options {
    bool headless = false;
    std::optional<std::int64_t> frames;   // stop after this many frames
    std::optional<double> seconds;        // stop after this much time
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assetsDir;  // the shipped files (settings, icons)
    std::optional<std::string> host;        // cached as the auto-connect desktop before start
    std::optional<std::string> screenshot;  // write a PNG of the screen when the run ends
    std::vector<TimedEvent> events;
    std::vector<TimedTap> taps;
    bool listControls = false;  // print the drawn controls with their centres when the run ends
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
