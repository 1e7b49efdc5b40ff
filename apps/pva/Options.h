#pragma once

#include "engine/scene/input/KeyPress.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pva_app {

// A platform notification to play at a time of the run (seconds of real time from the start).
struct TimedEvent {
    // Rotate turns the phone a quarter: portrait to landscape, landscape to portrait.
    enum class Kind { Pause, Resume, FocusLost, Focus, Quit, Rotate };
    Kind kind;
    double seconds;
};

// Where scripted input touches: a screen point (pixels, origin bottom left as the scene counts), or,
// with `target` set, the centre of the text the screen shows (of the object of that name for
// "#NAME"), once it is shown and has settled. A drag's end may be an offset from its start instead.
struct ScriptedPoint {
    double x = 0;
    double y = 0;
    std::string target;
    bool offset = false;
};

// One step of scripted input. A tap at a point may come at a time of the run; every other step,
// and a tap with `afterLine` or a target, is queued: it comes once the app has logged a line holding
// `afterLine` and the queued steps before it are done. Text and keys go to the field the keyboard
// is open for, once it is open.
struct TimedTap {
    // Back: the device's back key once `at` is shown; Turn: the phone turned a quarter then;
    // Pause: nothing touches the screen for `duration`, as a user stopping to think.
    enum class Kind { Tap, Drag, Hold, Type, Key, Back, Turn, Pause };
    Kind kind = Kind::Tap;
    ScriptedPoint at;
    ScriptedPoint to;         // where a drag ends
    double seconds = 0;       // when an unqueued tap comes
    double duration = 0;      // how long a drag moves, a hold stays down or a pause lasts
    bool rests = true;        // a drag's finger rests a moment before it moves (a pull's does not)
    std::string text;         // what is typed; the key's name for a key
    engine::KeyPress::Key key = engine::KeyPress::Key::Enter;
    std::string afterLine;
    bool Queued() const { return kind != Kind::Tap || !afterLine.empty() || !at.target.empty(); }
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
    std::optional<std::string> stepShots;  // PREFIX-NN.png just before each queued step
    bool stopAfterTaps = false;  // stop a few seconds after the last queued step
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
