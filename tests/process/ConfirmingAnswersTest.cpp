// The answer that cannot be taken back, as a user meets it: the app against the stand-in desktop,
// as processes on 127.0.0.1. The widget menu's Unsubscribe (a widget shared with the user) and
// Delete (the user's own) each ask first, and the answer that goes through is drawn red in both, not in the accent a harmless
// answer wears; the tap on it still reaches the desktop.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"

#include <QColor>
#include <QImage>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace pva_process_test;

struct ConfirmingRoad {
    const char* name;
    // The desktop's rights.
    std::vector<std::string> desktop;
    // From the drawn layout to the confirmation's answer, which is tapped last.
    std::vector<std::string> taps;
    // The desktop's log line of the request the answer sends.
    const char* request;
};

void PrintTo(const ConfirmingRoad& road, std::ostream* out) { *out << road.name; }

const ConfirmingRoad kRoads[] = {
    {"Unsubscribe", {"--grant-editing", "--shared-widgets"}, {"#RightMenuIcon@after:Layout drawn", "Unsubscribe", "Yes"}, "\"Action\":25,"},
    {"Delete", {"--grant-all"}, {"#RightMenuIcon@after:Layout drawn", "Delete", "Delete"}, "\"Action\":7,"},
};

// The red of an answer that deletes, as the picture holds it.
const QColor kRed = QColor::fromRgbF(0.78f, 0.2f, 0.2f);

bool Near(const QColor& seen, const QColor& want)
{
    return std::abs(seen.red() - want.red()) <= 3 && std::abs(seen.green() - want.green()) <= 3 && std::abs(seen.blue() - want.blue()) <= 3;
}

int Requests(const std::string& log, const std::string& action)
{
    int count = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        count += line.find("\"ClientToServer_EventSet\"") != std::string::npos && line.find(action) != std::string::npos;
    }
    return count;
}

class ConfirmingAnswersTest : public ::testing::TestWithParam<ConfirmingRoad> {};

TEST_P(ConfirmingAnswersTest, TheAnswerThatCannotBeTakenBackIsDrawnRedAndReachesTheDesktop)
{
    const auto& road = GetParam();
    const fs::path dir = FreshDir(std::string("pva-confirming-") + road.name);
    const fs::path log = dir / "requests.jsonl";
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    std::vector<std::string> options(road.desktop);
    options.insert(options.end(), {"--sample", "widgets"});
    const StubProcess stub(ports, log, options);
    ASSERT_TRUE(stub.Started());

    const fs::path shots = dir / "step";
    const std::string output =
        RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 30 --stop-after-taps --step-shots '" + shots.string() + "'" + TapsOn(road.taps));

    // Where the answer was tapped, and the screen just before that tap.
    const std::string answer = road.taps.back();
    const auto tapped = output.rfind("Tap on " + answer + " at ");
    ASSERT_NE(tapped, std::string::npos) << "the confirmation's " << answer << " was not tapped:\n" << output;
    int x = 0;
    int y = 0;
    ASSERT_EQ(std::sscanf(output.c_str() + tapped + answer.size() + 11, "%d,%d", &x, &y), 2) << output.substr(tapped, 80);
    char number[8];
    std::snprintf(number, sizeof number, "%02zu", road.taps.size());
    const fs::path before = shots.string() + "-" + number + ".png";
    const QImage shot(QString::fromStdString(before.string()));
    ASSERT_FALSE(shot.isNull()) << before;
    ASSERT_EQ(shot.width(), 1080);
    // The button's ground either side of its caption.
    const int row = shot.height() - 1 - y;
    for (const int dx : {-110, 110}) {
        const QColor seen(shot.pixel(x + dx, row));
        EXPECT_TRUE(Near(seen, kRed)) << answer << " at " << x + dx << "," << y << " is " << seen.name().toStdString() << ", not the red "
                                      << kRed.name().toStdString();
    }
    const fs::path pictures = fs::path(PVA_SOURCE_DIR) / "build" / "screenshots" / "process";
    fs::create_directories(pictures);
    const fs::path picture = pictures / (std::string("confirm-") + road.name + ".png");
    fs::remove(picture);
    fs::copy_file(before, picture);
    EXPECT_TRUE(LogShows(log, road.request, std::chrono::seconds(10))) << "the desktop heard nothing:\n" << ReadFile(log);
    EXPECT_EQ(Requests(ReadFile(log), road.request), 1) << "the desktop is told once:\n" << ReadFile(log);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Roads, ConfirmingAnswersTest, ::testing::ValuesIn(kRoads), [](const auto& info) { return std::string(info.param.name); });

} // namespace
