#include "Options.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace pva_app {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& value)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

} // namespace

std::string Usage()
{
    return "usage: pva [--headless] [--frames N] [--seconds S] [--data-dir DIR] [--screenshot FILE] [--no-logging]\n"
           "  --headless      run without a window\n"
           "  --frames N      stop after N frames\n"
           "  --seconds S     stop after S seconds\n"
           "  --data-dir DIR  keep the app's files in DIR\n"
           "  --screenshot FILE  write a PNG of the screen when the run ends (headless, 3 frames\n"
           "                  unless --frames or --seconds says otherwise)\n"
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
            if (!ParseNumber(text, seconds) || !std::isfinite(seconds) || seconds < 0) {
                result.error = "--seconds takes a number of seconds, not '" + text + "'";
                return result;
            }
            o.seconds = seconds;
        } else if (arg == "--data-dir") {
            if (!value(text)) {
                return result;
            }
            o.dataDir = text;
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
