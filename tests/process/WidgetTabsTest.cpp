// Tapping the widget tabs of a desktop with two widgets, the headless app against the stand-in
// desktop on 127.0.0.1. The desktop answers a widget request with that widget's controls and the
// other widget as its placeholder, so going back to a widget seen before meets the placeholder on
// screen: the tapped widget must be drawn, with one request per tab tap.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"

#include <QImage>
#include <QString>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace pva_process_test;

// The two widgets of the stub's "widgets" sample: each one's main panel and a text on its page.
struct SampleWidget {
    const char* mainPanel;
    const char* text;
};
const SampleWidget kToggles{"MainPanel_b1000000", "Play"};
const SampleWidget kValues{"MainPanel_b2000000", "Levels"};

struct TabRoad {
    const char* name;
    // The tab texts tapped in turn; between two, a tap on a text of the page shown.
    std::vector<Step> steps;
    int tabTaps;
    SampleWidget shown;
    SampleWidget hidden;
};

void PrintTo(const TabRoad& road, std::ostream* out) { *out << road.name; }

int WidgetRequests(const std::string& log)
{
    int requests = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        requests += line.find("\"ClientToServer_EventSet\"") != std::string::npos && line.find("\"Action\":26") != std::string::npos;
    }
    return requests;
}

class WidgetTabsTest : public ::testing::TestWithParam<TabRoad> {};

TEST_P(WidgetTabsTest, TheTappedWidgetIsDrawnWithOneRequestPerTabTap)
{
    const TabRoad& road = GetParam();
    const fs::path dir = FreshDir(std::string("pva-widget-tabs-") + road.name);
    const fs::path log = dir / "requests.jsonl";
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, log, {"--grant-all", "--sample", "widgets"});
    ASSERT_TRUE(stub.Started());
    const fs::path shots = fs::path(PVA_SOURCE_DIR) / "build" / "screenshots" / "process";
    fs::create_directories(shots);
    std::vector<Step> steps = road.steps;
    // Last, a tap on a text of the page that must be shown: the step waits until it is drawn.
    steps.push_back({"--tap-on", road.shown.text});
    const fs::path picture = shots / (std::string("widget-tabs-") + road.name + ".png");
    const std::string output = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 20 --stop-after-taps --list-controls --screenshot '"
                                          + picture.string() + "'" + Options(steps));

    ASSERT_NE(output.find("Scripted input done"), std::string::npos) << "a step's target was never shown:\n" << output;
    const auto listed = output.substr(output.rfind("Scripted input done"));
    EXPECT_NE(listed.find(std::string("Control ") + road.shown.mainPanel + " "), std::string::npos) << "the tapped widget is not drawn:\n" << listed;
    EXPECT_EQ(listed.find(std::string("Control ") + road.hidden.mainPanel + " "), std::string::npos) << "the other widget is still drawn:\n" << listed;
    const std::string requests = ReadFile(log);
    EXPECT_EQ(WidgetRequests(requests), road.tabTaps) << "one widget request per tab tap, not a request after each answer";
    // The page is drawn, not blank: the main panel's middle is not the screen's own margin.
    const QImage shot(QString::fromStdString(picture.string()));
    ASSERT_FALSE(shot.isNull()) << picture;
    EXPECT_NE(shot.pixel(shot.width() / 2, shot.height() / 2), shot.pixel(4, shot.height() / 2)) << "a blank page in " << picture;
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, WidgetTabsTest,
    ::testing::Values(TabRoad{"ToTheSecond", {{"--tap-on", "Values@after:Layout drawn"}}, 1, kValues, kToggles},
                      TabRoad{"ToTheSecondAndBack", {{"--tap-on", "Values@after:Layout drawn"}, {"--tap-on", "Levels"}, {"--tap-on", "Toggles"}}, 2,
                              kToggles, kValues},
                      TabRoad{"BackAndForthTwice",
                              {{"--tap-on", "Values@after:Layout drawn"},
                               {"--tap-on", "Levels"},
                               {"--tap-on", "Toggles"},
                               {"--tap-on", "Low"},
                               {"--tap-on", "Values"}},
                              3, kValues, kToggles}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
