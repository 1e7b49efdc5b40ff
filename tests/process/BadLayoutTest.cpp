// A desktop whose layout does not read, app and stand-in desktop as processes on 127.0.0.1: a
// first layout that gives nothing to draw is said by a toast and the widget menu's Refresh asks
// again; a widget that does not read is left out while the good one shows; and a bad layout
// after a good one leaves the good page, its rights included.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace pva_process_test;

// The error toast's card and the sample's Play button, as the shipped theme and sample draw them.
const QColor kErrorCard("#8E1B1B");
const QColor kPlayButton("#1565C0");

// How a widget's compact text is spoilt.
struct Breakage {
    const char* name;
    std::string (*spoil)(const std::string& text);
};

const Breakage kBreakages[] = {
    {"CutShort", [](const std::string& text) { return text.substr(0, text.size() / 2); }},
    // A class outside the few an attribute value may name.
    {"ForeignType", [](const std::string& text) {
         const std::string plain = "\"AttributeValue\":{\"Value\":";
         std::string spoilt = text;
         spoilt.replace(spoilt.find(plain), plain.size(), "\"AttributeValue\":{\"$type\":\"System.IO.FileInfo, mscorlib\",\"Value\":");
         return spoilt;
     }},
};

struct BadLayoutRoad {
    const char* name;
    // Samples of the desktop: the one sent on connecting and the one a refresh gets ("" for the same).
    const char* onConnect;
    const char* onRefresh;
    std::vector<std::string> taps;
    // The error toast is drawn (by the first step's picture) and its text tapped.
    bool toast;
    // Drawn when the run ends.
    const char* control;
    // The toggles page's Play button is in the last picture.
    bool togglesPage;
    // A line the run reaches only when the last taps worked.
    const char* reached;
};

void PrintTo(const BadLayoutRoad& road, std::ostream* out) { *out << road.name; }
void PrintTo(const Breakage& breakage, std::ostream* out) { *out << breakage.name; }

// "broken": the toggles sample whose one widget does not read; "half-broken": the two-widget
// sample whose first widget does not.
const BadLayoutRoad kRoads[] = {
    {"NothingReadsThenRefresh", "broken", "toggles",
     {"Something went wrong@after:could not be drawn", "#RightMenuIcon", "Refresh", "Play@after:Layout drawn"}, true, "Button_b1000001", true, "Tap on Play at"},
    {"OneOfTwoWidgetsReads", "half-broken", "",
     {"#RightMenuIcon@after:Layout drawn", "Refresh", "Levels"}, false, "Slider_b2000002", false, "Tap on Levels at"},
    // The page and the rights that came with it stay: Edit still enters the editor.
    {"BadAfterGood", "toggles", "broken",
     {"#RightMenuIcon@after:Layout drawn", "Refresh", "#RightMenuIcon@after:could not be drawn", "Edit", "#Button_b1000001@after:App mode now Editor"},
     false, "Button_b1000001", true, "Tap on #Button_b1000001 at"},
};

// The stand-in desktop's data with the two spoilt samples beside its own.
fs::path SpoiltData(const fs::path& dir, const Breakage& breakage)
{
    const fs::path data = dir / "stub-data";
    fs::copy(fs::path(PVA_SOURCE_DIR) / "apps" / "pvw-stub" / "data", data, fs::copy_options::recursive);
    for (const auto& [from, to] : {std::pair{"toggles", "broken"}, std::pair{"widgets", "half-broken"}}) {
        auto sample = nlohmann::json::parse(ReadFile(data / "samples" / (std::string(from) + ".json")));
        auto& entry = sample["Layout"]["Widgets"][0]["Metadata"][0];
        entry["Json"] = breakage.spoil(entry["Json"].get<std::string>());
        std::ofstream(data / "samples" / (std::string(to) + ".json")) << sample.dump(1);
    }
    return data;
}

int PixelsOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
        }
    }
    return count;
}

// The refreshes the desktop logged, with the layout uid each named.
std::vector<std::string> RefreshesLogged(const std::string& log)
{
    std::vector<std::string> refreshes;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        const auto record = nlohmann::json::parse(line, nullptr, false);
        if (record.is_object() && record.value("name", "") == "ClientToServer_EventSet" && record["payload"]["Event"].value("Action", 0) == 21) {
            refreshes.push_back(record["payload"]["Event"].value("LayoutUId", "<none>"));
        }
    }
    return refreshes;
}

class BadLayoutTest : public ::testing::TestWithParam<std::tuple<BadLayoutRoad, Breakage>> {};

TEST_P(BadLayoutTest, NoPageIsLeftEmptyWithoutAWordAndTheMenuStillOpens)
{
    const auto& [road, breakage] = GetParam();
    const std::string name = std::string(road.name) + "-" + breakage.name;
    const fs::path dir = FreshDir("pva-bad-layout-" + name);
    const fs::path log = dir / "requests.jsonl";
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    std::vector<std::string> stubOptions{"--grant-all", "--data", SpoiltData(dir, breakage).string(), "--sample", road.onConnect};
    if (*road.onRefresh) {
        stubOptions.insert(stubOptions.end(), {"--refresh-sample", road.onRefresh});
    }
    const StubProcess stub(ports, log, stubOptions);
    ASSERT_TRUE(stub.Started());

    const fs::path shots = fs::path(PVA_SOURCE_DIR) / "build" / "screenshots" / "process";
    fs::create_directories(shots);
    const fs::path picture = shots / ("bad-layout-" + name + ".png");
    fs::remove(picture);
    const std::string output = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 30 --stop-after-taps --list-controls --step-shots '"
                                          + (dir / "step").string() + "' --screenshot '" + picture.string() + "'" + TapsOn(road.taps));

    EXPECT_NE(output.find("Widget JSON not read"), std::string::npos) << "the bad widget arrived:\n" << output;
    EXPECT_NE(output.find(road.reached), std::string::npos) << "the taps after it worked:\n" << output;
    EXPECT_FALSE(ListedControls(output, road.control).empty()) << "drawn at the end:\n" << output;
    // What the user meets first: the toast over the empty page, or the page.
    const fs::path firstPicture = shots / ("bad-layout-" + name + "-first.png");
    fs::remove(firstPicture);
    std::error_code missing;
    fs::copy_file(dir / "step-01.png", firstPicture, missing);
    const QImage first(QString::fromStdString(firstPicture.string()));
    ASSERT_FALSE(first.isNull()) << "no picture before the first tap:\n" << output;
    if (road.toast) {
        EXPECT_NE(output.find("Tap on Something went wrong at"), std::string::npos) << "the toast's text is shown:\n" << output;
        EXPECT_GT(PixelsOf(first, kErrorCard), 20000) << "the error toast is drawn";
        EXPECT_EQ(RefreshesLogged(ReadFile(log)), std::vector<std::string>{""}) << "Refresh asks again, naming no layout:\n" << ReadFile(log);
    } else {
        EXPECT_EQ(PixelsOf(first, kErrorCard), 0) << "a page is shown: no error toast";
    }
    const QImage last(QString::fromStdString(picture.string()));
    ASSERT_FALSE(last.isNull()) << picture;
    EXPECT_EQ(last.width(), 1080);
    if (road.togglesPage) {
        EXPECT_GT(PixelsOf(last, kPlayButton), 20000) << "the toggles page is drawn";
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Roads, BadLayoutTest, ::testing::Combine(::testing::ValuesIn(kRoads), ::testing::ValuesIn(kBreakages)),
                         [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name; });

} // namespace
