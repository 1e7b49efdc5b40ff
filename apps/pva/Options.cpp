/*
 * Turns the command line into one Options value or an error message, and holds the help text that
 * main prints after an error or on --help. ParseOptions walks the arguments once; plain switches
 * set a field directly, while scripted-input options go through FindStep's table to a parser that
 * fills one TimedTap. Those parsers take the awaited log line off with CutAfterLine before they
 * read or split the rest, since that line may hold any character. They report failure by returning
 * false and ParseOptions words the message; ParseEvents writes its own.
 */
#include "Options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

namespace pva_app {

namespace {

// Longer runs and later events overflow the clock's count; nobody waits eleven days for a test.
constexpr double kMaxSeconds = 1000000;
// Spells out kMaxSeconds for error messages. The same number stands as plain text in FindStep's
// table and in Usage, so a new limit has to be changed in all of these places.
const std::string kSecondsRange = "from 0 to 1000000";

// Reads the whole text as one number. from_chars skips no leading space and takes no leading '+',
// so " 5" and "+5" are refused, as is a value too big for T.
template <class T>
bool ParseNumber(const std::string& text, T& value)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The end check refuses trailing characters: "2.5s" converts to 2.5 but stops at the 's', and
    // "1.5" read as an integer stops at the '.'.
    return ec == std::errc() && ptr == end;
}

// A finite number of seconds within the range, nothing after it.
bool ParseSeconds(const std::string& text, double& seconds)
{
    // from_chars reads "inf" and "nan" as valid doubles, hence the test for a finite value. Both
    // ends of the range are allowed, so a caller that can't use 0 has to test for it itself.
    return ParseNumber(text, seconds) && std::isfinite(seconds) && seconds >= 0 && seconds <= kMaxSeconds;
}

// "pause@0.5,resume@1" → the events in order; false on anything else.
bool ParseEvents(const std::string& text, std::vector<TimedEvent>& events, std::string& error)
{
    // Names are compared whole, so "focus" doesn't match "focus-lost" whatever the order of the
    // rows.
    static const std::pair<const char*, TimedEvent::Kind> kinds[] = {
        {"pause", TimedEvent::Kind::Pause}, {"resume", TimedEvent::Kind::Resume},
        {"focus-lost", TimedEvent::Kind::FocusLost}, {"focus", TimedEvent::Kind::Focus},
        {"quit", TimedEvent::Kind::Quit}, {"rotate", TimedEvent::Kind::Rotate}};
    std::stringstream items(text);
    std::string item;
    // getline gives no item after a final comma, so "pause@1," is one event and an empty text is
    // none, both accepted. An empty item in the middle, as in "pause@1,,quit@2", is refused below.
    while (std::getline(items, item, ',')) {
        const auto at = item.find('@');
        double seconds = 0;
        const std::string name = item.substr(0, at);
        const auto kind = std::find_if(std::begin(kinds), std::end(kinds), [&](const auto& k) { return name == k.first; });
        // The test for a missing '@' has to come first: npos + 1 wraps to 0, and the item's name
        // would then be read as its seconds.
        if (at == std::string::npos || kind == std::end(kinds) || !ParseSeconds(item.substr(at + 1), seconds)) {
            error = "--events takes items like pause@0.5 (pause, resume, focus-lost, focus, quit, rotate; seconds " + kSecondsRange
                + "), not '" + item + "'";
            return false;
        }
        // Events are appended as given, not sorted by time, and a repeated --events adds to the
        // same list. Those before a bad item stay in the list, so the error must be checked before
        // the list is used.
        events.push_back(TimedEvent{kind->second, seconds});
    }
    return true;
}

// "X,Y" → the point; false on anything else.
bool ParseXY(const std::string& text, double& x, double& y)
{
    // Splits at the first comma: in "1,2,3" the second part is "2,3", which isn't a number, so the
    // whole text is refused.
    const auto comma = text.find(',');
    return comma != std::string::npos && ParseNumber(text.substr(0, comma), x) && ParseNumber(text.substr(comma + 1), y) && std::isfinite(x)
        && std::isfinite(y);
}

// "X,Y", "+DX,DY" (when an offset is allowed), "#NAME" or a shown text → where input touches.
bool ParsePoint(const std::string& text, ScriptedPoint& point, bool offsetAllowed)
{
    point = ScriptedPoint{};
    // With no offset allowed, "+10,5" isn't a point either, as ParseNumber takes no '+', so it
    // ends up below as a text to look for. A negative offset is written "+-50,0"; "-50,0" is an
    // absolute point.
    if (offsetAllowed && text.starts_with('+')) {
        point.offset = true;
        return ParseXY(text.substr(1), point.x, point.y);
    }
    // What doesn't read as two finite numbers becomes the target, with the '#' of "#NAME" kept. A
    // shown text that itself looks like "3,4" is therefore taken as a point.
    if (!ParseXY(text, point.x, point.y)) {
        point.target = text;
    }
    // An empty target is how a plain point is told from a named one, so an empty text can't be let
    // through as a target.
    return !text.empty();
}

// Cuts a trailing "@after:TEXT" off `text` into the step's awaited line; false when TEXT is empty.
bool CutAfterLine(std::string& text, TimedTap& step)
{
    constexpr std::string_view after = "@after:";
    // The first marker counts, and everything after it, further '@' and ':' included, belongs to
    // the awaited line. In "540,960@after:Ready" the marker is at 7 and 7 characters long, so the
    // line is taken from 14 on and the text shrinks to "540,960".
    const auto at = text.find(after);
    if (at == std::string::npos) {
        return true;
    }
    step.afterLine = text.substr(at + after.size());
    text.resize(at);
    return !step.afterLine.empty();
}

// "540,960@2.5", "540,960@after:TEXT" or "540,960" (at the start) → the tap; false on anything else.
bool ParseTap(const std::string& text, TimedTap& tap)
{
    std::string body = text;
    if (!CutAfterLine(body, tap)) {
        return false;
    }
    // Looked for after the cut, or the '@' of "@after:" would be taken for the start of a time.
    // With no '@', substr(0, npos) gives the whole body and the time keeps its default of 0.
    const auto at = body.find('@');
    return ParseXY(body.substr(0, at), tap.at.x, tap.at.y) && (at == std::string::npos || ParseSeconds(body.substr(at + 1), tap.seconds));
}

// "WHAT" or "WHAT@after:TEXT" → a tap on what the screen shows as WHAT; false when WHAT is empty.
bool ParseTargetTap(const std::string& text, TimedTap& tap)
{
    std::string body = text;
    if (!CutAfterLine(body, tap)) {
        return false;
    }
    // Stored as it stands, with no try at coordinates: "540,960" here is a text to find on the
    // screen. The kind isn't touched, which lets ParseBackOn and ParseTurnOn set theirs and then
    // call this.
    tap.at.target = body;
    return !body.empty();
}

// "WHAT[@after:TEXT]" → the device's back key, once WHAT is shown.
bool ParseBackOn(const std::string& text, TimedTap& back)
{
    back.kind = TimedTap::Kind::Back;
    return ParseTargetTap(text, back);
}

// "WHAT[@after:TEXT]" → the phone turned a quarter, once WHAT is shown.
bool ParseTurnOn(const std::string& text, TimedTap& turn)
{
    turn.kind = TimedTap::Kind::Turn;
    return ParseTargetTap(text, turn);
}

// "A:B:C" → its fields.
std::vector<std::string> Fields(const std::string& text)
{
    std::vector<std::string> fields;
    std::stringstream items(text);
    // An empty text gives no fields and a final ':' adds none, so "A:B:" has two, while "A::B" has
    // three with an empty one in the middle.
    for (std::string item; std::getline(items, item, ':');) {
        fields.push_back(item);
    }
    return fields;
}

// Where a drag or hold is and, after it, an optional number of seconds it lasts.
bool ParseDuration(const std::vector<std::string>& fields, std::size_t index, double& duration)
{
    // A missing field leaves the caller's default in place. For a drag (index 2), two fields keep
    // 0.5, three set the time, and four are refused rather than ignored. Zero is refused too,
    // though ParseSeconds takes it.
    return fields.size() <= index || (fields.size() == index + 1 && ParseSeconds(fields[index], duration) && duration > 0);
}

// A drag's or hold's kind and lasting set, its @after:TEXT cut off into the step: the ':' fields of the rest.
std::optional<std::vector<std::string>> StepFields(const std::string& text, TimedTap& step, TimedTap::Kind kind, double duration)
{
    std::string body = text;
    step.kind = kind;
    step.duration = duration;
    // The cut comes before the split, as the marker itself holds a ':' and the awaited line may
    // hold more; splitting first would turn them into extra fields.
    if (!CutAfterLine(body, step)) {
        return std::nullopt;
    }
    return Fields(body);
}

// "FROM:TO[:SECONDS][@after:TEXT]" → a drag (half a second unless told).
bool ParseDrag(const std::string& text, TimedTap& drag)
{
    const auto fields = StepFields(text, drag, TimedTap::Kind::Drag, 0.5);
    // The size is tested before the fields are indexed. "100,200:+0,300:2" starts at 100,200, ends
    // 300 pixels above that and moves for 2 seconds.
    return fields && fields->size() >= 2 && ParsePoint((*fields)[0], drag.at, false) && ParsePoint((*fields)[1], drag.to, true)
        && ParseDuration(*fields, 2, drag.duration);
}

// As a drag, with the finger moving at once: a pull out of a list, which a rest would drop.
bool ParsePull(const std::string& text, TimedTap& pull)
{
    // ParseDrag leaves this flag alone, so it may be set beforehand.
    pull.rests = false;
    return ParseDrag(text, pull);
}

// "AT[:SECONDS][@after:TEXT]" → a long press (a second unless told).
bool ParseHold(const std::string& text, TimedTap& hold)
{
    const auto fields = StepFields(text, hold, TimedTap::Kind::Hold, 1);
    // An empty value gives an empty list of fields, which has to be refused before the first one
    // is read.
    return fields && !fields->empty() && ParsePoint((*fields)[0], hold.at, false) && ParseDuration(*fields, 1, hold.duration);
}

// "TEXT[@after:LINE]" → the text typed into the open keyboard's field.
bool ParseType(const std::string& text, TimedTap& type)
{
    type.kind = TimedTap::Kind::Type;
    // Copied whole and then cut in place, so commas and colons in the typed text are kept.
    type.text = text;
    return CutAfterLine(type.text, type) && !type.text.empty();
}

// "KEY[@after:LINE]" → an editing key pressed on the open keyboard.
bool ParseKey(const std::string& text, TimedTap& press)
{
    using Key = engine::KeyPress::Key;
    // Key::Back is a key of the open keyboard; the device's back key is a step kind of its own,
    // set by ParseBackOn.
    static const std::pair<const char*, Key> keys[] = {{"enter", Key::Enter}, {"backspace", Key::Backspace}, {"delete", Key::Delete},
        {"left", Key::Left}, {"right", Key::Right}, {"home", Key::Home}, {"end", Key::End}, {"back", Key::Back}};
    std::string name = text;
    press.kind = TimedTap::Kind::Key;
    if (!CutAfterLine(name, press)) {
        return false;
    }
    const auto key = std::find_if(std::begin(keys), std::end(keys), [&](const auto& k) { return name == k.first; });
    if (key == std::end(keys)) {
        return false;
    }
    press.key = key->second;
    press.text = name;
    return true;
}

// "SECONDS[@after:TEXT]" → a pause before the next queued step.
bool ParsePause(const std::string& text, TimedTap& pause)
{
    std::string body = text;
    pause.kind = TimedTap::Kind::Pause;
    // The seconds go into duration, not into the seconds field, which holds the time of an
    // unqueued tap.
    return CutAfterLine(body, pause) && ParseSeconds(body, pause.duration) && pause.duration > 0;
}

// The options of scripted input: each parses its value into one step.
struct StepOption {
    const char* name;
    bool (*parse)(const std::string&, TimedTap&);
    // Completes the message "--tap takes ..., not '...'" that ParseOptions builds, so it has to
    // read well after "takes".
    const char* takes;
};

// Gives the row for an option's exact name, or null when arg isn't a scripted-input option. The
// table is static, so the pointer stays valid after the return.
const StepOption* FindStep(const std::string& arg)
{
    // A new kind of step needs a row here and its lines in Usage; ParseOptions itself stays as it
    // is.
    static const StepOption steps[] = {
        {"--tap", ParseTap, "a screen point and an optional time like 540,960@2.5 (seconds from 0 to 1000000) or @after:TEXT"},
        {"--tap-on", ParseTargetTap, "a name or a text and an optional @after:TEXT"},
        {"--back-on", ParseBackOn, "a name or a text and an optional @after:TEXT"},
        {"--turn-on", ParseTurnOn, "a name or a text and an optional @after:TEXT"},
        {"--drag", ParseDrag, "FROM:TO[:SECONDS][@after:TEXT] (each a point X,Y, a #NAME or a text; TO may be +DX,DY)"},
        {"--pull", ParsePull, "FROM:TO[:SECONDS][@after:TEXT] (as for --drag)"},
        {"--hold", ParseHold, "AT[:SECONDS][@after:TEXT] (a point X,Y, a #NAME or a text)"},
        {"--type", ParseType, "a text to type and an optional @after:TEXT"},
        {"--key", ParseKey, "enter, backspace, delete, left, right, home, end or back, and an optional @after:TEXT"},
        {"--pause", ParsePause, "seconds (more than 0, at most 1000000) and an optional @after:TEXT"}};
    const auto found = std::find_if(std::begin(steps), std::end(steps), [&](const StepOption& step) { return arg == step.name; });
    return found == std::end(steps) ? nullptr : found;
}

} // namespace

std::string Usage()
{
    return "usage: pva [--headless] [--frames N] [--seconds S] [--data-dir DIR] [--assets-dir DIR] [--gallery DIR]\n"
           "           [--screenshot FILE] [--events LIST] [--host ADDRESS] [--tap X,Y[@SECONDS|@after:TEXT]]...\n"
           "           [--tap-on WHAT[@after:TEXT]]... [--drag FROM:TO[:SECONDS][@after:TEXT]]...\n"
           "           [--pull FROM:TO[:SECONDS][@after:TEXT]]...\n"
           "           [--hold AT[:SECONDS][@after:TEXT]]... [--type TEXT[@after:LINE]]... [--key KEY[@after:LINE]]...\n"
           "           [--back-on WHAT[@after:TEXT]]... [--turn-on WHAT[@after:TEXT]]...\n"
           "           [--pause SECONDS[@after:TEXT]]...\n"
           "           [--step-shots PREFIX] [--stop-after-taps] [--list-controls]\n"
           "           [--no-logging]\n"
           "  --headless      run without a window\n"
           "  --frames N      stop after N frames\n"
           "  --seconds S     stop after S seconds (at most 1000000, as for event times)\n"
           "  --data-dir DIR  keep the app's files in DIR\n"
           "  --assets-dir DIR  read the shipped files (settings, icons) from DIR\n"
           "  --gallery DIR   the folder that stands for the phone's gallery: a picture picked from the\n"
           "                  gallery is its most recently changed PNG or JPEG file (no gallery without it)\n"
           "  --screenshot FILE  write a PNG of the screen when the run ends (headless, 3 frames\n"
           "                  unless --frames or --seconds says otherwise)\n"
           "  --events LIST   play platform events, e.g. pause@0.5,resume@1,focus-lost@1.2,focus@1.4,quit@2;\n"
           "                  rotate@S turns the phone a quarter at S seconds (portrait to landscape and back)\n"
           "  --host ADDRESS  connect to the desktop at ADDRESS by itself, as if it had connected there before:\n"
           "                  a returning user, so the first-start slides are not shown\n"
           "  --tap X,Y[@SECONDS]  touch the screen at pixel X,Y (from the bottom left) at SECONDS\n"
           "                  (0 unless given) and lift the finger a moment later; repeatable; with\n"
           "                  @after:TEXT once a log line holds TEXT, after the queued steps before it\n"
           "  --tap-on WHAT[@after:TEXT]  touch the centre of the shown text WHAT (one a button holds\n"
           "                  before a bare label of the same words; or, for #NAME, of the\n"
           "                  shown object NAME) once it has been in sight for a moment (and TEXT logged),\n"
           "                  in turn with the other queued steps; WHAT|OTHER touches the first of those shown\n"
           "  --drag FROM:TO[:SECONDS]  put a finger down at FROM, rest it there 0.3 s, move it to TO over\n"
           "                  SECONDS (0.5 unless given) and lift it there; FROM and TO are each X,Y, #NAME or a shown text\n"
           "                  (with no ':' in it), TO may be +DX,DY from FROM; queued, with @after:TEXT too\n"
           "  --pull FROM:TO[:SECONDS]  as --drag, with no rest: the finger moves as it comes down, as\n"
           "                  when a preset is pulled out of the presets panel\n"
           "  --hold AT[:SECONDS]  a long press: the finger stays down at AT (as for --drag) for SECONDS\n"
           "                  (1 unless given); queued, with @after:TEXT too\n"
           "  --type TEXT     type TEXT into the field the keyboard is open for, once it is open; queued\n"
           "  --key KEY       press enter, backspace, delete, left, right, home, end or back on the open\n"
           "                  keyboard (enter is Done on a single line, back cancels); queued\n"
           "  --back-on WHAT[@after:TEXT]  press the device's back key once WHAT is shown, as --tap-on would\n"
           "                  touch it; queued\n"
           "  --turn-on WHAT[@after:TEXT]  turn the phone a quarter once WHAT is shown, as --tap-on would\n"
           "                  touch it; queued\n"
           "  --pause SECONDS  touch nothing for SECONDS before the next queued step; queued\n"
           "  --step-shots PREFIX  write PREFIX-01.png, PREFIX-02.png, ... just before each queued step\n"
           "  --stop-after-taps  stop three seconds after the last queued step\n"
           "  --list-controls print each drawn control with its centre and size when the run ends\n"
           "  --no-logging    write no log lines\n";
}

// Stops at the first bad argument and returns with the error set and the options filled only up to
// there, so callers test the error before they use the options. A repeated single-value option
// keeps its last value; events and steps add up.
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
            // Moves the loop's own index on, so the value isn't read again as an option. It is
            // taken as it comes, even when it begins with "--".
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
            // A count of 0 is accepted and differs from no --frames at all, which leaves the
            // optional empty.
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
        } else if (const auto* step = FindStep(arg)) {
            // Made anew for each option, so nothing carries over from the step before, and a
            // half-filled one is dropped when its parser fails.
            TimedTap tap{};
            if (!value(text)) {
                return result;
            }
            if (!step->parse(text, tap)) {
                result.error = arg + " takes " + step->takes + ", not '" + text + "'";
                return result;
            }
            // All kinds of step share this list, so queued steps keep their order on the command
            // line across different options.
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
            // An empty argument counts as a value for the lambda above, so it has to be refused
            // here.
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
    // Done after the loop so that the order of the options doesn't matter: --frames may come
    // before or after --screenshot.
    if (o.screenshot) {
        o.headless = true;
        // Without a limit of its own the run gets 3 frames; with --seconds 5 the frame count stays
        // unset.
        if (!o.frames && !o.seconds) {
            o.frames = 3;
        }
    }
    return result;
}

} // namespace pva_app
