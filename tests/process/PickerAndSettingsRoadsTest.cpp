// The icon picker and the app settings window opened where a user opens them, against the
// stand-in desktop on 127.0.0.1: the picker by a tap on the widget's icon in the editor, the
// settings by a held button's menu item of the app's own. Each is pictured over its page
// (build/screenshots/) and closed again, the picker by the back key, the window by its button or the
// back key.
#include <gtest/gtest.h>

#include "process/RoadShots.h"

#include <QImage>

#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace pva_process_test;

// The leftmost and rightmost columns inside the box that hold a pixel of another colour than the
// box's ground (at its left edge's middle).
std::optional<std::pair<int, int>> InkColumns(const QImage& image, const Box& box)
{
    const QRgb ground = image.pixel(box.x0, (box.y0 + box.y1) / 2);
    std::optional<std::pair<int, int>> columns;
    for (int y = box.y0; y <= box.y1; ++y) {
        for (int x = box.x0; x <= box.x1; ++x) {
            if (!Near(image.pixel(x, y), ground, 8)) {
                columns = columns ? std::pair{std::min(columns->first, x), std::max(columns->second, x)} : std::pair{x, x};
            }
        }
    }
    return columns;
}

TEST(IconPickerRoadTest, TheWidgetIconsTapSlidesThePickerInBetweenTheBarsWithItsGridInside)
{
    const RoadRun run = RunRoad("icon-picker", {{"--tap-on", "#RightMenuIcon@after:Layout drawn"},
                                                {"--tap-on", "Edit"},
                                                {"--tap-on", "#WidgetIcon@after:App mode now Editor"},
                                                {"--back-on", "Gallery"}});
    ASSERT_TRUE(LoggedPoint(run.log, "Tap on #WidgetIcon")) << "the editor's widget icon was never shown:\n" << run.log;
    ASSERT_NE(run.log.find("Back key with Gallery shown"), std::string::npos) << "the picker's tabs were never shown:\n" << run.log;
    const QImage editor = run.Shot(3);
    const QImage picker = run.Shot(4);
    const QImage after = run.End();
    ASSERT_FALSE(editor.isNull() || picker.isNull() || after.isNull()) << run.dir;
    ASSERT_EQ(picker.size(), QSize(1080, 1920));
    Keep(picker, "icon-picker.png");

    // The sheet's ground at the screen's left edge, halfway down.
    const Box sheet = GroundAround(picker, Point{30, picker.height() / 2});
    const int bar = static_cast<int>(56 * kDensity);
    EXPECT_EQ(sheet.x0, 0) << "slid in to the left edge";
    EXPECT_EQ(sheet.x1, picker.width() - 1) << "across the screen";
    EXPECT_GE(sheet.y0, bar - 2) << "below the action bar";
    EXPECT_LE(sheet.y1, picker.height() - bar + 2) << "above the tool bar";
    EXPECT_GT(sheet.y1 - sheet.y0, picker.height() / 2) << "the sheet fills the room between the bars";
    const auto ink = InkColumns(picker, sheet);
    ASSERT_TRUE(ink) << "the grid shows icons";
    const int margin = static_cast<int>(4 * kDensity);
    EXPECT_GE(ink->first, sheet.x0 + margin) << "the grid's first column inside the sheet";
    EXPECT_LE(ink->second, sheet.x1 - margin) << "the grid's last column inside the sheet";
    EXPECT_GT(ink->second - ink->first, picker.width() / 2) << "icons across the grid's width";
    // The list panel's right half, clear of the size badges the editor draws on its controls.
    EXPECT_LT(Changed(editor, after, 850, 610, 120, Box{-1, -1, -1, -1}), 0.05) << "the back key closes the picker over the editor's page";
    fs::remove_all(run.dir);
}

// The stand-in desktop's data with the "toggles" sample's menu item of the app's own running the
// app's command that opens its settings window.
fs::path DataWithSettingsItem(const fs::path& dir)
{
    const fs::path data = dir / "stub-data";
    fs::copy(fs::path(PVA_SOURCE_DIR) / "apps" / "pvw-stub" / "data", data, fs::copy_options::recursive);
    const fs::path sample = data / "samples" / "toggles.json";
    const std::string text = ReadFile(sample);
    const std::string item = std::regex_replace(text, std::regex("\"here only\""), "\"cmd:name=open_ui_menu;value=AppSettings\"");
    if (item == text) {
        return {};
    }
    std::ofstream(sample) << item;
    return data;
}

// How the settings window is closed: by its button, or by the device's back key, which the
// window takes alone (before, the back chain also asked "Exit the app?" under it).
struct Closing {
    const char* name;
    Step step;
    const char* logged;
};

class AppSettingsRoadTest : public ::testing::TestWithParam<Closing> {};

TEST_P(AppSettingsRoadTest, TheHeldButtonsItemOpensTheSettingsWindowOverThePageUntilItIsClosed)
{
    const Closing& closing = GetParam();
    const fs::path dir = FreshDir(std::string("pva-road-settings-data-") + closing.name);
    const fs::path data = DataWithSettingsItem(dir);
    ASSERT_FALSE(data.empty()) << "the sample's local item is gone";
    const RoadRun run = RunRoad(std::string("app-settings-") + closing.name,
                                {{"--hold", "#Button_b1000001@after:Layout drawn"},
                                 {"--tap-on", "Local"},
                                 {"--hold", "App settings:0.05"},
                                 closing.step,
                                 {"--pause", "1"}},
                                nullptr, {"--grant-all", "--data", data.string(), "--sample", "toggles"});
    const auto title = LoggedPoint(run.log, "Hold on App settings");
    ASSERT_TRUE(title) << "the item opened no settings window:\n" << run.log;
    const auto closed = run.log.find(closing.logged);
    ASSERT_NE(closed, std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("Dialog now", closed), std::string::npos) << "closing the window opened a dialog:\n" << run.log;
    const QImage page = run.Shot(1);
    const QImage window = run.Shot(3);
    const QImage after = run.End();
    ASSERT_FALSE(page.isNull() || window.isNull() || after.isNull()) << run.dir;
    ASSERT_EQ(window.size(), QSize(1080, 1920));
    if (std::string(closing.name) == "Button") {
        Keep(window, "app-settings-popup.png");
    }

    // The window's ground around its title: a card in the screen's middle, the page around it.
    const Box card = GroundAround(window, *title);
    const int cx = (card.x0 + card.x1) / 2;
    EXPECT_NEAR(cx, window.width() / 2, 4) << "in the middle";
    EXPECT_GT(card.x1 - card.x0, 300 * kDensity) << "the window holds its rows";
    EXPECT_GT(card.x0, 0) << "the page shows beside it";
    EXPECT_GT(card.y1 - card.y0, 200 * kDensity) << "the window holds its rows";
    EXPECT_GT(Changed(page, window, cx, (card.y0 + card.y1) / 2, 100, Box{-1, -1, -1, -1}), 0.5) << "drawn over the page";
    EXPECT_LT(Changed(page, after, cx, (card.y0 + card.y1) / 2, 200, Box{-1, -1, -1, -1}), 0.05) << "closing takes it away";
    fs::remove_all(run.dir);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Closings, AppSettingsRoadTest,
                         ::testing::Values(Closing{"Button", {"--tap-on", "Close"}, "Tap on Close"},
                                           Closing{"BackKey", {"--back-on", "Close"}, "Back key with Close shown"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
