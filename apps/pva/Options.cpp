#include "Options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace pva_app {

namespace {

// Longer runs and later events overflow the clock's count; nobody waits eleven days for a test.
constexpr double kMaxSeconds = 1000000;
const std::string kSecondsRange = "from 0 to 1000000";

template <class T>
bool ParseNumber(const std::string& text, T& value)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// A finite number of seconds within the range, nothing after it.
bool ParseSeconds(const std::string& text, double& seconds)
{
    return ParseNumber(text, seconds) && std::isfinite(seconds) && seconds >= 0 && seconds <= kMaxSeconds;
}

// "pause@0.5,resume@1" → the events in order; false on anything else.
bool ParseEvents(const std::string& text, std::vector<TimedEvent>& events, std::string& error)
{
    static const std::pair<const char*, TimedEvent::Kind> kinds[] = {
        {"pause", TimedEvent::Kind::Pause}, {"resume", TimedEvent::Kind::Resume},
        {"focus-lost", TimedEvent::Kind::FocusLost}, {"focus", TimedEvent::Kind::Focus},
        {"quit", TimedEvent::Kind::Quit}};
    std::stringstream items(text);
    std::string item;
    while (std::getline(items, item, ',')) {
        const auto at = item.find('@');
        double seconds = 0;
        const std::string name = item.substr(0, at);
        const auto kind = std::find_if(std::begin(kinds), std::end(kinds), [&](const auto& k) { return name == k.first; });
        if (at == std::string::npos || kind == std::end(kinds) || !ParseSeconds(item.substr(at + 1), seconds)) {
            error = "--events takes items like pause@0.5 (pause, resume, focus-lost, focus, quit; seconds " + kSecondsRange + "), not '"
                + item + "'";
            return false;
        }
        events.push_back(TimedEvent{kind->second, seconds});
    }
    return true;
}

// "540,960@2.5", "540,960@after:TEXT" or "540,960" (at the start) → the tap; false on anything else.
bool ParseTap(const std::string& text, TimedTap& tap)
{
    const auto at = text.find('@');
    const std::string point = text.substr(0, at);
    const auto comma = point.find(',');
    if (comma == std::string::npos || !ParseNumber(point.substr(0, comma), tap.x) || !ParseNumber(point.substr(comma + 1), tap.y)
        || !std::isfinite(tap.x) || !std::isfinite(tap.y)) {
        return false;
    }
    tap.seconds = 0;
    if (constexpr std::string_view after = "after:"; at != std::string::npos && text.compare(at + 1, after.size(), after) == 0) {
        tap.afterLine = text.substr(at + 1 + after.size());
        return !tap.afterLine.empty();
    }
    return at == std::string::npos || ParseSeconds(text.substr(at + 1), tap.seconds);
}

// "WHAT" or "WHAT@after:TEXT" → a tap on what the screen shows as WHAT; false when WHAT is empty.
bool ParseTargetTap(const std::string& text, TimedTap& tap)
{
    constexpr std::string_view after = "@after:";
    const auto at = text.find(after);
    tap = TimedTap{0, 0, 0, at == std::string::npos ? std::string() : text.substr(at + after.size()), text.substr(0, at)};
    return !tap.target.empty() && (at == std::string::npos || !tap.afterLine.empty());
}

} // namespace

std::string Usage()
{
    return "usage: pva [--headless] [--frames N] [--seconds S] [--data-dir DIR] [--assets-dir DIR] [--gallery DIR]\n"
           "           [--screenshot FILE] [--events LIST] [--host ADDRESS] [--tap X,Y[@SECONDS|@after:TEXT]]...\n"
           "           [--tap-on WHAT[@after:TEXT]]... [--back-on WHAT[@after:TEXT]]... [--step-shots PREFIX]\n"
           "           [--stop-after-taps]\n"
           "           [--list-controls] [--no-logging]\n"
           "  --headless      run without a window\n"
           "  --frames N      stop after N frames\n"
           "  --seconds S     stop after S seconds (at most 1000000, as for event times)\n"
           "  --data-dir DIR  keep the app's files in DIR\n"
           "  --assets-dir DIR  read the shipped files (settings, icons) from DIR\n"
           "  --gallery DIR   the folder that stands for the phone's gallery: a picture picked from the\n"
           "                  gallery is its most recently changed PNG or JPEG file (no gallery without it)\n"
           "  --screenshot FILE  write a PNG of the screen when the run ends (headless, 3 frames\n"
           "                  unless --frames or --seconds says otherwise)\n"
           "  --events LIST   play platform events, e.g. pause@0.5,resume@1,focus-lost@1.2,focus@1.4,quit@2\n"
           "  --host ADDRESS  connect to the desktop at ADDRESS by itself, as if it had connected there before\n"
           "  --tap X,Y[@SECONDS]  touch the screen at pixel X,Y (from the bottom left) at SECONDS\n"
           "                  (0 unless given) and lift the finger a moment later; repeatable; with\n"
           "                  @after:TEXT once a log line holds TEXT, after the @after taps before it\n"
           "  --tap-on WHAT[@after:TEXT]  touch the centre of the shown text WHAT (or, for #NAME, of the\n"
           "                  shown object NAME) once it has been in sight for a moment (and TEXT logged),\n"
           "                  in turn with the @after taps\n"
           "  --back-on WHAT[@after:TEXT]  press the back key as --tap-on would touch WHAT, in turn with those taps\n"
           "  --step-shots PREFIX  write PREFIX-01.png, PREFIX-02.png, ... just before each of those taps\n"
           "  --stop-after-taps  stop three seconds after the last of those taps\n"
           "  --list-controls print each drawn control with its centre and size when the run ends\n"
           "  --no-logging    write no log lines\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args)
{
    ParseResult result;
    Options& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                result.error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--no-logging") {
            o.logging = false;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--frames") {
            std::int64_t frames = 0;
            if (!value(text)) {
                return result;
            }
            if (!ParseNumber(text, frames) || frames < 0) {
                result.error = "--frames takes a whole number of frames, not '" + text + "'";
                return result;
            }
            o.frames = frames;
        } else if (arg == "--seconds") {
            double seconds = 0;
            if (!value(text)) {
                return result;
            }
            if (!ParseSeconds(text, seconds)) {
                result.error = "--seconds takes a number of seconds " + kSecondsRange + ", not '" + text + "'";
                return result;
            }
            o.seconds = seconds;
        } else if (arg == "--data-dir") {
            if (!value(text)) {
                return result;
            }
            o.dataDir = text;
        } else if (arg == "--assets-dir") {
            if (!value(text)) {
                return result;
            }
            o.assetsDir = text;
        } else if (arg == "--gallery") {
            if (!value(text)) {
                return result;
            }
            o.galleryDir = text;
        } else if (arg == "--events") {
            if (!value(text) || !ParseEvents(text, o.events, result.error)) {
                return result;
            }
        } else if (arg == "--tap") {
            TimedTap tap{};
            if (!value(text)) {
                return result;
            }
            if (!ParseTap(text, tap)) {
                result.error = "--tap takes a screen point and an optional time like 540,960@2.5 (seconds " + kSecondsRange + "), not '"
                    + text + "'";
                return result;
            }
            o.taps.push_back(tap);
        } else if (arg == "--tap-on" || arg == "--back-on") {
            TimedTap tap{};
            if (!value(text)) {
                return result;
            }
            if (!ParseTargetTap(text, tap)) {
                result.error = arg + " takes a name or a text and an optional @after:TEXT, not '" + text + "'";
                return result;
            }
            tap.back = arg == "--back-on";
            o.taps.push_back(tap);
        } else if (arg == "--stop-after-taps") {
            o.stopAfterTaps = true;
        } else if (arg == "--step-shots") {
            if (!value(text)) {
                return result;
            }
            o.stepShots = text;
        } else if (arg == "--list-controls") {
            o.listControls = true;
        } else if (arg == "--host") {
            if (!value(text)) {
                return result;
            }
            if (text.empty()) {
                result.error = "--host takes a desktop address";
                return result;
            }
            o.host = text;
        } else if (arg == "--screenshot") {
            if (!value(text)) {
                return result;
            }
            o.screenshot = text;
        } else {
            result.error = "unknown argument '" + arg + "'";
            return result;
        }
    }
    if (o.screenshot) {
        o.headless = true;
        if (!o.frames && !o.seconds) {
            o.frames = 3;
        }
    }
    return result;
}

} // namespace pva_app
