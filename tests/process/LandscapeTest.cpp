// The phone turned, as a user meets it: the headless app turned by --events rotate@S (against the
// stand-in desktop on 127.0.0.1 where a desktop is needed), its screens found and tapped by what
// they show, and pictures of each turned screen in build/screenshots/landscape/.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace pva_process_test;

fs::path LandscapePicture(const std::string& name)
{
    const fs::path dir = fs::path(PVA_SOURCE_DIR) / "build" / "screenshots" / "landscape";
    fs::create_directories(dir);
    return dir / (name + ".png");
}

// The leftmost column of the action bar's band that holds a light pixel (the title's first
// letter on a screen without icons); none when the band is dark.
std::optional<int> FirstLightColumnOfTheBar(const fs::path& picture)
{
    const QImage image(QString::fromStdString(picture.string()));
    if (image.isNull()) {
        return std::nullopt;
    }
    // The bar is 56 dp tall at density 2.625: its middle band, clear of its lower edge.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 30; y < 120; ++y) {
            if (QColor(image.pixel(x, y)).lightness() > 200) {
                return x;
            }
        }
    }
    return std::nullopt;
}

// The foot of the connection screen, the tool bar's 56 dp at density 2.625: the screen's own
// ground across it, not an empty bar, and the version line written there.
void ExpectTheScreensGroundAndVersionAtItsFoot(const fs::path& picture)
{
    const QImage image(QString::fromStdString(picture.string()));
    ASSERT_FALSE(image.isNull()) << picture;
    const int h = image.height();
    const QColor ground(image.pixel(8, h - 160));
    int light = 0;
    for (int y = h - 147; y < h; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor at(image.pixel(x, y));
            const bool text = at.lightness() > ground.lightness() + 60;
            light += text ? 1 : 0;
            // The centred version line aside, every sampled point is the screen's ground.
            const bool aside = x < image.width() / 4 || x > image.width() * 3 / 4;
            if (aside && x % 97 == 0) {
                ASSERT_LE(std::abs(at.lightness() - ground.lightness()), 6) << picture << ": a band of another colour at " << x << "," << y;
            }
        }
    }
    EXPECT_GT(light, 20) << picture << ": the version line";
}

// The first start's connection screen under the bar titled with the connection kind: turned while
// it shows, the bar's title stays at the bar's left edge, where portrait draws it.
TEST(LandscapeTest, TheConnectionScreensBarTitleKeepsItsPlaceWhenThePhoneTurns)
{
    const fs::path dir = FreshDir("pva-landscape-bar");
    // No desktop listens there: the connection screen stays.
    const std::string app = AppCommand(dir, StubPorts{FreePort()}) + TapsOn(kOnboardingTaps) + " --stop-after-taps";
    const fs::path portrait = LandscapePicture("connection-screen-portrait");
    const fs::path landscape = LandscapePicture("connection-screen-landscape");
    const fs::path back = LandscapePicture("connection-screen-turned-back");

    RunCommand(app + " --seconds 30 --screenshot '" + portrait.string() + "'");
    const std::string turned = RunCommand(app + " --seconds 30 --events rotate@1 --screenshot '" + landscape.string() + "'");
    const std::string again = RunCommand(app + " --seconds 30 --events rotate@1,rotate@1.5 --screenshot '" + back.string() + "'");
    ASSERT_NE(turned.find("Screen turned to landscape"), std::string::npos) << turned;
    ASSERT_NE(again.find("Screen turned to portrait"), std::string::npos) << again;

    const auto upright = FirstLightColumnOfTheBar(portrait);
    ASSERT_TRUE(upright) << "no title in the portrait bar";
    ASSERT_LT(*upright, 200) << "the portrait title starts at the bar's left edge";
    for (const auto& [picture, output] : {std::pair{landscape, turned}, std::pair{back, again}}) {
        const auto column = FirstLightColumnOfTheBar(picture);
        ASSERT_TRUE(column) << "no title in the bar of " << picture;
        EXPECT_NEAR(*column, *upright, 4) << "the title keeps the bar's left edge in " << picture << "\n" << output;
    }
    for (const auto& picture : {portrait, landscape, back}) {
        ExpectTheScreensGroundAndVersionAtItsFoot(picture);
    }
    fs::remove_all(dir);
}

// Where a run's scripted tap found `target`: the centre it was shown at.
std::optional<std::array<int, 2>> TappedAt(const std::string& output, const std::string& target)
{
    std::smatch tap;
    if (!std::regex_search(output, tap, std::regex("Tap on " + target + " at (-?[0-9]+),(-?[0-9]+)"))) {
        return std::nullopt;
    }
    return std::array<int, 2>{std::stoi(tap[1]), std::stoi(tap[2])};
}

// The turned connection screen is lower than its heading and three rows with the Wi-Fi panel
// open: a finger drag up the list brings the last row, Bluetooth, inside the screen.
TEST(LandscapeTest, ADragBringsTheTurnedConnectionListsLastRowOnScreen)
{
    const fs::path dir = FreshDir("pva-landscape-connections");
    const fs::path shots = LandscapePicture("connection-list-dragged");
    const std::string run = RunCommand(AppCommand(dir, StubPorts{FreePort()}) + TapsOn(kOnboardingTaps)
                                       + " --seconds 30 --events rotate@1 --stop-after-taps"
                                       + Options({{"--drag", "Looking for computers...:+0,500@after:Tap on GET STARTED"}, {"--tap-on", "Bluetooth"}})
                                       + " --step-shots '" + (shots.parent_path() / "connection-list-dragged").string() + "'");
    ASSERT_NE(run.find("Screen turned to landscape"), std::string::npos) << run;
    const auto bluetooth = TappedAt(run, "Bluetooth");
    ASSERT_TRUE(bluetooth) << run;
    // Tapped places count up from the screen's lower edge.
    EXPECT_GT((*bluetooth)[1], 0) << "inside the turned screen:\n" << run;
    EXPECT_LT((*bluetooth)[1], 1080 - 147) << "below the bar:\n" << run;
    EXPECT_GT((*bluetooth)[0], 0);
    EXPECT_LT((*bluetooth)[0], 1920);
    fs::remove_all(dir);
}

struct EditorTurn {
    const char* name;
    // The turns, and the taps that open the editor on the desktop's widget.
    std::string events;
    std::vector<std::string> taps;
    bool landscapeAtEnd;
};

void PrintTo(const EditorTurn& turn, std::ostream* out) { *out << turn.name; }

class LandscapeEditorTest : public ::testing::TestWithParam<EditorTurn> {};

// The editor on the desktop's widget, turned before it opens or while it is open: it draws the
// widget's button in its landscape place (a narrower cell in the upper half of the wide screen),
// and turned back, in its portrait place.
TEST_P(LandscapeEditorTest, TheEditorDrawsTheWidgetsControlsInTheTurnedPlaces)
{
    const EditorTurn& turn = GetParam();
    const fs::path dir = FreshDir(std::string("pva-landscape-editor-") + turn.name);
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, dir / "requests.jsonl", {"--grant-all"});
    ASSERT_TRUE(stub.Started());
    const std::string app = AppCommand(dir, ports) + " --host 127.0.0.1 --list-controls";
    const std::string upright = RunCommand(app + " --seconds 3");
    const auto portraitPlace = ButtonPlace(upright);
    ASSERT_TRUE(portraitPlace) << upright;

    const fs::path picture = LandscapePicture(std::string("editor-") + turn.name);
    const std::string run = RunCommand(app + " --seconds 16 --events " + turn.events + TapsOn(turn.taps) + " --screenshot '" + picture.string() + "'");
    ASSERT_NE(run.find("App mode now Editor"), std::string::npos) << run;
    const auto place = ButtonPlace(run);
    ASSERT_TRUE(place) << "the editor draws the button:\n" << run;
    if (turn.landscapeAtEnd) {
        EXPECT_LT((*place)[2], (*portraitPlace)[2]) << "the landscape button is narrower:\n" << run;
        EXPECT_GT((*place)[1], 540) << "in the first row, the upper half of the wide screen:\n" << run;
    } else {
        EXPECT_EQ(*place, *portraitPlace) << run;
    }
    const QImage image(QString::fromStdString(picture.string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width() > image.height(), turn.landscapeAtEnd);
    fs::remove_all(dir);
}

const std::vector<std::string> kOpenEditorAfterTheTurn{"#RightMenuIcon@after:Screen turned", "Edit"};
const std::vector<std::string> kOpenEditor{"#RightMenuIcon@after:Layout drawn", "Edit"};

INSTANTIATE_TEST_SUITE_P(
    Turns, LandscapeEditorTest,
    ::testing::Values(EditorTurn{"turned-then-opened", "rotate@1", kOpenEditorAfterTheTurn, true},
                      EditorTurn{"opened-then-turned", "rotate@9", kOpenEditor, true},
                      EditorTurn{"opened-turned-and-back", "rotate@9,rotate@11", kOpenEditor, false}),
    [](const ::testing::TestParamInfo<EditorTurn>& info) {
        std::string name = info.param.name;
        name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
        return name;
    });

// The rows of `picture` whose span between the card's side margins is mostly the card's colour:
// how tall the toast card is drawn (its text's ink is sparse).
int CardRows(const QImage& picture, QColor card)
{
    const int margin = 21;
    int rows = 0;
    for (int y = 0; y < picture.height(); ++y) {
        int same = 0;
        for (int x = margin; x < picture.width() - margin; ++x) {
            const QColor c(picture.pixel(x, y));
            same += std::abs(c.red() - card.red()) + std::abs(c.green() - card.green()) + std::abs(c.blue() - card.blue()) < 12 ? 1 : 0;
        }
        rows += same * 10 > (picture.width() - 2 * margin) * 3 ? 1 : 0;
    }
    return rows;
}

// A toast shows when the phone turns, and back: in the editor, where the desktop refused a save
// with a long reason, turned while the toast is up. The turned page is the editor's own landscape
// page, and the card follows its text's lines: fewer on the wide screen, more when turned back.
TEST(LandscapeTest, AToastShowingWhenThePhoneTurnsFollowsItsTextsLines)
{
    const fs::path dir = FreshDir("pva-landscape-toast");
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const std::string reason = "Read-only today, this desktop keeps the widget as it is while its owner looks it over";
    const StubProcess stub(ports, dir / "requests.jsonl", {"--grant-all", "--refuse-saves", reason});
    ASSERT_TRUE(stub.Started());
    const std::string toast = "Not saved: " + reason + ". Your changes are kept.";
    const std::string button = std::string("#Button_") + kFirstButton;
    std::vector<Step> steps{{"--tap-on", "#RightMenuIcon@after:Layout drawn"}, {"--tap-on", "Edit"}, {"--tap-on", button + "@after:App mode now Editor"},
                            {"--tap-on", "Background"}, {"--tap-on", "Colour"}, {"--tap-on", "Palette"}, {"--tap-on", "#ColorPaletteItem"},
                            {"--tap-on", "#ExitEditorIcon"}, {"--tap-on", "#ExitEditorIcon"}, {"--tap-on", "#RightMenuEditorIcon"},
                            {"--tap-on", "Leave the editor"}, {"--tap-on", "Save"}};
    // Each shot is written just before its step: the toast upright, then turned, then back.
    const std::size_t upright = steps.size() + 1;
    for (const char* step : {"--turn-on", "--tap-on", "--turn-on", "--tap-on"}) {
        steps.push_back({step, toast});
    }
    const fs::path shots = dir / "step";
    const std::string run = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 40 --stop-after-taps" + Options(steps) + " --step-shots '"
                                       + shots.string() + "'");
    ASSERT_NE(run.find("Scripted input done"), std::string::npos) << "a step's target was never shown:\n" << run;
    const auto shot = [&shots](std::size_t number) {
        const std::string digits = (number < 10 ? "0" : "") + std::to_string(number);
        return QImage(QString::fromStdString(shots.string() + "-" + digits + ".png"));
    };
    const QImage before = shot(upright);
    const QImage turned = shot(upright + 1);
    const QImage back = shot(upright + 3);
    ASSERT_EQ(before.size(), QSize(1080, 1920));
    ASSERT_EQ(turned.size(), QSize(1920, 1080));
    ASSERT_EQ(back.size(), QSize(1080, 1920));
    const QColor card(0x8E, 0x1B, 0x1B); // the error card's theme colour
    const int tall = CardRows(before, card);
    const int wide = CardRows(turned, card);
    EXPECT_GE(wide, 120) << "the card is drawn on the turned screen";
    EXPECT_GT(tall, wide + 40) << "the upright card holds a line more than the turned one";
    EXPECT_NEAR(CardRows(back, card), tall, 2) << "and grows back when the phone turns back";
    const fs::path folder = fs::path(PVA_SOURCE_DIR) / "build" / "screenshots" / "toasts";
    fs::create_directories(folder);
    EXPECT_TRUE(turned.save(QString::fromStdString((folder / "turned-toast-landscape.png").string())));
    EXPECT_TRUE(back.save(QString::fromStdString((folder / "turned-toast-portrait.png").string())));
    fs::remove_all(dir);
}

// A new widget's editor, opened in portrait and turned, shares the wide bar among its tabs as one
// opened in landscape does: its last tab, Done, stands where it stands there.
TEST(LandscapeTest, TheEditorsToolBarTabsShareTheTurnedBarsWidth)
{
    const fs::path dir = FreshDir("pva-landscape-toolbar");
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, dir / "requests.jsonl", {"--grant-all"});
    ASSERT_TRUE(stub.Started());
    const std::string app = AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 30 --stop-after-taps";
    const std::string opened = RunCommand(app + " --events rotate@1" + TapsOn({"New widget@after:Screen turned", "Done@after:App mode now Editor"}));
    const fs::path picture = LandscapePicture("toolbar-new-widget-turned");
    const std::string turned = RunCommand(app + " --events rotate@6" + TapsOn({"New widget@after:Layout drawn", "Done@after:Screen turned"})
                                          + " --step-shots '" + (picture.parent_path() / "toolbar-new-widget-turned").string() + "'");
    const auto wanted = TappedAt(opened, "Done");
    const auto got = TappedAt(turned, "Done");
    ASSERT_TRUE(wanted) << opened;
    ASSERT_TRUE(got) << turned;
    ASSERT_NE(turned.find("App mode now Editor"), std::string::npos) << turned;
    EXPECT_GT((*wanted)[0], 1080) << "beyond the portrait width:\n" << opened;
    EXPECT_NEAR((*got)[0], (*wanted)[0], 2) << turned;
    EXPECT_EQ((*got)[1], (*wanted)[1]) << turned;
    fs::remove_all(dir);
}

// The control context menu is taller than the turned screen's room between the bars: a finger
// drag scrolls it (and leaves it open) to its lower rows, and a tap on Hide hides the button.
TEST(LandscapeTest, AFingerDragScrollsTheTurnedContextMenuToHide)
{
    const fs::path dir = FreshDir("pva-landscape-menu");
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, dir / "requests.jsonl", {"--grant-all"});
    ASSERT_TRUE(stub.Started());
    const fs::path shots = LandscapePicture("context-menu");
    const std::string steps = Options({{"--tap-on", "#RightMenuIcon@after:Screen turned"},
                                       {"--tap-on", "Edit"},
                                       {"--hold", std::string("#Button_") + kFirstButton + "@after:App mode now Editor"},
                                       {"--drag", "Information:+0,400"},
                                       {"--tap-on", "Hide"}});
    const std::string run = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --list-controls --seconds 30 --events rotate@1 --stop-after-taps"
                                       + steps + " --step-shots '" + (shots.parent_path() / "context-menu").string() + "'");
    EXPECT_NE(run.find("Tap on Hide"), std::string::npos) << "Hide is reached by the drag:\n" << run;
    EXPECT_EQ(run.find(std::string("Control Button_") + kFirstButton + " "), std::string::npos) << "the hidden button is not drawn:\n" << run;
    EXPECT_NE(run.find("Control MainPanel_"), std::string::npos) << "the editor still draws the widget:\n" << run;
    // The widget menu the first tap opened, taller than the turned screen: it stops over the
    // screen's foot (its lower corners drawn round) instead of running off it.
    const QImage menu(QString::fromStdString((shots.parent_path() / "context-menu-02.png").string()));
    ASSERT_FALSE(menu.isNull());
    const auto edit = TappedAt(run, "Edit");
    ASSERT_TRUE(edit) << run;
    const QColor panel(menu.pixel((*edit)[0], menu.height() - 1 - (*edit)[1] - 45));
    const QColor foot(menu.pixel((*edit)[0], menu.height() - 2));
    EXPECT_GT(std::abs(panel.lightness() - foot.lightness()) + std::abs(panel.red() - foot.red()) + std::abs(panel.blue() - foot.blue()), 6)
        << "the menu's ground " << panel.name().toStdString() << " reaches the screen's foot";
    fs::remove_all(dir);
}

// A control line of a run's list: its name and its rectangle in picture pixels (rows down).
struct Listed {
    std::string name;
    int left, top, right, bottom;
    // More than the pixel that rounding the list's whole pixels shares between neighbours.
    bool Meets(const Listed& other) const
    {
        return left + 1 < other.right && other.left + 1 < right && top + 1 < other.bottom && other.top + 1 < bottom;
    }
    bool Inside(const Listed& outer) const
    {
        return left >= outer.left - 1 && right <= outer.right + 1 && top >= outer.top - 1 && bottom <= outer.bottom + 1;
    }
};

// The listed controls whose view's name starts with `prefix`, on a picture `height` rows tall.
std::vector<Listed> ListedRects(const std::string& run, const std::string& prefix, int height)
{
    std::vector<Listed> found;
    for (const auto& control : ListedControls(run, prefix + "[^ ]*")) {
        const auto [x, y, w, h] = control.place;
        found.push_back({control.name, x - w / 2, height - (y + h / 2), x + w / 2, height - (y - h / 2)});
    }
    return found;
}

bool Ink(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)).lightness() > 180; }

struct RadioTurn {
    const char* name;
    std::string events; // empty: never turned
    std::vector<std::string> taps;
    bool landscapeAtEnd;
};

void PrintTo(const RadioTurn& turn, std::ostream* out) { *out << turn.name; }

class LandscapeRadioGroupTest : public ::testing::TestWithParam<RadioTurn> {};

// The toggles sample's radio group, three buttons made from one on the phone (Low, Mid, High), in
// the view and in the editor, upright and turned: the three buttons lie apart inside their group,
// and each caption is drawn inside its own button, right of its mark.
TEST_P(LandscapeRadioGroupTest, TheGroupsButtonsAndCaptionsLieApartInsideTheGroup)
{
    const RadioTurn& turn = GetParam();
    const fs::path dir = FreshDir(std::string("pva-landscape-radio-") + turn.name);
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, dir / "requests.jsonl", {"--grant-all", "--sample", "toggles"});
    ASSERT_TRUE(stub.Started());
    const fs::path picture = LandscapePicture(turn.name);
    fs::remove(picture);
    const std::string run = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --list-controls --seconds 16"
                                       + (turn.events.empty() ? "" : " --events " + turn.events) + TapsOn(turn.taps) + " --screenshot '"
                                       + picture.string() + "'");
    ASSERT_NE(run.find("Layout drawn"), std::string::npos) << run;
    if (!turn.taps.empty()) {
        const auto entered = run.find("App mode now Editor");
        ASSERT_NE(entered, std::string::npos) << run;
        if (turn.events.rfind("rotate@9", 0) == 0) {
            ASSERT_LT(entered, run.find("Screen turned")) << "the editor was open before the turn:\n" << run;
        }
    }
    const QImage image(QString::fromStdString(picture.string()));
    ASSERT_FALSE(image.isNull()) << picture;
    ASSERT_EQ(image.width() > image.height(), turn.landscapeAtEnd);

    const auto groups = ListedRects(run, "RadioButtonGroup_", image.height());
    const auto buttons = ListedRects(run, "Radiobutton_", image.height());
    ASSERT_EQ(groups.size(), 1u) << run;
    ASSERT_EQ(buttons.size(), 3u) << "the group's three buttons are drawn:\n" << run;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_TRUE(buttons[i].Inside(groups[0])) << buttons[i].name << " inside its group:\n" << run;
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            EXPECT_FALSE(buttons[i].Meets(buttons[j])) << buttons[i].name << " and " << buttons[j].name << " overlap:\n" << run;
        }
    }
    // The caption column: right of the round marks, 24 dp wide at the phone's density.
    const int captionLeft = groups[0].left + 72;
    const int captionRight = std::min(groups[0].right, image.width()) - 2;
    // The caption column's bands of rows holding ink, top down: captions drawn over each other
    // make one band where three buttons should show three.
    std::vector<std::pair<int, int>> bands;
    for (int y = groups[0].top; y < groups[0].bottom; ++y) {
        bool inked = false;
        for (int x = captionLeft; x < captionRight && !inked; ++x) {
            inked = Ink(image, x, y);
        }
        if (inked && !bands.empty() && y - bands.back().second <= 3) {
            bands.back().second = y;
        } else if (inked) {
            bands.emplace_back(y, y);
        }
    }
    EXPECT_EQ(bands.size(), buttons.size()) << "one caption per button in " << picture;
    for (const auto& button : buttons) {
        const auto inside = std::count_if(bands.begin(), bands.end(), [&](const auto& band) { return band.first >= button.top && band.second < button.bottom; });
        EXPECT_EQ(inside, 1) << "the caption of " << button.name << " inside it in " << picture;
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, LandscapeRadioGroupTest,
    ::testing::Values(RadioTurn{"view-radio-group-upright", "", {}, false}, RadioTurn{"view-radio-group", "rotate@1", {}, true},
                      RadioTurn{"editor-radio-group-upright", "", kOpenEditor, false},
                      RadioTurn{"editor-radio-group-turned-then-opened", "rotate@1", kOpenEditorAfterTheTurn, true},
                      RadioTurn{"editor-radio-group", "rotate@9", kOpenEditor, true},
                      RadioTurn{"editor-radio-group-turned-back", "rotate@9,rotate@11", kOpenEditor, false}),
    [](const ::testing::TestParamInfo<RadioTurn>& info) {
        std::string name = info.param.name;
        name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
        return name;
    });

} // namespace

namespace {

// The values sample's progress bar shows 70 of 100: its filled part ends at 70 % of its track.
struct FillTurn {
    const char* name;
    std::string events;
    std::vector<std::string> taps;
};

void PrintTo(const FillTurn& turn, std::ostream* out) { *out << turn.name; }

// The light green of the filled part, not its darker track, in the picture's row `y`: its first
// and last columns.
std::optional<std::pair<int, int>> FilledColumns(const QImage& image, int y)
{
    std::optional<std::pair<int, int>> span;
    for (int x = 0; x < image.width(); ++x) {
        const QColor pixel(image.pixel(x, y));
        if (pixel.green() > pixel.red() + 50 && pixel.green() > pixel.blue() + 50 && pixel.green() > 150) {
            span = std::pair{span ? span->first : x, x};
        }
    }
    return span;
}

class LandscapeFillTest : public ::testing::TestWithParam<FillTurn> {};

TEST_P(LandscapeFillTest, TheProgressBarsFillKeepsItsShareOfTheTurnedTrack)
{
    const auto& turn = GetParam();
    const fs::path dir = FreshDir(std::string("pva-landscape-fill-") + turn.name);
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, dir / "requests.jsonl", {"--grant-all", "--sample", "values"});
    ASSERT_TRUE(stub.Started());
    const fs::path picture = LandscapePicture(std::string("progress-fill-") + turn.name);
    const std::string run = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --list-controls --seconds 14 --events " + turn.events
                                       + TapsOn(turn.taps) + " --screenshot '" + picture.string() + "'");
    ASSERT_NE(run.find("Screen turned to landscape"), std::string::npos) << run;
    const auto turned = run.substr(run.find("Screen turned to landscape"));
    const auto bar = ControlPlace(turned, "ProgressBar_b2000003");
    ASSERT_TRUE(bar) << "the progress bar is drawn after the turn:\n" << run;
    const QImage image(QString::fromStdString(picture.string()));
    ASSERT_EQ(image.size(), QSize(1920, 1080)) << picture;
    const int left = (*bar)[0] - (*bar)[2] / 2;
    const int right = (*bar)[0] + (*bar)[2] / 2;
    const auto fill = FilledColumns(image, image.height() - (*bar)[1]);
    ASSERT_TRUE(fill) << "no filled part in the bar's row of " << picture;
    // The track starts where the fill does, inset alike from both of the control's sides.
    ASSERT_GE(fill->first, left - 2) << picture;
    const int trackEnd = right - (fill->first - left);
    EXPECT_LE(fill->second, trackEnd) << "the fill runs past its track's end in " << picture;
    const double share = static_cast<double>(fill->second - fill->first) / (trackEnd - fill->first);
    EXPECT_NEAR(share, 0.7, 0.03) << "the fill spans " << fill->first << ".." << fill->second << " of the track " << fill->first << ".."
                                  << trackEnd << " in " << picture;
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Turns, LandscapeFillTest,
                         ::testing::Values(FillTurn{"InView", "rotate@4", {}},
                                           FillTurn{"InTheEditor", "rotate@7", {"#RightMenuIcon@after:Layout drawn", "Edit"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A copy of the toggles sample's Play button pasted upright on a free cell, then the phone turned
// in the editor: the copy has no turned place of its own, so it is not drawn over Play there.
TEST(LandscapeTest, AControlPastedUprightIsNotDrawnOverItsSourceWhenThePhoneTurns)
{
    const fs::path dir = FreshDir("pva-landscape-paste");
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, dir / "requests.jsonl", {"--grant-all", "--sample", "toggles"});
    ASSERT_TRUE(stub.Started());
    const fs::path picture = LandscapePicture("editor-pasted-then-turned");
    // The free rows under the radio group, upright: the paste's cell.
    const std::vector<Step> steps{{"--tap-on", "#RightMenuIcon@after:Layout drawn"}, {"--tap-on", "Edit"}, {"--tap-on", "Play@after:App mode now Editor"},
                                  {"--hold", "Play"}, {"--tap-on", "Copy"}, {"--hold", "300,500"}, {"--tap-on", "Paste"}};
    const std::string run = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --list-controls --seconds 18 --events rotate@14" + Options(steps)
                                       + " --screenshot '" + picture.string() + "' --step-shots '" + fs::path(picture).replace_extension().string() + "'");
    const auto pasted = run.find("Tap on Paste");
    ASSERT_NE(pasted, std::string::npos) << run;
    ASSERT_LT(pasted, run.find("Screen turned to landscape")) << "the paste came before the turn:\n" << run;
    const QImage image(QString::fromStdString(picture.string()));
    ASSERT_EQ(image.size(), QSize(1920, 1080)) << picture;
    const auto buttons = ListedRects(run.substr(run.find("Screen turned to landscape")), "Button_", image.height());
    ASSERT_FALSE(buttons.empty()) << run;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            EXPECT_FALSE(buttons[i].Meets(buttons[j])) << buttons[i].name << " and " << buttons[j].name << " are drawn over each other:\n" << run;
        }
    }
    fs::remove_all(dir);
}

} // namespace
