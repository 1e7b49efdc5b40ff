// Deleting a widget by touch, the app against the stand-in desktop granting every right, as
// processes on 127.0.0.1: the confirmation's Delete tells the desktop, and the page that follows
// is the next widget, whose menu opens; the deleted one does not come back.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"

#include <QImage>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace pva_process_test;

// The two-widget sample: the Toggles widget is shown first, Values after it.
constexpr const char* kToggles = "5a3a1e01";

struct DeletingRoad {
    const char* name;
    // From the drawn layout to the confirmation's Delete.
    std::vector<std::string> taps;
};

void PrintTo(const DeletingRoad& road, std::ostream* out) { *out << road.name; }

const DeletingRoad kRoads[] = {
    {"FromTheEditorsMenu", {"#RightMenuIcon@after:Layout drawn", "Edit", "#RightMenuEditorIcon@after:App mode now Editor", "Delete widget", "Delete"}},
    // At full speed: the desktop's next layout came while the page still held the deleted widget's place.
    {"FromTheViewMenu", {"#RightMenuIcon@after:Layout drawn", "Delete", "Delete"}},
};

// How many widget deletions of that widget the desktop logged.
int DeletionsOf(const std::string& log, const std::string& widget)
{
    int deletions = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        deletions += line.find("\"ClientToServer_EventSet\"") != std::string::npos && line.find("\"Action\":7,") != std::string::npos
            && line.find("\"WidgetUId\":\"" + widget + "\"") != std::string::npos;
    }
    return deletions;
}

class DeleteTheWidgetTest : public ::testing::TestWithParam<DeletingRoad> {};

TEST_P(DeleteTheWidgetTest, TheDesktopIsToldAndTheNextWidgetIsShownWithItsMenu)
{
    const auto& road = GetParam();
    const fs::path dir = FreshDir(std::string("pva-delete-widget-") + road.name);
    const fs::path log = dir / "requests.jsonl";
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, log, {"--grant-all", "--sample", "widgets"});
    ASSERT_TRUE(stub.Started());

    std::vector<std::string> taps(road.taps);
    // The page after the deletion: the Values widget's caption, and its menu.
    taps.insert(taps.end(), {"Levels", "#RightMenuIcon", "Information"});
    const fs::path shots = fs::path(PVA_SOURCE_DIR) / "build" / "screenshots" / "process";
    fs::create_directories(shots);
    const fs::path picture = shots / (std::string("delete-widget-") + road.name + ".png");
    fs::remove(picture);
    const std::string output = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 30 --stop-after-taps --list-controls --screenshot '"
                                          + picture.string() + "'" + TapsOn(taps));

    const auto deleted = output.rfind("Tap on Delete at");
    ASSERT_NE(deleted, std::string::npos) << "the confirmation's Delete was not tapped:\n" << output;
    const std::string after = output.substr(deleted);
    EXPECT_NE(after.find("Tap on Information at"), std::string::npos) << "the next widget's menu opens:\n" << after;
    EXPECT_EQ(after.find("Control Toggle_b1000002 "), std::string::npos) << "the deleted widget is drawn again:\n" << after;
    EXPECT_NE(after.find("Control Slider_b2000002 "), std::string::npos) << "the next widget is drawn:\n" << after;
    EXPECT_EQ(DeletionsOf(ReadFile(log), kToggles), 1) << "the desktop is told once:\n" << ReadFile(log);
    // The last frame: the next widget's information over its page.
    const QImage shot(QString::fromStdString(picture.string()));
    ASSERT_FALSE(shot.isNull()) << picture;
    EXPECT_EQ(shot.width(), 1080);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Roads, DeleteTheWidgetTest, ::testing::ValuesIn(kRoads), [](const auto& info) { return std::string(info.param.name); });

} // namespace
