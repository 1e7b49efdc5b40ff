// A favourite made in the editor is its maker's to edit and delete: a long press on it in the
// presets popup opens its menu, "Edit preset" opens the preset editor and its menu leaves it, and
// "Delete preset" asks first, then tells the desktop. The headless app against the stand-in desktop
// on 127.0.0.1, by taps, long presses and typing, read on the desktop's log.
#include <gtest/gtest.h>

#include "process/RoadShots.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace pva_process_test;
using nlohmann::json;

// The desktop's log as records.
std::vector<json> Requests(const fs::path& log)
{
    std::vector<json> records;
    std::istringstream lines(ReadFile(log));
    for (std::string line; std::getline(lines, line);) {
        if (auto record = json::parse(line, nullptr, false); record.is_object()) {
            records.push_back(std::move(record));
        }
    }
    return records;
}

// The uid the stand-in desktop gives the first preset it is sent.
constexpr const char* kFavourite = "preset1";

int PresetSaves(const std::vector<json>& requests)
{
    int saves = 0;
    for (const auto& record : requests) {
        saves += record.value("name", "") == "ClientToServer_ControlPresetSet";
    }
    return saves;
}

// The layout event actions the app sent for that widget, in order.
std::vector<int> EventsFor(const std::vector<json>& requests, const std::string& widget)
{
    std::vector<int> actions;
    for (const auto& record : requests) {
        const auto event = record.value("payload", json::object()).value("Event", json::object());
        if (record.value("name", "") == "ClientToServer_EventSet" && event.value("WidgetUId", "") == widget) {
            actions.push_back(event.value("Action", 0));
        }
    }
    return actions;
}

// The preset containers sent that delete that widget (its metadata's JSON text empty).
int DeletionsOf(const std::vector<json>& requests, const std::string& widget)
{
    int deletions = 0;
    for (const auto& record : requests) {
        if (record.value("name", "") != "ClientToServer_ControlPresetSet") {
            continue;
        }
        for (const auto& sent : record["payload"]["Layout"].value("Widgets", json::array())) {
            const auto metadata = sent.value("Metadata", json::array());
            deletions += sent.value("Uid", "") == widget && !metadata.empty() && metadata[0].value("Json", "x").empty();
        }
    }
    return deletions;
}

struct MenuRoad {
    const char* name;
    // After the favourite's menu opened.
    std::vector<Step> steps;
    // Empty when the desktop's log shows the road's end, else what is wrong.
    std::function<std::string(const std::vector<json>&, const std::string&)> check;
};

void PrintTo(const MenuRoad& road, std::ostream* out) { *out << road.name; }

constexpr int kEditBegin = 3;
constexpr int kEditEnd = 4;

const std::vector<MenuRoad> kRoads{
    {"EditAndLeave",
     {{"--tap-on", "Edit preset"}, {"--tap-on", "#RightMenuEditorIcon"}, {"--tap-on", "Leave the preset editor"}, {"--pause", "1"}},
     [](const std::vector<json>& requests, const std::string& uid) -> std::string {
         return EventsFor(requests, uid) == std::vector<int>{kEditBegin, kEditEnd} ? std::string()
                                                                                  : "the preset's edit was not begun and ended with the desktop";
     }},
    {"DeleteAfterAsking",
     {{"--tap-on", "Delete preset"}, {"--tap-on", "Delete"}, {"--pause", "1"}},
     [](const std::vector<json>& requests, const std::string& uid) -> std::string {
         return DeletionsOf(requests, uid) == 1 ? std::string() : "the desktop was not sent the preset's deletion once";
     }},
};

class FavouritePresetMenuTest : public ::testing::TestWithParam<MenuRoad> {};

TEST_P(FavouritePresetMenuTest, TheMakersFavouriteOpensItsMenu)
{
    const MenuRoad& road = GetParam();
    std::vector<Step> steps{{"--tap-on", "#RightMenuIcon@after:Layout drawn"},
                            {"--tap-on", "Edit"},
                            {"--hold", "#Button_c0000001@after:App mode now Editor"},
                            {"--tap-on", "Add to favourites"},
                            {"--tap-on", "Button01"}};
    steps.insert(steps.end(), 8, Step{"--key", "backspace"});
    // The name typed, the favourite sent; then the caption goes, to make room, and the popup opens
    // on the favourites the desktop sends back.
    const std::vector<Step> toMenu{{"--type", "Lamp"},
                                   {"--key", "enter"},
                                   {"--tap-on", "Add"},
                                   {"--hold", "#Label_c0000002"},
                                   {"--tap-on", "Delete"},
                                   {"--tap-on", "Add"},
                                   {"--hold", "Lamp"}};
    steps.insert(steps.end(), toMenu.begin(), toMenu.end());
    steps.insert(steps.end(), road.steps.begin(), road.steps.end());
    const RoadRun run = RunRoad(std::string("favourite-menu-") + road.name, steps);
    if (run.log.find("Scripted input done") == std::string::npos) {
        const auto last = run.log.rfind("[Play] ");
        FAIL() << "the road stopped after " << (last == std::string::npos ? std::string("none") : run.log.substr(last, run.log.find('\n', last) - last))
               << "\n" << run.log;
    }
    const auto requests = Requests(run.dir / "requests.jsonl");
    ASSERT_GT(PresetSaves(requests), 0) << "the favourite was not sent to the desktop";
    const std::string problem = road.check(requests, kFavourite);
    EXPECT_TRUE(problem.empty()) << problem;
}

INSTANTIATE_TEST_SUITE_P(Roads, FavouritePresetMenuTest, ::testing::ValuesIn(kRoads), [](const auto& info) { return std::string(info.param.name); });

} // namespace
