// A desktop that does the unexpected while the user edits, by touch against the stand-in desktop
// scripted so: each road's desktop, the user's taps, and what must hold on the screen and the wire.
// Each road's last frame goes to build/screenshots/process/hostile-editing-<road>.png.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace pva_process_test;

const std::string kButton = std::string("#Button_") + kFirstButton;
const std::string kSampleWidget = "5a11e001";
// What the user reads once the app stops waiting for a save's answer.
constexpr const char* kNoAnswerToast = "Not saved: the desktop did not answer. Your changes are kept.";

// The layout events (request EventSet) of that action for the sample widget the desktop logged.
int LayoutEventsFor(const std::string& log, int action)
{
    int count = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        count += line.find("\"ClientToServer_EventSet\"") != std::string::npos && line.find("\"Action\":" + std::to_string(action) + ",") != std::string::npos
            && line.find("\"WidgetUId\":\"" + kSampleWidget + "\"") != std::string::npos;
    }
    return count;
}

// What the user reads when the desktop's answer to that save comes after all (the sample's
// widget is pinned to its layout).
constexpr const char* kSavedToast = "Widget saved";
const std::string kSavedSinceToast = std::string(kSavedToast) + "; your later changes are not saved yet";
// Logged when a layout the desktop sends is turned away by the editor.
constexpr const char* kLayoutTurnedAway = "A desktop layout arrived while a widget is edited";

// The scripted input of the caption road: Edit, the first button's caption retyped "Go", back to
// the control (once `typed` is logged, when given) and out of the editor saving; then the taps `after`.
std::string CaptionRoad(const std::vector<std::string>& after, const std::string& typed = {})
{
    std::vector<Step> steps;
    for (const auto& tap : std::vector<std::string>{"#RightMenuIcon@after:Layout drawn", "Edit", kButton + "@after:App mode now Editor", "Text", "Text", "Type"}) {
        steps.push_back({"--tap-on", tap});
    }
    steps.insert(steps.end(), 12, Step{"--key", "backspace"});
    steps.insert(steps.end(), {{"--type", "Go"}, {"--key", "enter"}});
    std::vector<std::string> taps{typed.empty() ? "#ExitEditorIcon" : "#ExitEditorIcon@after:" + typed, "#ExitEditorIcon", "#RightMenuEditorIcon",
                                  "Leave the editor", "Save"};
    taps.insert(taps.end(), after.begin(), after.end());
    for (const auto& tap : taps) {
        steps.push_back({"--tap-on", tap});
    }
    return Options(steps);
}

// The caption the first button draws in the run's last control list.
std::string DrawnCaption(const std::string& output)
{
    const auto drawn = ListedControls(output, std::string("Button_") + kFirstButton);
    return drawn.empty() || drawn.back().texts.empty() ? std::string() : drawn.back().texts.front();
}

// The page shows the saved caption and its button's one tap reached the desktop.
std::string SavedCaptionShownAndTapped(const std::string& output, const std::string& log)
{
    if (DrawnCaption(output) != "Go") {
        return "the page does not show the saved caption but \"" + DrawnCaption(output) + "\"";
    }
    return SingleTapsOn(log, kFirstButton) == 1 ? std::string() : "the button's tap did not reach the desktop:\n" + log;
}

int SavesIn(const std::string& log)
{
    int count = 0;
    for (auto at = log.find("\"ClientToServer_LayoutSet\""); at != std::string::npos; at = log.find("\"ClientToServer_LayoutSet\"", at + 1)) {
        ++count;
    }
    return count;
}

// As SavedCaptionShownAndTapped, and the desktop got `saves` saves, the last with the caption.
std::function<std::string(const std::string&, const std::string&)> SavedOnceShownAndTapped(int saves)
{
    return [saves](const std::string& output, const std::string& log) -> std::string {
        if (SavesIn(log) != saves || SavedParameter(log, "Text.Text") != std::optional<std::string>("Go")) {
            return "the desktop did not get " + std::to_string(saves) + " save(s), the last with the caption:\n" + log;
        }
        return SavedCaptionShownAndTapped(output, log);
    };
}

struct Road {
    const char* name;
    std::vector<std::string> stubOptions;
    // The scripted input, as options of the app.
    std::string input;
    // What went wrong, from the app's output and the desktop's log; empty when nothing did.
    std::function<std::string(const std::string& output, const std::string& log)> check;
    // How long the app runs at most.
    int seconds = 70;
};

void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

class HostileEditingDesktopTest : public ::testing::TestWithParam<Road> {};

TEST_P(HostileEditingDesktopTest, NothingIsLostAndNothingHangs)
{
    const Road& road = GetParam();
    const fs::path dir = FreshDir(std::string("pva-hostile-editing-") + road.name);
    const fs::path log = dir / "requests.jsonl";
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, log, road.stubOptions);
    ASSERT_TRUE(stub.Started());
    const fs::path shot = fs::path(PVA_SOURCE_DIR) / "build" / "screenshots" / "process" / (std::string("hostile-editing-") + road.name + ".png");
    fs::create_directories(shot.parent_path());
    const std::string output = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds " + std::to_string(road.seconds)
                                          + " --stop-after-taps --list-controls --screenshot '" + shot.string() + "' --step-shots '"
                                          + (dir / "step").string() + "'" + road.input);
    ASSERT_NE(output.find("Scripted input done"), std::string::npos) << "the road's taps did not all find their targets:\n" << output;
    const std::string problem = road.check(output, ReadFile(log));
    EXPECT_TRUE(problem.empty()) << problem << "\nthe app's output:\n" << output;
    if (!HasFailure()) {
        fs::remove_all(dir);
    }
}

// The road's last save went to the desktop that came back (its log "second.jsonl" in dir), with
// the edit, and the page shows it and its tap reaches that desktop; empty when so.
std::string TheDesktopThatCameBackGotTheEdit(const std::string& output, const fs::path& dir)
{
    if (output.find("Scripted input done") == std::string::npos) {
        return "the save after the return did not end the editor";
    }
    const std::string second = ReadFile(dir / "second.jsonl");
    if (SavedParameter(second, "Text.Text") != std::optional<std::string>("Go")) {
        return "the desktop that came back did not get the edit:\n" + second;
    }
    return SavedCaptionShownAndTapped(output.substr(output.rfind("App mode now View")), second);
}

// The desktop goes away while it still owes the answer to a save and comes back: the user reads
// that the widget was not saved, stays in the editor with the edit, saves again once the desktop is
// back, and the desktop that came back gets the edit.
TEST(HostileEditingDesktopDropTest, ALinkLostDuringASaveKeepsTheEditForTheNextSave)
{
    const fs::path dir = FreshDir("pva-hostile-editing-drop-during-save");
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    std::optional<StubProcess> stub;
    stub.emplace(ports, dir / "first.jsonl", std::vector<std::string>{"--grant-editing", "--late-save-answer", "60"});
    ASSERT_TRUE(stub->Started());
    const fs::path log = dir / "app.log";
    // Saved again once the layout of the desktop that came back was turned away by the editor.
    const std::string command = AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 50 --stop-after-taps --list-controls"
        + CaptionRoad({"#RightMenuEditorIcon@after:A desktop layout arrived while a widget is edited", "Leave the editor", "Save",
                       kButton + "@after:App mode now View"})
        + " > '" + log.string() + "'";
    std::thread app([&] { RunCommand(command); });
    const bool saving = LogShows(log, "Tap on Save", std::chrono::seconds(30));
    // The save is on its way once the desktop logged it.
    const bool sent = saving && LogShows(dir / "first.jsonl", "ClientToServer_LayoutSet", std::chrono::seconds(10));
    stub.reset();
    const bool told = sent && LogShows(log, "The widget was not saved", std::chrono::seconds(10));
    stub.emplace(ports, dir / "second.jsonl", std::vector<std::string>{"--grant-editing"});
    app.join();
    stub.reset();

    const std::string output = ReadFile(log);
    ASSERT_TRUE(sent) << "the first save never reached the desktop:\n" << output;
    EXPECT_TRUE(told) << "the user was not told the save failed:\n" << output;
    const std::string problem = TheDesktopThatCameBackGotTheEdit(output, dir);
    EXPECT_TRUE(problem.empty()) << problem << "\nthe app's output:\n" << output;
    if (!HasFailure()) {
        fs::remove_all(dir);
    }
}

// The desktop goes away while the caption is typed and unsaved, and comes back on the same port:
// the editor keeps the edit through the return, and the save goes to the desktop that came back.
TEST(HostileEditingDesktopDropTest, ALinkLostWhileEditingKeepsTheUnsavedEdit)
{
    const fs::path dir = FreshDir("pva-hostile-editing-drop-while-editing");
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    std::optional<StubProcess> stub;
    stub.emplace(ports, dir / "first.jsonl", std::vector<std::string>{"--grant-editing"});
    ASSERT_TRUE(stub->Started());
    const fs::path log = dir / "app.log";
    // The editor is left once the layout of the desktop that came back was turned away.
    const std::string command = AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 50 --stop-after-taps --list-controls --step-shots '"
        + (dir / "step").string() + "'" + CaptionRoad({kButton + "@after:App mode now View"}, kLayoutTurnedAway) + " > '" + log.string() + "'";
    std::thread app([&] { RunCommand(command); });
    const bool typed = LogShows(log, "Key enter", std::chrono::seconds(30));
    stub.reset();
    const bool lost = typed && LogShows(log, "Network state Reconnection", std::chrono::seconds(10));
    // Back only once the app has tried the desktop and failed, so it finds it again while searching.
    const bool tried = lost && LogShows(log, "Connection refused", std::chrono::seconds(5));
    stub.emplace(ports, dir / "second.jsonl", std::vector<std::string>{"--grant-editing"});
    app.join();
    stub.reset();

    const std::string output = ReadFile(log);
    ASSERT_TRUE(typed) << output;
    ASSERT_TRUE(lost) << "the app did not notice the desktop was gone:\n" << output;
    EXPECT_TRUE(tried) << output;
    const std::string problem = TheDesktopThatCameBackGotTheEdit(output, dir);
    EXPECT_TRUE(problem.empty()) << problem << "\nthe app's output:\n" << output;
    if (!HasFailure()) {
        fs::remove_all(dir);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Roads, HostileEditingDesktopTest,
    ::testing::Values(
        // The widget menu's Refresh draws the same layout again, the shown widget kept: its
        // button's tap still names its layout and reaches the desktop.
        Road{"RefreshThenTap",
             {"--grant-editing"},
             TapsOn({"#RightMenuIcon@after:Layout drawn", "Refresh", kButton + "@after:Layout drawn"}),
             [](const std::string&, const std::string& log) -> std::string {
                 return SingleTapsOn(log, kFirstButton) == 1 ? std::string() : "the button's tap after the refresh did not reach the desktop:\n" + log;
             }},
        // Edit access never answered: once the user is told, the page drawn again takes taps and
        // each reaches the desktop.
        Road{"EditAccessUnanswered",
             {"--grant-editing", "--late-edit-access", "120"},
             TapsOn({"#RightMenuIcon@after:Layout drawn", "Edit", "The desktop did not answer", kButton}),
             [](const std::string& output, const std::string& log) -> std::string {
                 if (output.find("App mode now Editor") != std::string::npos) {
                     return "the editor opened without the desktop's grant";
                 }
                 return SingleTapsOn(log, kFirstButton) == 1 ? std::string() : "the page's button tap did not reach the desktop:\n" + log;
             }},
        // Edit access granted only after the app gave up waiting and told the user: the app never
        // enters the editor, gives the access back so the desktop does not keep the widget locked,
        // and the page takes taps.
        Road{"LateEditAccess",
             {"--grant-editing", "--late-edit-access", "13"},
             TapsOn({"#RightMenuIcon@after:Layout drawn", "Edit", "The desktop did not answer", kButton + "@after:[OnEditorAccessResponse]"}),
             [](const std::string& output, const std::string& log) -> std::string {
                 if (output.find("App mode now Editor") != std::string::npos) {
                     return "the late grant opened the editor after the user was told the desktop did not answer";
                 }
                 if (LayoutEventsFor(log, 3) != 1 || LayoutEventsFor(log, 4) != 1) {
                     return "the late edit access was not given back with one LayoutEditEnd:\n" + log;
                 }
                 return SingleTapsOn(log, kFirstButton) > 0 ? std::string() : "the page's button took no tap after the late grant:\n" + log;
             }},
        // A save confirmed without the layout sent again: the page shows the saved caption and
        // its button takes a tap.
        Road{"SaveConfirmedWithoutLayout",
             {"--grant-editing", "--no-layout-after-save", "--no-layout-after-edit"},
             CaptionRoad({kButton + "@after:App mode now View"}),
             SavedCaptionShownAndTapped},
        // A save answered a few seconds late: the editor waits for it, then the page shows the
        // saved caption and its button takes a tap.
        Road{"SaveAnsweredLate",
             {"--grant-editing", "--late-save-answer", "5"},
             CaptionRoad({kButton + "@after:App mode now View"}),
             SavedCaptionShownAndTapped},
        // A save never answered: once the app stops waiting, long after the user's last touch,
        // the user reads that it was not saved, and the editor stays with the edit.
        Road{"SaveNeverAnswered",
             {"--grant-editing", "--late-save-answer", "600"},
             CaptionRoad({std::string(kNoAnswerToast)}),
             [](const std::string& output, const std::string&) -> std::string {
                 if (output.find("App mode now View") != std::string::npos) {
                     return "the editor was left, and the edit with it";
                 }
                 return DrawnCaption(output) == "Go" ? std::string() : "the editor no longer shows the edit but \"" + DrawnCaption(output) + "\"";
             }},
        // The answer comes after the app stopped waiting: the user reads that the save went
        // through, and the editor, holding nothing unsaved now, is left without a question.
        Road{"SaveAnsweredAfterTheWait",
             {"--grant-editing", "--late-save-answer", "45"},
             CaptionRoad({kNoAnswerToast, kSavedToast, "#RightMenuEditorIcon", "Leave the editor", kButton + "@after:App mode now View"}),
             SavedOnceShownAndTapped(1),
             110},
        // The user undoes and redoes while the answer is late: told it went through, with the
        // later changes still to save, leaving asks again and the second save holds the caption.
        Road{"EditedOnAfterTheWait",
             {"--grant-editing", "--late-save-answer", "45", "--late-saves", "1"},
             CaptionRoad({kNoAnswerToast, "#UndoIcon", "#RedoIcon", kSavedSinceToast + "|" + kSavedToast, "#RightMenuEditorIcon", "Leave the editor",
                          "Save", kButton + "@after:App mode now View"}),
             SavedOnceShownAndTapped(2),
             110},
        // The user discards once told it was not saved; the answer comes on the page: the user
        // reads that it went through, which is why the page shows the caption.
        Road{"DiscardedBeforeTheAnswer",
             {"--grant-editing", "--late-save-answer", "45"},
             CaptionRoad({kNoAnswerToast, "#RightMenuEditorIcon", "Leave the editor", "Discard", std::string(kSavedToast) + "@after:App mode now View",
                          kButton}),
             SavedOnceShownAndTapped(1),
             110},
        // The desktop sends its layout again while the caption is typed and unsaved: the editor
        // keeps the edit, the save holds it and the page shows it.
        Road{"LayoutSentAgainWhileEditing",
             {"--grant-editing", "--layout-during-edit", "10"},
             CaptionRoad({kButton + "@after:App mode now View"}, kLayoutTurnedAway),
             SavedOnceShownAndTapped(1)},
        // The layout it sends meanwhile no longer holds the edited widget: the edit is still kept
        // and saved, and the page the desktop sends after the save shows it.
        Road{"WidgetGoneFromTheLayoutWhileEditing",
             {"--grant-editing", "--layout-during-edit", "10", "--refresh-sample", "values"},
             CaptionRoad({kButton + "@after:App mode now View"}, kLayoutTurnedAway),
             SavedOnceShownAndTapped(1)}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
