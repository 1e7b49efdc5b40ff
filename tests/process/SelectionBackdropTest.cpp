// Choosing several controls by touch against the stand-in desktop's first page: while the editor
// is in its selection, a veil dims the whole editor, and it lifts once the selection is left.
#include <gtest/gtest.h>

#include "process/RoadShots.h"

#include <QColor>
#include <QImage>

#include <string>
#include <vector>

namespace {

using namespace pva_process_test;

TEST(SelectionBackdropTest, TheEditorIsDimmedWhileSeveralControlsAreChosenAndBrightAgainAfter)
{
    const std::vector<Step> steps{{"--tap-on", "#RightMenuIcon@after:Layout drawn"},
                                  {"--tap-on", "Edit"},
                                  {"--hold", "#Label_c0000002@after:App mode now Editor"},
                                  {"--tap-on", "Select"},
                                  {"--pause", "1"},
                                  // A control of another kind ends the selection.
                                  {"--tap-on", "#Button_c0000001"},
                                  {"--pause", "1"}};
    const RoadRun run = RunRoad("selection-backdrop", steps);
    ASSERT_TRUE(LoggedPoint(run.log, "Tap on Select")) << "the held label's menu offered no Select:\n" << run.log;
    ASSERT_TRUE(LoggedPoint(run.log, "Tap on #Button_c0000001")) << run.log;
    const QImage before = run.Shot(3);
    const QImage choosing = run.Shot(6);
    const QImage after = run.Shot(7);
    ASSERT_FALSE(before.isNull() || choosing.isNull() || after.isNull()) << run.dir;
    Keep(choosing, "process/selection-backdrop.png");

    // An empty part of the page's panel, away from the chosen label, the button, the size badges
    // and the presets panel resting under the grid.
    const int x = 900;
    const int y = 900;
    const double bright = Lightness(before, x, y, 30);
    EXPECT_LT(Lightness(choosing, x, y, 30), bright * 0.9) << "the editor is dimmed while controls are chosen";
    EXPECT_NEAR(Lightness(after, x, y, 30), bright, bright * 0.05) << "the veil lifts once the selection is left";
    if (!HasFailure()) {
        fs::remove_all(run.dir);
    }
}

} // namespace
