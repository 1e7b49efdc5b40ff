// Every editing road by touch alone, the headless app against the stand-in desktop granting every
// right, as processes on 127.0.0.1: scripted taps, drags, long presses and typing reach a save the
// desktop logs with the edit in it, and the next start draws the layout the desktop pushes back.
// The picture of each road's last step goes to build/demo/road-<name>.png.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"
#include "support/PixelContrast.h"

#include <QImage>
#include <QString>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <regex>
#include <string>
#include <system_error>
#include <vector>

namespace {

using namespace pva_process_test;
using nlohmann::json;

const std::string kButton = std::string("#Button_") + kFirstButton;
// The sample's caption beside the button.
const std::string kLabel = "c0000002";

// What a road left behind: the app's output, the desktop's log, its saves (the saved layouts in
// order) and the control list of the next start, drawn from the layout the desktop sends.
struct RoadResult {
    std::string output;
    std::string log;
    std::vector<json> saves;
    std::string drawnAfter;
    // The step shot taken as the road's last step was about to be played.
    fs::path lastStepShot;
};

// A road's check: empty when the edit is in the last save and drawn after, else what is wrong.
using RoadCheck = std::function<std::string(const RoadResult&)>;

struct Road {
    const char* name;
    std::vector<Step> steps;
    RoadCheck check;
    std::vector<std::string> stubOptions{};
    // Not empty: the road waits on that fault, mended elsewhere; the row is skipped with it.
    std::string pendingFault{};
    // Not empty: the one fault the app must report to the desktop on this road (its error log text).
    std::string reportedFault{};
    // The road's picture is the moment its last step was about to be played (what the user saw
    // then, such as a toast that is gone when the app stops); the end of the run goes to -end.png.
    bool pictureBeforeLastStep = false;
};

void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

// The saved layouts the desktop logged, in order.
std::vector<json> Saves(const std::string& log)
{
    std::vector<json> saves;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("\"ClientToServer_LayoutSet\"") != std::string::npos) {
            const auto record = json::parse(line, nullptr, false);
            saves.push_back(record.is_object() ? record["payload"]["Layout"] : json());
        }
    }
    return saves;
}

// The widget of a saved layout: the first one unless a uid is given.
json Widget(const json& layout, const std::string& uid = {})
{
    for (const auto& widget : layout.value("Widgets", json::array())) {
        if (uid.empty() || widget.value("Uid", "") == uid) {
            return widget;
        }
    }
    return json();
}

// The controls of a saved widget, as its metadata's tree holds them, by uid.
std::map<std::string, json> Controls(const json& widget)
{
    std::map<std::string, json> controls;
    const std::function<void(const json&)> walk = [&](const json& node) {
        if (node.contains("ControlUid")) {
            controls[node.value("ControlUid", "")] = node;
        }
        for (const auto& child : node.value("Children", json::array())) {
            walk(child);
        }
    };
    for (const auto& metadata : widget.value("Metadata", json::array())) {
        walk(json::parse(metadata.value("Json", "{}"), nullptr, false));
    }
    return controls;
}

// A saved gateway value of a control: its initial value of that parameter.
std::optional<std::string> Parameter(const json& widget, const std::string& control, const std::string& parameter)
{
    for (const auto& gateway : widget.value("GatewayParams", json::array())) {
        if (gateway.value("ControlUId", "") == control && gateway.value("IParamName", "") == parameter) {
            return gateway.value("IParamValue", "");
        }
    }
    return std::nullopt;
}

// The portrait grid place of a saved control ("Position" or "OuterSize").
json Portrait(const json& control, const char* what)
{
    const auto props = control.value("GridProps", json::array());
    return props.size() > 1 ? props[1].value(what, json()) : json();
}

std::string LastSaveOf(const RoadResult& result, json& widget)
{
    if (result.saves.empty()) {
        return "the desktop logged no save";
    }
    widget = Widget(result.saves.back(), "5a11e001");
    return widget.is_null() ? "the last save holds no sample widget: " + result.saves.back().dump() : std::string();
}

// The first button of the sample saved with `parameter` of `value` (any value when empty), and
// drawn on the next start.
RoadCheck SavedButtonParameter(const std::string& parameter, const std::string& value = {})
{
    return [=](const RoadResult& result) -> std::string {
        json widget;
        if (auto error = LastSaveOf(result, widget); !error.empty()) {
            return error;
        }
        const auto saved = Parameter(widget, kFirstButton, parameter);
        if (!saved || (!value.empty() && *saved != value)) {
            return "the saved button's " + parameter + " is " + saved.value_or("absent") + ", not " + (value.empty() ? "set" : value);
        }
        if (result.drawnAfter.find(std::string("Control Button_") + kFirstButton + " ") == std::string::npos) {
            return "the next start draws no button:\n" + result.drawnAfter;
        }
        return {};
    };
}

// Enters the editor through the widget menu and selects the first button.
std::vector<Step> EnterAndSelectTheButton()
{
    return {{"--tap-on", "#RightMenuIcon@after:Layout drawn"}, {"--tap-on", "Edit"}, {"--tap-on", kButton + "@after:App mode now Editor"}};
}

// From a control's level: the editor's menu, "Leave the editor" and the dialog's answer that saves
// (Leave for a pinned widget, SAVE for one that is not).
const std::vector<Step> kLeaveSaving{{"--tap-on", "#RightMenuEditorIcon"}, {"--tap-on", "Leave the editor"}, {"--tap-on", "Save"}};
// Back from an attribute and its property to the control.
const std::vector<Step> kBackToControl{{"--tap-on", "#ExitEditorIcon"}, {"--tap-on", "#ExitEditorIcon"}};

std::vector<Step> Join(std::initializer_list<std::vector<Step>> parts)
{
    std::vector<Step> steps;
    for (const auto& part : parts) {
        steps.insert(steps.end(), part.begin(), part.end());
    }
    return steps;
}

class EditorRoadsTest : public ::testing::TestWithParam<Road> {};

TEST_P(EditorRoadsTest, TheRoadByTouchReachesTheDesktopsSaveAndItsPushedLayout)
{
    const Road& road = GetParam();
    // PVA_ROADS_PENDING=1 runs the waiting rows too, to see which the mended faults let through.
    const char* pending = std::getenv("PVA_ROADS_PENDING");
    if (!road.pendingFault.empty() && !(pending && std::string(pending) == "1")) {
        GTEST_SKIP() << road.pendingFault;
    }
    const fs::path dir = FreshDir(std::string("pva-editor-road-") + road.name);
    const fs::path log = dir / "requests.jsonl";
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    std::vector<std::string> stubOptions{"--grant-all"};
    stubOptions.insert(stubOptions.end(), road.stubOptions.begin(), road.stubOptions.end());
    const StubProcess stub(ports, log, stubOptions);
    ASSERT_TRUE(stub.Started());
    const std::string app = AppCommand(dir, ports) + " --host 127.0.0.1";
    const fs::path picture = DemoPicture(std::string("road-") + road.name);
    const fs::path ending = road.pictureBeforeLastStep ? DemoPicture(std::string("road-") + road.name + "-end") : picture;

    RoadResult result;
    const fs::path steps = fs::path(picture).replace_extension();
    result.output = RunCommand(app + " --seconds 40 --stop-after-taps --list-controls --screenshot '" + ending.string() + "' --step-shots '" + steps.string() + "'"
                               + Options(road.steps));
    char number[8];
    std::snprintf(number, sizeof number, "%02zu", road.steps.size());
    result.lastStepShot = steps.string() + "-" + number + ".png";
    if (road.pictureBeforeLastStep) {
        std::error_code copied;
        fs::copy_file(result.lastStepShot, picture, fs::copy_options::overwrite_existing, copied);
        EXPECT_FALSE(copied) << "the road's picture from " << result.lastStepShot;
    }
    ASSERT_NE(result.output.find("Layout drawn"), std::string::npos) << "the desktop's layout was not drawn:\n" << result.output;
    ASSERT_EQ(result.output.find("Tap on NEXT"), std::string::npos) << "a returning user sees no first-start slides:\n" << result.output;
    if (result.output.find("Scripted input done") == std::string::npos) {
        const auto last = result.output.rfind("[Play] ");
        const std::string played = last == std::string::npos ? "none" : result.output.substr(last + 7, result.output.find('\n', last) - last - 7);
        FAIL() << "the steps stopped after " << played << ": the next one's target was never shown\n" << result.output;
    }
    ASSERT_NE(result.output.find("Screenshot written"), std::string::npos) << result.output;
    // A callback into a half-destroyed object at shutdown aborts the app after its last line.
    for (const char* abort : {"pure virtual method called", "terminate called"}) {
        EXPECT_EQ(result.output.find(abort), std::string::npos) << "the app ended with \"" << abort << "\":\n" << result.output;
    }
    result.log = ReadFile(log);
    result.saves = Saves(result.log);
    result.drawnAfter = RunCommand(app + " --seconds 3 --list-controls");
    const std::string problem = road.check(result);
    if (!problem.empty()) {
        ADD_FAILURE() << problem << "\nthe app's output:\n" << result.output;
    }
    // The app's error logs (request 60) tell the desktop of a fault: none on a road that works, and
    // only the expected one on a road against a faulty desktop.
    std::istringstream lines(result.log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("\"ClientToServer_SendErrorLog\"") != std::string::npos) {
            EXPECT_TRUE(!road.reportedFault.empty() && line.find(road.reportedFault) != std::string::npos) << "an error log reached the desktop:\n" << line;
        }
    }
    if (!road.reportedFault.empty()) {
        EXPECT_NE(result.log.find(road.reportedFault), std::string::npos) << "the desktop was not told: " << road.reportedFault;
    }
    fs::remove_all(dir);
}

// The sample's controls in the last save, or why there are none.
std::string SavedControls(const RoadResult& result, std::map<std::string, json>& controls, json& widget)
{
    if (auto error = LastSaveOf(result, widget); !error.empty()) {
        return error;
    }
    controls = Controls(widget);
    return controls.empty() ? "the saved widget has no controls: " + widget.dump() : std::string();
}

// The button moved one column right and the caption beside it narrowed from the left, both in the
// save and drawn so on the next start.
std::string MovedAndResized(const RoadResult& result)
{
    std::map<std::string, json> controls;
    json widget;
    if (auto error = SavedControls(result, controls, widget); !error.empty()) {
        return error;
    }
    const json moved = Portrait(controls[kFirstButton], "Position");
    const json resized = Portrait(controls[kLabel], "OuterSize");
    if (moved != json::array({2, 1})) {
        return "the button was saved at " + moved.dump() + ", not one column right at [2,1]";
    }
    if (resized != json::array({2.0, 2.0})) {
        return "the caption was saved " + resized.dump() + " in size, not narrowed to [2.0,2.0]";
    }
    // Drawn from the layout the desktop sends back: a column right of the first one's centre (298).
    std::smatch drawn;
    if (!std::regex_search(result.drawnAfter, drawn, std::regex(std::string("Control Button_") + kFirstButton + " at ([0-9]+),"))
        || std::stoi(drawn[1]) < 400) {
        return "the next start does not draw the button a column right:\n" + result.drawnAfter;
    }
    return {};
}

// The caption beside the button deleted: gone from the saved tree, or (it has a landscape place of
// its own) kept hidden there; and not drawn on the next start.
std::string CaptionDeleted(const RoadResult& result)
{
    std::map<std::string, json> controls;
    json widget;
    if (auto error = SavedControls(result, controls, widget); !error.empty()) {
        return error;
    }
    if (controls.count(kLabel) != 0 && Parameter(widget, kLabel, "General.Hidden") != "1") {
        return "the deleted caption is in the save, not hidden: " + controls[kLabel].dump();
    }
    if (result.drawnAfter.find("Control Label_" + kLabel + " ") != std::string::npos) {
        return "the next start draws the deleted caption:\n" + result.drawnAfter;
    }
    return {};
}

// Two shown controls of the saved main panel that share a portrait cell, or nothing.
std::string OverlapsInTheMainPanel(const json& widget)
{
    struct Cells {
        std::string uid;
        float left, top, right, bottom;
    };
    std::vector<Cells> shown;
    for (const auto& [uid, control] : Controls(widget)) {
        if (control.value("ControlType", "") != "MainPanel") {
            continue;
        }
        for (const auto& child : control.value("Children", json::array())) {
            const std::string id = child.value("ControlUid", "");
            const json at = Portrait(child, "Position");
            const json size = Portrait(child, "OuterSize");
            if (at.is_array() && size.is_array() && Parameter(widget, id, "General.Hidden") != "1") {
                shown.push_back({id, at[0].get<float>(), at[1].get<float>(), at[0].get<float>() + size[0].get<float>(),
                                 at[1].get<float>() + size[1].get<float>()});
            }
        }
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const Cells& a = shown[i];
            const Cells& b = shown[j];
            if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom) {
                return a.uid + " and " + b.uid + " share cells in the saved main panel: " + widget.dump();
            }
        }
    }
    return {};
}

// The toast a refused save shows, as the user reads it.
const std::string kRefusalToast = "Not saved: Read-only today. Your changes are kept.";

// The refusal's toast, in the picture of the moment it was shown, reads as body text (4.5:1)
// around its centre, where a finger found it.
std::string ToastReads(const RoadResult& result)
{
    std::smatch tap;
    if (!std::regex_search(result.output, tap, std::regex("Tap on " + kRefusalToast + " at (-?[0-9]+),(-?[0-9]+)"))) {
        return "the refusal's toast was not shown";
    }
    const QImage shot(QString::fromStdString(result.lastStepShot.string()));
    if (shot.isNull()) {
        return "no picture of the toast at " + result.lastStepShot.string();
    }
    const float x = std::stof(tap[1]);
    const float y = std::stof(tap[2]);
    const double contrast = pva_test::ContrastInBox(shot, x - 120, y - 40, x + 120, y + 40);
    return contrast >= 4.5 ? std::string() : "the toast's text reads at " + std::to_string(contrast) + ":1, under 4.5:1";
}

// Back from a panel, then the editor's menu and leaving it saving.
std::vector<Step> SaveFromPanel() { return Join({kBackToControl, kLeaveSaving}); }

const std::vector<Step> kRecolour{{"--tap-on", "Background"}, {"--tap-on", "Colour"}, {"--tap-on", "Palette"}, {"--tap-on", "#ColorPaletteItem"}};

std::vector<Step> Backspaces(int count) { return std::vector<Step>(count, Step{"--key", "backspace"}); }

INSTANTIATE_TEST_SUITE_P(
    Roads, EditorRoadsTest,
    ::testing::Values(
        // (a) The button's background from the palette.
        Road{"Recolour", Join({EnterAndSelectTheButton(), kRecolour, SaveFromPanel()}), SavedButtonParameter("Background.Color")},
        // (b) The caption typed (the text's "Type" option opens the field and the keyboard), then its
        // size one step up from the catalogue's 16.
        // The property's bar is titled "Text" too; the second "Text" reaches the tab, the one a finger
        // there would press.
        Road{"CaptionTypedAndSized",
             Join({EnterAndSelectTheButton(), {{"--tap-on", "Text"}, {"--tap-on", "Text"}, {"--tap-on", "Type"}}, Backspaces(6),
                   {{"--type", "Lights"}, {"--key", "enter"}, {"--tap-on", "#ExitEditorIcon"}, {"--tap-on", "Size"}, {"--tap-on", "#Plus"}},
                   SaveFromPanel()}),
             [](const RoadResult& result) {
                 const auto caption = SavedButtonParameter("Text.Text", "Lights")(result);
                 return caption.empty() ? SavedButtonParameter("Text.Size", "17")(result) : caption;
             }},
        // (c) The caption narrowed from its left edge's handle, then the button dragged one column right.
        Road{"MoveAndResize",
             Join({EnterAndSelectTheButton(),
                   {{"--tap-on", "#Label_" + kLabel}, {"--drag", "#ResizeCircle:+170,0:0.8"}, {"--tap-on", kButton},
                    {"--drag", kButton + ":+170,0:0.8"}},
                   kLeaveSaving}),
             MovedAndResized},
        // (d) The caption deleted through its context menu (a long press).
        Road{"DeleteThroughTheContextMenu",
             Join({EnterAndSelectTheButton(), {{"--hold", "#Label_" + kLabel}, {"--tap-on", "Delete"}}, kLeaveSaving}),
             CaptionDeleted},
        // (d) Where the deleted caption was, a control added from the presets panel.
        Road{"AddFromThePresetsPanel",
             Join({EnterAndSelectTheButton(), {{"--hold", "#Label_" + kLabel}, {"--tap-on", "Delete"}, {"--tap-on", "Add"}, {"--tap-on", "#ControlPreset(Clone)"}},
                   {{"--tap-on", "Close"}, {"--tap-on", "#RightMenuEditorIcon"}, {"--tap-on", "Leave the editor"}, {"--tap-on", "Save"}}}),
             [](const RoadResult& result) -> std::string {
                 std::map<std::string, json> controls;
                 json widget;
                 if (auto error = SavedControls(result, controls, widget); !error.empty()) {
                     return error;
                 }
                 // The sample's six and one more.
                 return controls.size() > 6 ? std::string() : "no control was added to the saved widget: " + widget.dump();
             },
             {"--desktop-presets"}},
        // (d2) Where the deleted caption was, a preset pulled up out of the presets popup.
        Road{"PullAPresetOutOfThePopup",
             {{"--tap-on", "#RightMenuIcon@after:Layout drawn"}, {"--tap-on", "Edit"}, {"--hold", "#Label_" + kLabel + "@after:App mode now Editor"},
              {"--tap-on", "Delete"}, {"--tap-on", "Add"}, {"--pull", "Lights:+0,400:0.5"}, {"--tap-on", "#RightMenuEditorIcon"},
              {"--tap-on", "Leave the editor"},
              {"--tap-on", "Save"}},
             [](const RoadResult& result) -> std::string {
                 std::map<std::string, json> controls;
                 json widget;
                 if (auto error = SavedControls(result, controls, widget); !error.empty()) {
                     return error;
                 }
                 // The sample's six (the deleted caption kept hidden for its landscape place) and one more.
                 if (controls.size() <= 6) {
                     return "no control was pulled into the saved widget: " + widget.dump();
                 }
                 return OverlapsInTheMainPanel(widget);
             },
             {"--desktop-presets"}},
        // (e) The caption's size up three steps, two undone and one redone: one step above the
        // catalogue's 16 remains undone, two are in the save.
        Road{"UndoAndRedo",
             Join({EnterAndSelectTheButton(),
                   {{"--tap-on", "Text"}, {"--tap-on", "Size"}, {"--tap-on", "#Plus"}, {"--tap-on", "#Plus"}, {"--tap-on", "#Plus"}},
                   kBackToControl, {{"--tap-on", "#UndoIcon"}, {"--tap-on", "#UndoIcon"}, {"--tap-on", "#RedoIcon"}}, kLeaveSaving}),
             SavedButtonParameter("Text.Size", "18")},
        // (f) The widget renamed from the editor's menu: its name cleared and typed, then accepted.
        Road{"Rename",
             Join({EnterAndSelectTheButton(), {{"--tap-on", "#RightMenuEditorIcon"}, {"--tap-on", "Rename"}}, Backspaces(6),
                   {{"--type", "Lights"}, {"--key", "enter"}, {"--tap-on", "#AcceptMenuIcon"}}, kLeaveSaving}),
             [](const RoadResult& result) -> std::string {
                 json widget;
                 if (auto error = LastSaveOf(result, widget); !error.empty()) {
                     return error;
                 }
                 return widget.value("Name", "") == "Lights" ? std::string() : "the widget was saved as " + widget.value("Name", "");
             }},
        // (g) A new widget from the widget menu, one control added from the presets, saved under a name.
        Road{"NewWidget",
             {{"--tap-on", "#RightMenuIcon@after:Layout drawn"}, {"--tap-on", "New widget"}, {"--tap-on", "Add@after:App mode now Editor"},
              {"--tap-on", "#ControlPreset(Clone)"}, {"--tap-on", "Close"}, {"--tap-on", "#RightMenuEditorIcon"}, {"--tap-on", "Leave the editor"},
              {"--tap-on", "Save"}},
             [](const RoadResult& result) -> std::string {
                 for (auto save = result.saves.rbegin(); save != result.saves.rend(); ++save) {
                     for (const auto& widget : save->value("Widgets", json::array())) {
                         // The new widget's main panel and its one control.
                         const auto controls = Controls(widget);
                         if (widget.value("Uid", "") == "5a11e001" || controls.size() != 2) {
                             continue;
                         }
                         // Once the desktop has it, the app shows the saved widget, not the one shown before.
                         const auto shown = result.output.substr(std::min(result.output.find("Scripted input done"), result.output.size()));
                         for (const auto& [uid, control] : controls) {
                             if (control.value("ControlType", "") != "MainPanel"
                                 && shown.find("Control " + control.value("ControlType", "") + "_" + uid + " ") == std::string::npos) {
                                 return "after the save the app does not show the new widget:\n" + shown;
                             }
                         }
                         return {};
                     }
                 }
                 return "the desktop was sent no new widget with one control";
             },
             {"--desktop-presets"}},
        // (h) A favourite made from the recoloured button through its context menu, then placed again
        // from the presets popup (where the caption was), keeping the colour, the caption and the size.
        Road{"Favourite",
             Join({EnterAndSelectTheButton(), kRecolour, kBackToControl,
                   {{"--hold", kButton}, {"--tap-on", "Add to favourites"}, {"--tap-on", "Add"}, {"--hold", "#Label_" + kLabel},
                    {"--tap-on", "Delete"}, {"--tap-on", "Add"}, {"--tap-on", "#ControlPreset(Clone)"}, {"--tap-on", "Close"}},
                   kLeaveSaving}),
             [](const RoadResult& result) -> std::string {
                 std::map<std::string, json> controls;
                 json widget;
                 if (auto error = SavedControls(result, controls, widget); !error.empty()) {
                     return error;
                 }
                 const auto colour = Parameter(widget, kFirstButton, "Background.Color");
                 const json size = Portrait(controls[kFirstButton], "OuterSize");
                 for (const auto& [uid, control] : controls) {
                     if (uid != kFirstButton && control.value("ControlType", "") == "Button" && Parameter(widget, uid, "Background.Color") == colour) {
                         return Portrait(control, "OuterSize") == size
                                    ? std::string()
                                    : "the favourite came back " + Portrait(control, "OuterSize").dump() + " in size, not " + size.dump();
                     }
                 }
                 return "no second button with the favourite's colour " + colour.value_or("(none)") + " was saved";
             },
             {}},
        // (i) The desktop refuses the save: the editor and the edit stay, the dialog closes, the
        // reason shows.
        // The last step rests a finger on the toast, so the road's picture is taken with the toast
        // shown; its card takes the touch and nothing under it.
        Road{"RefusedSave", Join({EnterAndSelectTheButton(), kRecolour, SaveFromPanel(), {{"--tap-on", kRefusalToast}}}),
             [](const RoadResult& result) -> std::string {
                 if (result.saves.empty()) {
                     return "the desktop was sent no save to refuse";
                 }
                 if (result.output.find("App mode now View") != std::string::npos) {
                     return "a refused save left the editor, and the edit with it";
                 }
                 if (result.output.find("The widget was not saved: Read-only today") == std::string::npos) {
                     return "the refusal's reason was not told";
                 }
                 return ToastReads(result);
             },
             {"--refuse-saves", "Read-only today"}, {}, {}, true},
        // A desktop that never answers the preset request: once the wait for the presets has timed
        // out the editor's menu still opens and leaving it still ends the editor.
        Road{"LeaveWhileThePresetsNeverCome",
             {{"--tap-on", "#RightMenuIcon@after:Layout drawn"}, {"--tap-on", "Edit"},
              {"--tap-on", "#RightMenuEditorIcon@after:PresetData did not load within"}, {"--tap-on", "Leave the editor"}},
             [](const RoadResult& result) -> std::string {
                 if (result.output.find("App mode now View") == std::string::npos) {
                     return "leaving did not end the editor";
                 }
                 return result.saves.empty() ? std::string() : "the desktop logged a save: " + result.saves.back().dump();
             },
             {"--silent-presets"}, {}, "Dependency PresetData did not load within 20000 milliseconds"},
        // (j) Leaving with nothing changed sends no save.
        Road{"LeaveWithoutSaving",
             Join({EnterAndSelectTheButton(), {{"--tap-on", "#RightMenuEditorIcon"}, {"--tap-on", "Leave the editor"}}}),
             [](const RoadResult& result) -> std::string {
                 if (result.output.find("App mode now View") == std::string::npos) {
                     return "leaving did not end the editor";
                 }
                 return result.saves.empty() ? std::string() : "the desktop logged a save: " + result.saves.back().dump();
             }},
        // The app stopped while the presets popup is open, its previews drawn (an abort at the
        // stop was seen there once): it ends as any road does, and nothing was saved.
        Road{"StopWithThePresetsPopupOpen",
             Join({EnterAndSelectTheButton(), {{"--hold", "#Label_" + kLabel}, {"--tap-on", "Delete"}, {"--tap-on", "Add"}}}),
             [](const RoadResult& result) -> std::string {
                 const std::string shown = "Type: PresetsMenu; Show: True";
                 const auto opened = result.output.rfind(shown);
                 if (opened == std::string::npos || result.output.find("Type: PresetsMenu; Show: False", opened) != std::string::npos) {
                     return "the presets popup was not open when the app stopped";
                 }
                 return result.saves.empty() ? std::string() : "the desktop logged a save: " + result.saves.back().dump();
             },
             {"--desktop-presets"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
