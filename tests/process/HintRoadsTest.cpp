// The app's hints as a user meets them, against the stand-in desktop's first page: a finger held
// on an element of the editor's action bar or tool bar (its presets, its own tools) shows that
// element's hint over the dimmed screen; the info button of a control's Enabled panel runs its tour, stepped or turned; a pull on
// the page brings the refreshed layout's popup hint. Each road's picture goes to build/screenshots/.
#include <gtest/gtest.h>

#include "process/RoadShots.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace pva_process_test;

// The bounding box of the tour's highlight frame: its blue (0, 162, 232).
std::optional<Box> FrameBox(const QImage& image)
{
    std::optional<Box> box;
    const QRgb blue = qRgb(0, 162, 232);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (Near(image.pixel(x, y), blue, 12)) {
                box = box ? Box{std::min(box->x0, x), std::min(box->y0, y), std::max(box->x1, x), std::max(box->y1, y)} : Box{x, y, x, y};
            }
        }
    }
    return box;
}

const std::vector<Step> kToEditor{{"--tap-on", "#RightMenuIcon@after:Layout drawn"}, {"--tap-on", "Edit"}};

// ---- Element hints: a finger held on an element of the editor.

struct HeldElement {
    const char* name; // the picture's: where on the screen the element is
    std::vector<Step> toElement; // after the editor opens
    const char* held; // what the finger holds, as --hold names it
    const char* text; // the hint file's text for it
    int above; // how far the element reaches above and below the held point, in dp
    int below;
};

void PrintTo(const HeldElement& e, std::ostream* out) { *out << e.name; }

const std::string kEditorOpen = "@after:App mode now Editor";

const HeldElement kHeld[] = {
    {"top-left", {}, "#WidgetIcon", "The widget's icon. Tap it to pick another icon or colour.", 12, 12},
    {"top-right", {}, "#UndoIcon", "Undo the last change to this widget.", 12, 12},
    // The first button chosen, its tool bar shows the presets it can take first; the clock label
    // chosen, its properties.
    {"bottom-left", {{"--tap-on", std::string("#Button_") + kFirstButton + kEditorOpen}}, "Presets",
     "Your saved controls. Drag one onto the grid to add it.", 36, 8},
    {"bottom-right", {{"--tap-on", "10:30" + kEditorOpen}}, "Action", "Edit the selected control's properties.", 36, 8},
    // A control deleted from its held menu, the tool bar shows the editor's own tools.
    {"toolbar-tab", {{"--hold", "#Label_c0000002" + kEditorOpen}, {"--tap-on", "Delete"}}, "Hidden",
     "Controls hidden in this orientation. Tap one to show it again.", 36, 8},
};

class HeldElementHintTest : public ::testing::TestWithParam<HeldElement> {};

TEST_P(HeldElementHintTest, TheHeldElementsTextShowsBesideItOverTheDimmedScreenUntilTheBubbleIsTapped)
{
    const HeldElement& e = GetParam();
    std::vector<Step> steps = kToEditor;
    steps.insert(steps.end(), e.toElement.begin(), e.toElement.end());
    const size_t held = steps.size() + 1;
    steps.push_back({"--hold", std::string(e.held) + ":1.5" + (e.toElement.empty() ? kEditorOpen : std::string())});
    // A tap on the bubble's text: it is shown, and the tap closes it.
    steps.push_back({"--tap-on", Quoted(e.text)});
    const RoadRun run = RunRoad(e.name, steps);
    const auto hold = LoggedPoint(run.log, std::string("Hold on ") + e.held);
    ASSERT_TRUE(hold) << "the element was never held:\n" << run.log;
    const auto text = LoggedPoint(run.log, std::string("Tap on ") + e.text);
    ASSERT_TRUE(text) << "the hint's text was never shown:\n" << run.log;

    const QImage before = run.Shot(held);
    const QImage during = run.Shot(held + 1);
    const QImage after = run.End();
    ASSERT_FALSE(before.isNull() || during.isNull() || after.isNull()) << run.dir;
    ASSERT_EQ(during.size(), QSize(1080, 1920));
    Keep(during, std::string("element-hint-") + e.name + ".png");

    const Box bubble = GroundAround(during, *text);
    const int margin = static_cast<int>(8 * kDensity) - 1;
    EXPECT_TRUE(bubble.x0 >= margin && bubble.y0 >= margin && bubble.x1 <= during.width() - margin && bubble.y1 <= during.height() - margin)
        << "inside the screen, clear of its edges: " << bubble.x0 << ".." << bubble.x1 << " x " << bubble.y0 << ".." << bubble.y1;
    EXPECT_GT(bubble.y1 - bubble.y0, 24 * kDensity) << "the bubble holds its text";
    const int hx = hold->x;
    const int hy = Row(during, *hold);
    EXPECT_FALSE(bubble.Contains(hx, hy)) << "the held element shows beside the bubble";
    // A tool bar tab is held by its caption: its icon above it stays in sight too.
    const int half = static_cast<int>(12 * kDensity);
    const Box element{hx - half, hy - static_cast<int>(e.above * kDensity), hx + half, hy + static_cast<int>(e.below * kDensity)};
    EXPECT_TRUE(bubble.x1 < element.x0 || element.x1 < bubble.x0 || bubble.y1 < element.y0 || element.y1 < bubble.y0)
        << "the bubble " << bubble.x0 << ".." << bubble.x1 << " x " << bubble.y0 << ".." << bubble.y1 << " covers the held element "
        << element.x0 << ".." << element.x1 << " x " << element.y0 << ".." << element.y1;
    EXPECT_LT(Changed(before, during, hx, hy, static_cast<int>(12 * kDensity), bubble), 0.05) << "the held element is not dimmed";
    // The grid's middle, far from both, is dimmed while the hint shows and bright again after.
    const int mx = during.width() / 2;
    const int my = 700;
    ASSERT_FALSE(bubble.Contains(mx, my)) << "the bubble lies over the grid's middle";
    EXPECT_LT(Lightness(during, mx, my, 40), Lightness(before, mx, my, 40) * 0.8) << "the screen is dimmed";
    EXPECT_LT(Changed(before, after, mx, my, 40, Box{-1, -1, -1, -1}), 0.05) << "the tap closed the hint and its dimming";
    EXPECT_LT(Changed(before, after, hx, hy, static_cast<int>(12 * kDensity), Box{-1, -1, -1, -1}), 0.05) << "the held element was not tapped";
    fs::remove_all(run.dir);
}

INSTANTIATE_TEST_SUITE_P(Editor, HeldElementHintTest, ::testing::ValuesIn(kHeld), [](const auto& info) {
    std::string name = info.param.name;
    std::erase(name, '-');
    return name;
});

// ---- The Enabled panel's tour: the clock label's General property, its Enabled attribute, the info button.

struct TourRoad {
    const char* name;
    const char* events;
    std::vector<Step> inTour; // after the tour opens on its first line
    const char* shownText; // a text of the card the last step taps
    const char* closing; // the last step: what closes the card
    bool landscape;
};

void PrintTo(const TourRoad& r, std::ostream* out) { *out << r.name; }

const TourRoad kTours[] = {
    // The forward arrow to the last line, whose button then reads Done and closes the card.
    {"step", nullptr, {{"--tap-on", "#Right"}}, "Done", "Done", false},
    // Turned while the card shows its first line: it flies to its landscape place and goes on there.
    {"landscape", nullptr, {{"--turn-on", "1/2"}}, "1/2", "#Close", true},
};

class AttributeTourTest : public ::testing::TestWithParam<TourRoad> {};

TEST_P(AttributeTourTest, TheInfoButtonsTourFramesEachChoiceAndItsCloseTakesTheFrameAway)
{
    const TourRoad& r = GetParam();
    std::vector<Step> steps = kToEditor;
    steps.insert(steps.end(), {{"--tap-on", "10:30" + kEditorOpen}, {"--tap-on", "General"}, {"--tap-on", "Enabled"}, {"--tap-on", "#Info"}});
    const size_t first = steps.size() + 1;
    steps.insert(steps.end(), r.inTour.begin(), r.inTour.end());
    const size_t shown = steps.size() + 1;
    // A tap on a text of the card proves it is drawn there; the step before the last holds the picture.
    if (std::string(r.shownText) != r.closing) {
        steps.push_back({"--hold", std::string(r.shownText) + ":0.05"});
    }
    steps.push_back({"--tap-on", r.closing});
    const RoadRun run = RunRoad(std::string("tour-") + r.name, steps, r.events);
    ASSERT_TRUE(LoggedPoint(run.log, "Tap on #Info")) << "the Enabled panel's info button was never shown:\n" << run.log;
    ASSERT_TRUE(LoggedPoint(run.log, std::string("Tap on ") + r.closing)) << "the card was not open at the end of the road:\n" << run.log;

    const QImage opened = run.Shot(first);
    const QImage picture = run.Shot(shown);
    const QImage after = run.End();
    ASSERT_FALSE(opened.isNull() || picture.isNull() || after.isNull()) << run.dir;
    EXPECT_EQ(picture.width() > picture.height(), r.landscape);
    Keep(picture, std::string("listable-hint-tour-") + r.name + ".png");

    const auto frameFirst = FrameBox(opened);
    const auto frame = FrameBox(picture);
    ASSERT_TRUE(frameFirst && frame) << "the frame is drawn on the line's choice";
    const auto shownAt = LoggedPoint(run.log, std::string(std::string(r.shownText) == r.closing ? "Tap on " : "Hold on ") + r.shownText);
    ASSERT_TRUE(shownAt);
    const Box card = GroundAround(picture, *shownAt);
    EXPECT_TRUE(card.x0 >= 0 && card.x1 < picture.width() && card.y0 >= 0 && card.y1 < picture.height()) << "the card on the screen";
    if (r.landscape) {
        EXPECT_NEAR(card.x1 - card.x0, picture.width() / 2, 8) << "half the screen's width in landscape";
        EXPECT_NEAR((card.x0 + card.x1) / 2, picture.width() / 2, 8) << "in the middle";
    } else {
        EXPECT_LT(card.y1, frame->y0) << "the card lies above the framed choice";
        EXPECT_GT(frame->x0, frameFirst->x1) << "the second line frames the choice right of the first";
    }
    EXPECT_FALSE(FrameBox(after)) << "closing the card takes its frame away";
    fs::remove_all(run.dir);
}

INSTANTIATE_TEST_SUITE_P(EnabledPanel, AttributeTourTest, ::testing::ValuesIn(kTours), [](const auto& info) { return std::string(info.param.name); });

// ---- The popup hint: a pull down on the page asks the desktop for the layout again.

TEST(PopupHintRoadTest, APullOnThePageShowsTheRefreshedLayoutsHintOverThePageBetweenItsBars)
{
    const RoadRun run = RunRoad("popup", {{"--drag", "540,1500:+0,-700:0.8@after:Layout drawn"}, {"--hold", "Layout refreshed:0.05"}});
    const auto title = LoggedPoint(run.log, "Hold on Layout refreshed");
    ASSERT_TRUE(title) << "the pull brought no popup hint:\n" << run.log;
    const QImage picture = run.Shot(2);
    ASSERT_FALSE(picture.isNull()) << run.dir;
    Keep(picture, "popup-hint.png");
    const Box panel = GroundAround(picture, Point{picture.width() / 2, title->y});
    EXPECT_GT(panel.y0, static_cast<int>(56 * kDensity)) << "below the action bar";
    EXPECT_LT(panel.y1, picture.height() - static_cast<int>(56 * kDensity)) << "above the page's tabs";
    EXPECT_GT(panel.y1 - panel.y0, 48 * kDensity) << "the panel holds its title and message";
    fs::remove_all(run.dir);
}

} // namespace
