// The widget menu, the info sheets and the drawer opened by taps over the page they belong to, the
// headless app against the stand-in desktop on 127.0.0.1: each is pictured (build/screenshots/) over
// the connected widget's page or editor, not over the connection screen a fixture leaves behind.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace pva_process_test;

// The shown widget's page with the "Connected" card closed, as a user clears it first.
const std::vector<Step> kPageShown{{"--tap-on", "#Close@after:Layout drawn"}};

struct SheetRoad {
    const char* picture; // under build/screenshots/
    std::vector<Step> steps; // after kPageShown; the last one waits for a text of the picture
    int bare; // the step shot of the page before the menu or sheet opened over it
    const char* what;
    int pageFrom = 0; // the page shows at the screen's foot from this x on (the drawer covers the rest)
};

void PrintTo(const SheetRoad& road, std::ostream* out) { *out << road.picture; }

QImage StepShot(const fs::path& dir, int number)
{
    char name[16];
    std::snprintf(name, sizeof name, "step-%02d.png", number);
    return QImage(QString::fromStdString((dir / name).string()));
}

double Luminance(QRgb pixel) { return 0.2126 * qRed(pixel) + 0.7152 * qGreen(pixel) + 0.0722 * qBlue(pixel); }

class SheetsOverThePageTest : public ::testing::TestWithParam<SheetRoad> {};

// The tool bar's band at the screen's foot (the widget tabs, or the editor's tabs) is the bare
// page's band, untouched or dimmed by one even shade: the page lies under the menu or sheet.
TEST_P(SheetsOverThePageTest, IsDrawnOverTheConnectedPage)
{
    const SheetRoad& road = GetParam();
    const fs::path dir = FreshDir("pva-sheets-" + fs::path(road.picture).filename().string());
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, dir / "requests.jsonl", {"--grant-all", "--sample", "widgets"});
    ASSERT_TRUE(stub.Started());
    std::vector<Step> steps = kPageShown;
    steps.insert(steps.end(), road.steps.begin(), road.steps.end());
    const std::string output = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 40 --stop-after-taps --step-shots '"
                                          + (dir / "step").string() + "'" + Options(steps));
    ASSERT_NE(output.find("Scripted input done"), std::string::npos) << "a step's target was never shown:\n" << output;

    // The last step's shot: what the screen showed once the text it waited for was there.
    const QImage shot = StepShot(dir, static_cast<int>(steps.size()));
    const QImage bare = StepShot(dir, road.bare);
    ASSERT_FALSE(shot.isNull() || bare.isNull()) << output;
    ASSERT_EQ(shot.size(), QSize(1080, 1920));
    const fs::path picture = fs::path(PVA_SOURCE_DIR) / "build" / "screenshots" / (std::string(road.picture) + ".png");
    fs::create_directories(picture.parent_path());
    ASSERT_TRUE(shot.save(QString::fromStdString(picture.string())));

    std::vector<double> shades;
    for (int y = 1920 - 90; y < 1920 - 10; ++y) {
        for (int x = road.pageFrom; x < 1080; ++x) {
            const double under = Luminance(bare.pixel(x, y));
            if (under > 120) {
                shades.push_back(Luminance(shot.pixel(x, y)) / under);
            }
        }
    }
    ASSERT_GT(shades.size(), 200u) << "the bare page shows its tool bar's tabs";
    const auto [low, high] = std::minmax_element(shades.begin(), shades.end());
    EXPECT_LT(*high - *low, 0.08) << road.what << ": the foot of the picture is not the page under an even shade";
    EXPECT_GT(*low, 0.15) << road.what << ": the page does not show through";
    EXPECT_LT(*high, 1.02);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, SheetsOverThePageTest,
    ::testing::Values(
        // The view menu by a tap on its icon; the back key closes it once its rows show.
        SheetRoad{"menus/widget-view-menu", {{"--tap-on", "#RightMenuIcon"}, {"--back-on", "Information"}}, 2, "the view menu"},
        SheetRoad{"menus/info-widget-portrait", {{"--tap-on", "#RightMenuIcon"}, {"--tap-on", "Information"}, {"--back-on", "Widget ID"}}, 2,
                  "the widget's information"},
        // In the editor: a long press on the first button, its menu's Information row.
        SheetRoad{"menus/info-control-portrait",
                  {{"--tap-on", "#RightMenuIcon"},
                   {"--tap-on", "Edit"},
                   {"--hold", "#Button_b1000001@after:App mode now Editor"},
                   {"--tap-on", "Information"},
                   {"--back-on", "Control ID"}},
                  4, "the control's information"},
        // The drawer by the bar's menu button; its panel covers the left of the tool bar.
        SheetRoad{"navigation-drawer-open", {{"--tap-on", "#LeftMenuIcon"}, {"--back-on", "About"}}, 2, "the drawer", 820}),
    [](const auto& info) {
        std::string name = info.param.picture;
        name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return c == '-' || c == '/'; }), name.end());
        return name;
    });

} // namespace
