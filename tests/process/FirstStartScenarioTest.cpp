// A user's first start, the real app against the stand-in desktop as processes on 127.0.0.1: the
// onboarding slides, the desktop found by discovery and connected to, a tap on its button, the
// button recoloured in the editor and saved; then the next start connects by itself and draws
// the change.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include "process/AppAndStubProcesses.h"

#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace pva_process_test;

// The name the desktop answers discovery with; its "#0" marks it free, and the list leaves it out.
const std::string kDesktopName = "First Start Desk";
const std::string kDesktopAnswer = kDesktopName + "#0";
const std::string kButtonName = std::string("#Button_") + kFirstButton;

// Each line appears in the output, after the one before it.
void ExpectInOrder(const std::string& output, const std::vector<std::string>& lines)
{
    std::size_t from = 0;
    for (const auto& line : lines) {
        const auto at = output.find(line, from);
        ASSERT_NE(at, std::string::npos) << "missing or out of order: " << line << "\n" << output;
        from = at + line.size();
    }
}

// The colour drawn inside the first button, as the run's control list places it, in its end
// screenshot: halfway from the button's centre to its lower edge, clear of its caption.
std::optional<QColor> DrawnButtonColour(const std::string& output, const fs::path& screenshot)
{
    std::smatch placed;
    const std::regex line(std::string("Control Button_") + kFirstButton + " at (-?[0-9]+),(-?[0-9]+) size ([0-9]+)x([0-9]+)");
    if (!std::regex_search(output, placed, line)) {
        return std::nullopt;
    }
    const QImage image(QString::fromStdString(screenshot.string()));
    // The list counts from the bottom left, the picture from the top left.
    const int x = std::stoi(placed[1]);
    const int y = std::stoi(placed[2]) - std::stoi(placed[4]) / 4;
    if (image.isNull() || !image.valid(x, image.height() - 1 - y)) {
        return std::nullopt;
    }
    return image.pixelColor(x, image.height() - 1 - y);
}

// A colour as the desktop stores it: "RRGGBBAA" in hexadecimal.
QColor StoredColour(const std::string& text)
{
    const auto channel = [&](int at) { return static_cast<int>(std::stoul(text.substr(at, 2), nullptr, 16)); };
    return text.size() == 8 ? QColor(channel(0), channel(2), channel(4), channel(6)) : QColor();
}

TEST(FirstStartScenarioTest, TheFirstStartConnectsEditsAndSavesAndTheNextStartConnectsByItselfAndDrawsTheChange)
{
    const fs::path dir = FreshDir("pva-first-start");
    const fs::path log = dir / "requests.jsonl";
    const StubPorts ports{FreePort(SOCK_STREAM), FreePort(SOCK_DGRAM), FreePort(SOCK_DGRAM)};
    ASSERT_GT(ports.server, 0);
    ASSERT_GT(ports.request, 0);
    ASSERT_GT(ports.answer, 0);
    const StubProcess stub(ports, log, {"--grant-editing", "--name", kDesktopAnswer});
    ASSERT_TRUE(stub.Started());
    const std::string app = AppCommand(dir, ports);
    const fs::path shots = fs::path(PVA_SOURCE_DIR) / "build" / "screenshots";
    fs::create_directories(shots);

    // No cached host: after the slides the connection screen lists what discovery finds. Each tap
    // waits for its target to be shown; the last, once the saved layout is back in view mode,
    // keeps the run going until then. Bounded far beyond a slow build's need.
    std::vector<std::string> taps = kOnboardingTaps;
    taps.insert(taps.end(), {kDesktopName + "@after:Host row " + kDesktopAnswer, "#AutoConnect", "CONNECT", kButtonName + "@after:Layout drawn"});
    const auto road = EditorRoadTaps({"Background", "Colour", "Palette"}, "#ColorPaletteItem");
    taps.insert(taps.end(), road.begin(), road.end());
    taps.push_back(kButtonName + "@after:App mode now View");
    const fs::path firstShot = shots / "first-start-1-saved.png";
    const std::string first
        = RunCommand(app + " --seconds 75 --stop-after-taps --list-controls --screenshot '" + firstShot.string() + "'" + TapsOn(taps));
    ExpectInOrder(first, {"Network state SelectConnection", "Tap on GET STARTED at",
                          "Tap on " + kDesktopName + " at", "Tap on CONNECT at", "Network state Connected", "Layout drawn",
                          "Tap on " + kButtonName + " at", "App mode now Editor", "Tap on #ColorPaletteItem at", "Tap on Save at",
                          "App mode now View", "Tap on " + kButtonName + " at"});
    if (HasFatalFailure()) {
        return;
    }
    const std::string desktopLog = ReadFile(log);
    const int firstTaps = SingleTapsOn(desktopLog, kFirstButton);
    EXPECT_GT(firstTaps, 0) << "the tap on the drawn button did not reach the desktop:\n" << desktopLog;
    const auto saved = SavedParameter(desktopLog, "Background.Color");
    ASSERT_TRUE(saved.has_value()) << "the desktop received no saved button with a background colour:\n" << desktopLog;
    const QColor colour = StoredColour(*saved);
    ASSERT_TRUE(colour.isValid()) << *saved;
    EXPECT_EQ(DrawnButtonColour(first, firstShot), colour) << "back in view mode the button is not drawn in " << *saved;

    // The next start: no slides to tap and no host given. The cached auto-connect host is
    // connected by itself; the desktop sends the layout with the saved button.
    const fs::path secondShot = shots / "first-start-2-next-start.png";
    const std::string second = RunCommand(app + " --seconds 30 --stop-after-taps --list-controls --screenshot '" + secondShot.string()
                                          + "'" + TapsOn({kButtonName + "@after:Layout drawn"}));
    ExpectInOrder(second, {"Network state AutoConnect", "Connecting to the cached host " + kDesktopAnswer + " (127.0.0.1)",
                           "Network state Connected", "Layout drawn", "Tap on " + kButtonName + " at"});
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_EQ(second.find("Network state SelectConnection"), std::string::npos) << "the connection screen opened:\n" << second;
    // Neither slides nor any other screen lies over the layout: the tap reaches the button.
    EXPECT_GT(SingleTapsOn(ReadFile(log), kFirstButton), firstTaps) << ReadFile(log);
    EXPECT_EQ(DrawnButtonColour(second, secondShot), colour) << "the next start does not draw the button in " << *saved;
    fs::remove_all(dir);
}

} // namespace
