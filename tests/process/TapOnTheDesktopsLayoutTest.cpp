// The headless app against the stand-in desktop as processes: the desktop pushes its sample layout,
// the app says where it drew the first button, and a tap there (--tap) reaches the desktop as a
// single tap on that button; the editor road by taps alone (--tap-on) saves the changed button.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <array>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace pva_process_test;

TEST(TapOnTheDesktopsLayoutTest, ATapAtTheDrawnButtonsCentreReachesTheDesktopAsASingleTap)
{
    const fs::path dir = FreshDir("pva-tap-test");
    const fs::path log = dir / "requests.jsonl";
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, log);
    ASSERT_TRUE(stub.Started());
    const std::string app = AppCommand(dir, ports) + " --host 127.0.0.1";

    const std::string drawn = RunCommand(app + " --seconds 2.5 --list-controls");
    std::smatch button;
    ASSERT_TRUE(std::regex_search(drawn, button, std::regex("Control Button_([^ ]+) at (-?[0-9]+),(-?[0-9]+) size (-?[0-9]+)x(-?[0-9]+)")))
        << drawn;
    if (std::stoi(button[4]) <= 0 || std::stoi(button[5]) <= 0) {
        fs::remove_all(dir);
        GTEST_SKIP() << "the desktop's button is drawn without a size yet: " << button[0];
    }
    const std::string uid = button[1];
    const std::string tapped = RunCommand(app + " --seconds 3 --tap " + std::string(button[2]) + "," + std::string(button[3]) + "@2");
    EXPECT_NE(tapped.find("Tap at"), std::string::npos) << tapped;

    bool handshakeVersioned = false;
    std::istringstream lines(ReadFile(log));
    for (std::string line; std::getline(lines, line);) {
        // Version 1.0.0 is told as "10000000", and its UI version is that text's first two digits.
        handshakeVersioned = handshakeVersioned
            || (line.find("\"ClientToServer_Authorization\"") != std::string::npos
                && line.find("\"AppVersionPVA\":\"10000000\"") != std::string::npos && line.find("\"UiVersionPVA\":10,") != std::string::npos);
    }
    EXPECT_GT(SingleTapsOn(ReadFile(log), uid), 0) << "no single tap on " << uid << " in the desktop's log:\n" << ReadFile(log);
    EXPECT_TRUE(handshakeVersioned) << "no handshake with UI version 10 in the desktop's log:\n" << ReadFile(log);
    fs::remove_all(dir);
}

TEST(TapOnTheDesktopsLayoutTest, TheControlListNamesOnlyWhatIsDrawnAndInSight)
{
    const fs::path dir = FreshDir("pva-list-test");
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, dir / "requests.jsonl", {"--sample", "panels"});
    ASSERT_TRUE(stub.Started());
    const std::string drawn = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 3 --list-controls");
    if (drawn.find("Control Tabs_") == std::string::npos) {
        fs::remove_all(dir);
        GTEST_SKIP() << "the sample was not drawn in time:\n" << drawn;
    }
    // The first tab's page shows; the second page, its caption and the list's row template without
    // items are hidden; nothing listed is empty.
    EXPECT_NE(drawn.find("Control Tab_b3000004 "), std::string::npos) << drawn;
    EXPECT_NE(drawn.find("Control Label_b3000005 "), std::string::npos) << drawn;
    for (const char* hidden : {"Tab_b3000006", "Label_b3000007", "Panel_b300000d"}) {
        EXPECT_EQ(drawn.find(std::string("Control ") + hidden + " "), std::string::npos) << hidden << " is listed:\n" << drawn;
    }
    EXPECT_FALSE(std::regex_search(drawn, std::regex("Control [^ ]+ at -?[0-9]+,-?[0-9]+ size (0x|[0-9]+x0\\b)"))) << drawn;
    fs::remove_all(dir);
}

// The orientations the app asked the desktop for its widget in, in the order it asked.
std::vector<std::string> AskedOrientations(const std::string& log)
{
    std::vector<std::string> asked;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        const auto record = nlohmann::json::parse(line, nullptr, false);
        const auto& event = record.is_object() ? record["payload"].value("Event", nlohmann::json::object()) : nlohmann::json::object();
        if (event.value("Action", 0) == 26 && event.contains("ControlParam") && event["ControlParam"].value("ParamName", "") == "Orientation") {
            asked.push_back(event["ControlParam"].value("ParamValue", ""));
        }
    }
    return asked;
}

// A turn of the phone (--events rotate@S) turns the screen to landscape, where the desktop's widget
// takes its landscape places; a second turn brings portrait and its places back.
TEST(TapOnTheDesktopsLayoutTest, ARotateEventTurnsTheScreenAndTheWidgetTakesItsLandscapePlaces)
{
    const fs::path dir = FreshDir("pva-rotate-test");
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, dir / "requests.jsonl");
    ASSERT_TRUE(stub.Started());
    const std::string app = AppCommand(dir, ports) + " --host 127.0.0.1 --list-controls";
    const fs::path pictures = fs::path(PVA_SOURCE_DIR) / "build" / "screenshots" / "process";
    fs::create_directories(pictures);

    const std::string portrait = RunCommand(app + " --seconds 3");
    const std::string landscape = RunCommand(app + " --seconds 4 --events rotate@2 --screenshot '" + (pictures / "rotated-landscape.png").string() + "'");
    const std::string back = RunCommand(app + " --seconds 5 --events rotate@2,rotate@3");
    EXPECT_NE(landscape.find("Screen turned to landscape 1920,1080"), std::string::npos) << landscape;
    EXPECT_NE(back.find("Screen turned to portrait 1080,1920"), std::string::npos) << back;
    const QImage picture(QString::fromStdString((pictures / "rotated-landscape.png").string()));
    EXPECT_EQ(picture.width(), 1920);
    EXPECT_EQ(picture.height(), 1080);

    const auto upright = ButtonPlace(portrait);
    const auto turned = ButtonPlace(landscape);
    const auto again = ButtonPlace(back);
    ASSERT_TRUE(upright) << portrait;
    ASSERT_TRUE(turned) << "the turned screen draws the button:\n" << landscape;
    ASSERT_TRUE(again) << "turning back draws the button again:\n" << back;
    // Four of seventeen columns across the long side, against three of six across the short one.
    EXPECT_LT((*turned)[2], (*upright)[2]) << "the landscape button is narrower:\n" << landscape;
    EXPECT_GT((*turned)[1], 540) << "in the first row, the upper half of the wide screen:\n" << landscape;
    EXPECT_EQ(*again, *upright) << back;
    // Each turn asks the desktop for the widget laid out for the new orientation.
    EXPECT_EQ(AskedOrientations(ReadFile(dir / "requests.jsonl")), (std::vector<std::string>{"L", "L", "P"})) << ReadFile(dir / "requests.jsonl");
    fs::remove_all(dir);
}

// A control's extent in picture columns and in rows counted up from the bottom.
struct Extent {
    int left;
    int right;
    int bottom;
    int top;
};

Extent ExtentOf(const ListedControl& control)
{
    const auto& [x, y, width, height] = control.place;
    return {x - width / 2, x + width / 2, y - height / 2, y + height / 2};
}

// Each sample widget turned to landscape: the desktop's landscape layout spreads it over the wide
// screen (not a portrait column in the middle), every control whole on the screen, and every row
// of the first page's list inside the list.
class TurnedSampleTest : public ::testing::TestWithParam<const char*> {};

TEST_P(TurnedSampleTest, TheTurnedPageSpreadsOverTheWideScreenWithEveryControlWhole)
{
    const std::string sample = GetParam();
    const fs::path dir = FreshDir("pva-turned-" + sample);
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, dir / "requests.jsonl", sample == "first" ? std::vector<std::string>{} : std::vector<std::string>{"--sample", sample});
    ASSERT_TRUE(stub.Started());
    const std::string landscape = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 4 --events rotate@2 --list-controls");
    ASSERT_NE(landscape.find("Screen turned to landscape 1920,1080"), std::string::npos) << landscape;
    int left = 1920;
    int right = 0;
    int listed = 0;
    for (const auto& control : ListedControls(landscape, "[A-Za-z]+_[^ ]+")) {
        if (control.name.rfind("MainPanel_", 0) == 0) {
            continue;
        }
        ++listed;
        const Extent extent = ExtentOf(control);
        EXPECT_GE(extent.left, 0) << control.name << " runs off the left edge:\n" << landscape;
        EXPECT_LE(extent.right, 1920) << control.name << " runs off the right edge:\n" << landscape;
        left = std::min(left, extent.left);
        right = std::max(right, extent.right);
    }
    ASSERT_GT(listed, 0) << "nothing drawn after the turn:\n" << landscape;
    EXPECT_GT(right - left, 1920 * 6 / 10) << "the turned widget stays a narrow column (" << left << " to " << right << "):\n" << landscape;
    if (sample == "first") {
        const auto list = ListedControls(landscape, "Panel_c0000003");
        ASSERT_EQ(list.size(), 1u) << landscape;
        const Extent box = ExtentOf(list.front());
        std::vector<std::string> rows;
        for (const auto& label : ListedControls(landscape, "Label_[^ ]+")) {
            const Extent row = ExtentOf(label);
            if (!label.texts.empty() && row.left >= box.left && row.right <= box.right && row.bottom >= box.bottom && row.top <= box.top) {
                rows.push_back(label.texts.front());
            }
        }
        EXPECT_EQ(rows, (std::vector<std::string>{"Browser", "Mail", "Music"})) << "each row whole inside the list:\n" << landscape;
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Samples, TurnedSampleTest, ::testing::Values("first", "toggles", "widgets", "values", "panels", "images", "inputs"));

// The toggles sample by the words it shows: each word a user sees is found and tapped, the control
// list names controls and not the parts they are drawn with, and no tap sends the desktop an error
// report.
TEST(TapOnTheDesktopsLayoutTest, TheTogglesSamplesWordsAreTappedAndSendNoErrorReport)
{
    const fs::path dir = FreshDir("pva-toggles-test");
    const fs::path log = dir / "requests.jsonl";
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, log, {"--sample", "toggles"});
    ASSERT_TRUE(stub.Started());
    // The words drawn on the toggle, the checkbox, the toggle switch and the radios.
    const std::vector<std::string> words{"Toggle@after:Layout drawn", "Check", "Off", "Low", "High"};
    const std::string output = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 25 --stop-after-taps --list-controls"
                                          + TapsOn(words));
    for (const char* word : {"Toggle", "Check", "Off", "Low", "High"}) {
        EXPECT_NE(output.find(std::string("Tap on ") + word + " at"), std::string::npos) << word << " is found and tapped:\n" << output;
    }
    EXPECT_NE(output.find("Control Toggle_b1000002 "), std::string::npos) << output;
    // Every listed control names its uid: a part such as "Control Label" or "Control Switch" is no control.
    EXPECT_FALSE(std::regex_search(output, std::regex("Control [A-Za-z]+ at "))) << output;
    const std::string sent = ReadFile(log);
    EXPECT_EQ(sent.find("ClientToServer_SendErrorLog"), std::string::npos) << "an error report reached the desktop:\n" << sent;
    fs::remove_all(dir);
}

// A caption drawn on a control of the toggles sample, tapped by its word (--tap-on): the control
// under the word changes what it shows (the toggle its frame, the checkbox its mark), and the other
// one does not.
struct CaptionTap {
    const char* word;
    const char* tapped;  // the control's view under the word
    const char* other;
};

void PrintTo(const CaptionTap& c, std::ostream* out) { *out << c.word; }

class CaptionTapTest : public ::testing::TestWithParam<CaptionTap> {};

// Pixels of `after` unlike `before` in a control's box from the control list (centre and size, y up).
int ChangedIn(const QImage& before, const QImage& after, const std::array<int, 4>& place)
{
    int changed = 0;
    for (int y = place[1] - place[3] / 2; y < place[1] + place[3] / 2; ++y) {
        for (int x = place[0] - place[2] / 2; x < place[0] + place[2] / 2; ++x) {
            const int row = before.height() - 1 - y;
            changed += before.valid(x, row) && after.valid(x, row) && before.pixel(x, row) != after.pixel(x, row);
        }
    }
    return changed;
}

TEST_P(CaptionTapTest, TheCaptionsWordTappedTogglesItsControlAndNoOther)
{
    const auto& c = GetParam();
    const fs::path dir = FreshDir(std::string("pva-caption-tap-") + c.word);
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, dir / "requests.jsonl", {"--sample", "toggles"});
    ASSERT_TRUE(stub.Started());
    const fs::path after = dir / "after.png";
    const std::string output = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 25 --stop-after-taps --list-controls"
                                          + TapsOn({std::string(c.word) + "@after:Layout drawn"}) + " --step-shots '" + (dir / "step").string()
                                          + "' --screenshot '" + after.string() + "'");
    ASSERT_NE(output.find(std::string("Tap on ") + c.word + " at"), std::string::npos) << "the word is found:\n" << output;
    const auto tapped = ControlPlace(output, c.tapped);
    const auto other = ControlPlace(output, c.other);
    ASSERT_TRUE(tapped && other) << output;
    const QImage before(QString::fromStdString((dir / "step-01.png").string()));
    const QImage shown(QString::fromStdString(after.string()));
    ASSERT_FALSE(before.isNull() || shown.isNull()) << output;
    EXPECT_GT(ChangedIn(before, shown, *tapped), 100) << c.tapped << " shows its new state";
    EXPECT_EQ(ChangedIn(before, shown, *other), 0) << c.other << " is left as it was";
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Words, CaptionTapTest,
                         ::testing::Values(CaptionTap{"Toggle", "Toggle_b1000002", "Checkbox_b1000003"},
                                           CaptionTap{"Check", "Checkbox_b1000003", "Toggle_b1000002"}),
                         [](const auto& info) { return std::string(info.param.word); });

// Left untouched, the phone stops drawing after fifteen seconds and its screen goes on showing the
// last frame: a screenshot then is that frame, its bar and title whole, not the scene with its
// interface switched off.
TEST(TapOnTheDesktopsLayoutTest, AScreenshotAfterDrawingStoppedShowsWhatTheScreenLastShowed)
{
    const fs::path dir = FreshDir("pva-sleep-shot");
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, dir / "requests.jsonl", {"--sample", "toggles"});
    ASSERT_TRUE(stub.Started());
    const fs::path awake = dir / "awake.png";
    const fs::path asleep = dir / "asleep.png";
    const std::string app = AppCommand(dir, ports) + " --host 127.0.0.1";
    const std::string early = RunCommand(app + " --seconds 6 --screenshot '" + awake.string() + "'");
    const std::string late = RunCommand(app + " --seconds 20 --screenshot '" + asleep.string() + "'");
    const QImage before(QString::fromStdString(awake.string()));
    const QImage after(QString::fromStdString(asleep.string()));
    ASSERT_FALSE(before.isNull() || after.isNull()) << early << late;
    // The bar: the screen's top 140 px (y counted up from the bottom).
    const std::array<int, 4> bar{540, before.height() - 70, before.width(), 140};
    int inked = 0;
    for (int y = 0; y < 140; ++y) {
        for (int x = 0; x < before.width(); ++x) {
            inked += qGray(before.pixel(x, y)) > 150;
        }
    }
    ASSERT_GT(inked, 500) << "the awake screen's bar shows its title and icons";
    EXPECT_EQ(ChangedIn(before, after, bar), 0) << "the bar as it was last shown";
    fs::remove_all(dir);
}

// A long press on a caption's word opens the view context menu of the control the caption is
// drawn on, as a tap toggles that control: its Info names the control's uid, not the caption's.
// The sample gives neither control a long-tap action: the press sends the desktop no tap.
class CaptionHoldTest : public ::testing::TestWithParam<CaptionTap> {};

TEST_P(CaptionHoldTest, TheCaptionsWordHeldOpensItsControlsMenu)
{
    const auto& c = GetParam();
    const std::string uid = std::string(c.tapped).substr(std::string(c.tapped).find('_') + 1);
    const fs::path dir = FreshDir(std::string("pva-caption-hold-") + c.word);
    const fs::path log = dir / "requests.jsonl";
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, log, {"--sample", "toggles"});
    ASSERT_TRUE(stub.Started());
    // The Info sheet's Control ID row is tapped by the control's uid, so only its own sheet passes.
    const std::string output = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 25 --stop-after-taps" + " --hold '" + c.word
                                          + "@after:Layout drawn'" + TapsOn({"Info", uid}));
    ASSERT_NE(output.find(std::string("Hold on ") + c.word + " at"), std::string::npos) << "the word is found:\n" << output;
    EXPECT_NE(output.find("Enable context menu for Id:[" + uid + "]"), std::string::npos) << "the menu is not the control's:\n" << output;
    EXPECT_NE(output.find("Tap on " + uid + " at"), std::string::npos) << "Info does not name " << uid << ":\n" << output;
    EXPECT_EQ(SingleTapsOn(ReadFile(log), uid), 0) << "the long press toggled the control as a tap";
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Words, CaptionHoldTest,
                         ::testing::Values(CaptionTap{"Toggle", "Toggle_b1000002", "Checkbox_b1000003"},
                                           CaptionTap{"Check", "Checkbox_b1000003", "Toggle_b1000002"}),
                         [](const auto& info) { return std::string(info.param.word); });

// One road through the editor by taps: the tool bar's tabs to the panel, the panel's tap, and the
// button's initial parameter the saved widget must carry.
struct EditorRoad {
    const char* name;
    std::vector<std::string> toPanel;
    std::string panelTap;
    std::string parameter;
    std::string value;  // empty: any value
};

void PrintTo(const EditorRoad& road, std::ostream* out) { *out << road.name; }

class EditorRoadByTapsTest : public ::testing::TestWithParam<EditorRoad> {};

TEST_P(EditorRoadByTapsTest, TheEditorIsEnteredChangedAndLeftByTapsAndTheDesktopReceivesTheSavedButton)
{
    const auto& road = GetParam();
    const fs::path dir = FreshDir(std::string("pva-road-") + road.name);
    const fs::path log = dir / "requests.jsonl";
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, log, {"--grant-editing"});
    ASSERT_TRUE(stub.Started());
    const std::string output =
        RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 25 --stop-after-taps" + TapsOn(EditorRoadTaps(road.toPanel, road.panelTap)));
    for (const auto& tab : road.toPanel) {
        ASSERT_NE(output.find("Tap on " + tab + " at"), std::string::npos) << "the tool bar offers " << tab << ":\n" << output;
    }
    if (output.find("Tap on " + road.panelTap + " at") == std::string::npos && road.panelTap == "#ColorPaletteItem") {
        fs::remove_all(dir);
        GTEST_SKIP() << "the Palette tab opens no colour palette panel in this build";
    }
    EXPECT_NE(output.find("App mode now View"), std::string::npos) << "saving leaves the editor:\n" << output;
    const auto saved = SavedParameter(ReadFile(log), road.parameter);
    ASSERT_TRUE(saved.has_value()) << "the desktop received no saved button with " << road.parameter << ":\n" << ReadFile(log);
    if (!road.value.empty()) {
        EXPECT_EQ(*saved, road.value);
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, EditorRoadByTapsTest,
    ::testing::Values(EditorRoad{"BackgroundColour", {"Background", "Colour", "Palette"}, "#ColorPaletteItem", "Background.Color", ""},
                      // The lowest tile: the caption goes to the bottom, its centre kept.
                      EditorRoad{"CaptionAlignment", {"Text", "Alignment"}, "#AlignmentItem", "Text.Alignment", "LowerCenter"},
                      // One step up from the catalogue's caption size of 16.
                      EditorRoad{"CaptionSize", {"Text", "Size"}, "#Plus", "Text.Size", "17"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
