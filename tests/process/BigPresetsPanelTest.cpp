// The editor's presets panel opened big by its tab, with no presets to list, says so where the big
// panel shows it; shut again, the strip says it: the headless app against the stand-in desktop on
// 127.0.0.1 (which offers no presets), by taps, read on the step shots.
#include <gtest/gtest.h>

#include "process/RoadShots.h"
#include "support/PixelContrast.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace pva_process_test;

struct PanelRoad {
    const char* name;
    // After the editor opened: the taps that open and shut the big panel.
    std::vector<Step> taps;
    // Where the note must be: in the big panel's top half of the screen, or in the strip below it.
    bool big;
};

void PrintTo(const PanelRoad& road, std::ostream* out) { *out << road.name; }

const Step kOpen{"--tap-on", "#OpenBigPanel"};
const Step kShut{"--tap-on", "#Close"};

const std::vector<PanelRoad> kRoads{
    {"OpenedBig", {kOpen}, true},
    {"ShutAndOpenedAgain", {kOpen, kShut, kOpen}, true},
    {"ShutAgain", {kOpen, kShut}, false},
};

class BigPresetsPanelTest : public ::testing::TestWithParam<PanelRoad> {};

TEST_P(BigPresetsPanelTest, TheEmptyListSaysSoWhereItIsShown)
{
    const PanelRoad& road = GetParam();
    std::vector<Step> steps{{"--tap-on", "#RightMenuIcon@after:Layout drawn"}, {"--tap-on", "Edit"}};
    steps.insert(steps.end(), road.taps.begin(), road.taps.end());
    steps[2].value += "@after:App mode now Editor";
    // A finger on the note: the step waits until the note is in sight, and its shot shows it.
    steps.push_back({"--pause", "1"});
    steps.push_back({"--tap-on", "No presets"});
    const RoadRun run = RunRoad(std::string("big-presets-") + road.name, steps);
    ASSERT_NE(run.log.find("Scripted input done"), std::string::npos) << "the note \"No presets\" was never shown:\n" << run.log;

    const auto note = LoggedPoint(run.log.substr(run.log.rfind("[Play] Tap on No presets")), "Tap on No presets");
    ASSERT_TRUE(note.has_value()) << run.log;
    const QImage shot = run.Shot(steps.size());
    ASSERT_FALSE(shot.isNull());
    Keep(shot, std::string("process/big-presets-") + road.name + ".png");
    // The big panel grows over the grid from the strip up to the bar; the strip lies in the lower half.
    EXPECT_EQ(note->y > shot.height() / 2, road.big) << "the note was drawn at " << note->x << "," << note->y;
    EXPECT_GE(pva_test::ContrastInBox(shot, note->x - 100, note->y - 25, note->x + 100, note->y + 25), 4.5) << "the note is not drawn legibly";
}

INSTANTIATE_TEST_SUITE_P(Roads, BigPresetsPanelTest, ::testing::ValuesIn(kRoads), [](const auto& info) { return std::string(info.param.name); });

} // namespace
