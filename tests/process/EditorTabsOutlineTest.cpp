// In the editor a tap on a tab's button shows that tab's page and outlines that button, as in view
// mode: the headless app against the stand-in desktop's panels sample on 127.0.0.1, by taps, read
// on the pictures (each button tapped twice, so its selection frame is gone again).
#include <gtest/gtest.h>

#include "process/RoadShots.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace pva_process_test;

struct TabRoad {
    const char* name;
    // The tab buttons tapped in turn, each twice; the last one's page is shown.
    std::vector<std::string> buttons;
};

void PrintTo(const TabRoad& road, std::ostream* out) { *out << road.name; }

const std::vector<TabRoad> kRoads{
    {"Second", {"Two"}},
    {"SecondThenFirst", {"Two", "One"}},
};

// The outline's blue pixels in a column band through a button, up to `reach` above and below it.
int Outline(const QImage& shot, const Point& button, int reach)
{
    const int row = Row(shot, button);
    int blue = 0;
    for (int y = row - reach; y <= row + reach; ++y) {
        for (int x = button.x - 6; x <= button.x + 6; ++x) {
            blue += shot.valid(x, y) && Near(shot.pixel(x, y), qRgb(0x4f, 0xc2, 0xf7), 24) ? 1 : 0;
        }
    }
    return blue;
}

class EditorTabsOutlineTest : public ::testing::TestWithParam<TabRoad> {};

TEST_P(EditorTabsOutlineTest, TheShownPagesButtonIsOutlined)
{
    const TabRoad& road = GetParam();
    std::vector<Step> steps{{"--tap-on", "#RightMenuIcon@after:Layout drawn"}, {"--tap-on", "Edit"}};
    for (const auto& button : road.buttons) {
        steps.push_back({"--tap-on", button + (steps.size() == 2 ? "@after:App mode now Editor" : "")});
        steps.push_back({"--tap-on", button});
    }
    steps.push_back({"--pause", "1"});
    const RoadRun run = RunRoad(std::string("tabs-outline-") + road.name, steps, nullptr, {"--grant-all", "--sample", "panels"});
    ASSERT_NE(run.log.find("Scripted input done"), std::string::npos) << run.log;
    const QImage shot = run.End();
    ASSERT_FALSE(shot.isNull());
    Keep(shot, std::string("process/tabs-outline-") + road.name + ".png");

    const std::string shown = road.buttons.back();
    const std::string other = shown == "One" ? "Two" : "One";
    const auto at = LoggedPoint(run.log, "Tap on " + shown);
    ASSERT_TRUE(at.has_value()) << run.log;
    // The two buttons share the strip's row, mirrored about the screen's middle.
    const Point otherAt{shot.width() - 1 - at->x, at->y};
    const int reach = static_cast<int>(40 * kDensity);
    EXPECT_GT(Outline(shot, *at, reach), 0) << "the button of the shown page, " << shown << ", is not outlined";
    EXPECT_EQ(Outline(shot, otherAt, reach), 0) << "the button of the hidden page, " << other << ", is outlined";
}

INSTANTIATE_TEST_SUITE_P(Roads, EditorTabsOutlineTest, ::testing::ValuesIn(kRoads), [](const auto& info) { return std::string(info.param.name); });

} // namespace
