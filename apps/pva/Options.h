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
// that kind before it are done. With `target` set the point is the centre of the text the screen
// shows (of the object of that name for "#NAME"), once it is shown and has settled.
struct TimedTap {
    double x;
    double y;
    double seconds;
    std::string afterLine;
    std::string target;
    bool back = false;  // the device's back key instead of a finger, once the target is shown
    bool Queued() const { return !afterLine.empty() || !target.empty(); }
};

// What the command line asked for.
struct Options {
    bool headless = false;
    std::optional<std::int64_t> frames;   // stop after this many frames
    std::optional<double> seconds;        // stop after this much time
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assetsDir;  // the shipped files (settings, icons)
    std::optional<std::filesystem::path> galleryDir;  // the folder that stands for the phone's gallery
    std::optional<std::string> host;        // cached as the auto-connect desktop before start
    std::optional<std::string> screenshot;  // write a PNG of the screen when the run ends
    std::vector<TimedEvent> events;
    std::vector<TimedTap> taps;
    std::optional<std::string> stepShots;  // PREFIX-NN.png just before each queued tap
    bool stopAfterTaps = false;  // stop a few seconds after the last queued tap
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
