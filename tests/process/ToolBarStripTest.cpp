// The editor's tool bar as a finger moves it: the app against the stand-in desktop's widgets
// sample, its Play button's caption colour options opened by taps, then the strip dragged slowly, flung,
// or an option tapped where the screen's edge cuts it, in portrait and turned. Each picture (in
// build/screenshots/process/) shows the strip beside the pinned Back tab starting with a whole
// option, and a chosen option whole on the screen.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"
#include "support/PixelContrast.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace pva_process_test;

// The phone's measures at density 2.625: the bar is 56 dp high, the pinned Back tab 100 dp wide
// with its 3 px delimiter, a tab's underline 2 dp.
constexpr int kBarHeight = 147;
constexpr int kBackWidth = 263;
constexpr int kDelimiter = 3;
constexpr int kMargin = 16;

struct StripRoad {
    const char* name;
    const char* events; // turns of the phone, or none
    std::vector<Step> moves;
    bool chooses; // the last move taps an option, which is then lit
};

void PrintTo(const StripRoad& road, std::ostream* out) { *out << road.name; }

// The caption's colour is the macrotype's, so every option is enabled: the one cut at the edge too.
const std::vector<std::string> kOpenColour{"#RightMenuIcon@after:Layout drawn", "Edit", "#Button_b1000001@after:App mode now Editor", "Text",
                                           "Colour"};

// Drags from X,Y counted up from the screen's foot: the bar's tabs lie at y 70.
const StripRoad kRoads[] = {
    {"portrait-slow-drag", nullptr, {{"--drag", "950,70:+-300,0:1.0"}}, false},
    {"portrait-short-drag", nullptr, {{"--drag", "950,70:+-120,0:1.0"}}, false},
    {"portrait-fling", nullptr, {{"--drag", "950,70:+-400,0:0.1"}}, false},
    {"portrait-fling-and-back", nullptr, {{"--drag", "950,70:+-400,0:0.1"}, {"--drag", "400,70:+330,0:1.0"}}, false},
    // A press and release without moving: a tap on the option cut at the right edge.
    {"portrait-tap-at-edge", nullptr, {{"--drag", "1040,70:+0,0:0.05"}}, true},
    {"landscape-fling", "rotate@1", {{"--drag", "1880,70:+-400,0:0.1"}}, false},
    {"landscape-tap", "rotate@1", {{"--tap-on", "Picker"}}, true},
};

class ToolBarStripTest : public ::testing::TestWithParam<StripRoad> {};

TEST_P(ToolBarStripTest, TheStripRestsOnWholeOptionsBesideTheBackTab)
{
    const StripRoad& road = GetParam();
    const fs::path dir = FreshDir(std::string("pva-toolbar-strip-") + road.name);
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, dir / "requests.jsonl", {"--grant-all", "--sample", "widgets"});
    ASSERT_TRUE(stub.Started());
    const fs::path pictures = fs::path(PVA_SOURCE_DIR) / "build" / "screenshots" / "process";
    fs::create_directories(pictures);
    const fs::path picture = pictures / (std::string("toolbar-strip-") + road.name + ".png");
    fs::remove(picture);

    std::vector<std::string> taps = kOpenColour;
    if (road.events) {
        taps.front() = "#RightMenuIcon@after:Screen turned";
    }
    // The last move ends well before the run, the strip's settling (a fifth of a second) with it.
    const std::string output = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 14"
                                          + (road.events ? std::string(" --events ") + road.events : std::string()) + TapsOn(taps)
                                          + Options(road.moves) + " --screenshot '" + picture.string() + "'");
    ASSERT_NE(output.find("Create button edit_control_property"), std::string::npos) << "the colour's options never opened:\n" << output;
    const std::string moved = road.moves.back().option == "--drag" ? "Drag from " : "Tap on ";
    ASSERT_NE(output.find(moved), std::string::npos) << "the last move never ran:\n" << output;

    const QImage image(QString::fromStdString(picture.string()));
    ASSERT_FALSE(image.isNull()) << picture;
    EXPECT_EQ(image.width() > image.height(), road.events != nullptr);
    // Just right of the delimiter, above the underline: a whole option's margin is the bar's
    // ground, a cut one shows part of its icon or caption there.
    const float foot = 3 * 2.625F;
    const double ink = pva_test::ContrastInBox(image, kBackWidth + kDelimiter + 1, foot + 2, kBackWidth + kMargin, kBarHeight - 4);
    EXPECT_LT(ink, 1.5) << "part of an option is drawn beside the back tab in " << picture;

    // The chosen option's underline: in the accent colour along the bar's foot, whole between the
    // back tab and the screen's right edge.
    std::vector<int> lit;
    const int row = image.height() - 2;
    for (int x = 0; x < image.width(); ++x) {
        const QColor colour = image.pixelColor(x, row);
        if (colour.blue() > 200 && colour.red() < 150) {
            lit.push_back(x);
        }
    }
    if (road.chooses) {
        ASSERT_FALSE(lit.empty()) << "no option is lit in " << picture;
        EXPECT_GE(lit.front(), kBackWidth) << "the chosen option starts right of the back tab in " << picture;
        EXPECT_LT(lit.back(), image.width() - 2) << "the chosen option ends inside the screen in " << picture;
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Roads, ToolBarStripTest, ::testing::ValuesIn(kRoads), [](const auto& info) {
    std::string name = info.param.name;
    name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
    return name;
});

} // namespace
