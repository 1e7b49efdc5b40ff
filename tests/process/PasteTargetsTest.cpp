// A control copied by the control menu and pasted by the menu of another control, by long presses.
// A panel or a tab page with room takes the copy: Paste is drawn like the rows that work, the copy
// is drawn, saved inside it and drawn again in view. A control whose children the desktop makes
// from its items (a radio group, long pressed on any of its items; a panel that lists cloned rows)
// or that holds no controls (a slider) offers Paste greyed: a tap on it adds nothing, so leaving
// the editor asks nothing and the radio group still shows its selected item.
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

struct PasteCase {
    const char* name;
    const char* sample;
    std::string copied;      // the control copied, by its view's name ("Button_b1000001")
    const char* copiedText;  // the text it draws
    std::string target;      // where the finger holds for the paste
    const char* takenBy;     // the uid of the control that holds the copy once saved; none: Paste is refused
};

void PrintTo(const PasteCase& paste, std::ostream* out) { *out << paste.name; }

const std::vector<PasteCase> kCases{
    {"IntoTheMainPanel", "toggles", "Button_b1000001", "Play", "300,500", "b1000000"},
    {"IntoATabPage", "panels", "Label_b3000005", "Page one", "#Tab_b3000004", "b3000004"},
    {"IntoARadioGroupByItsFirstItem", "toggles", "Button_b1000001", "Play", "#Radiobutton_b1000009", nullptr},
    {"IntoARadioGroupByAClonedItem", "toggles", "Button_b1000001", "Play", "High", nullptr},
    {"IntoAPanelOfClonedRows", "panels", "Label_b3000005", "Page one", "#Panel_b300000c", nullptr},
    {"OntoASlider", "values", "Label_b2000001", "Levels", "#Slider_b2000002", nullptr},
};

// The step whose shot shows the menu the paste is tapped in (shots are taken before each step).
constexpr size_t kPasteStep = 7;

int Brightest(const QImage& image, int x0, int x1, int y0, int y1, const std::function<bool(int)>& skipRow)
{
    int brightest = 0;
    for (int y = std::max(0, y0); y <= std::min(image.height() - 1, y1); ++y) {
        if (skipRow(y)) {
            continue;
        }
        for (int x = std::max(0, x0); x <= std::min(image.width() - 1, x1); ++x) {
            brightest = std::max(brightest, qGray(image.pixel(x, y)));
        }
    }
    return brightest;
}

// The controls of the last widget the desktop was sent, with the uid of each one's parent.
std::vector<std::pair<json, std::string>> LastSavedControls(const std::string& log)
{
    std::vector<std::pair<json, std::string>> controls;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("\"ClientToServer_LayoutSet\"") == std::string::npos) {
            continue;
        }
        controls.clear();
        const auto record = json::parse(line, nullptr, false);
        for (const auto& widget : record["payload"]["Layout"].value("Widgets", json::array())) {
            for (const auto& metadata : widget.value("Metadata", json::array())) {
                const auto tree = json::parse(metadata.value("Json", "{}"), nullptr, false);
                std::function<void(const json&, const std::string&)> walk = [&](const json& control, const std::string& parent) {
                    controls.emplace_back(control, parent);
                    for (const auto& child : control.value("Children", json::array())) {
                        walk(child, control.value("ControlUid", ""));
                    }
                };
                for (const auto& root : tree.value("Children", json::array())) {
                    walk(root, "");
                }
            }
        }
    }
    return controls;
}

class PasteTargetsTest : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PasteTargetsTest, PasteGoesOnlyWhereControlsCanBePlaced)
{
    const auto& paste = GetParam();
    const bool takes = paste.takenBy != nullptr;
    // A first tap puts the presets panel away from the lower half, where the targets lie.
    std::vector<Step> steps{{"--tap-on", "#RightMenuIcon@after:Layout drawn"}, {"--tap-on", "Edit"},
                            {"--tap-on", "#" + paste.copied + "@after:App mode now Editor"}, {"--hold", "#" + paste.copied}, {"--tap-on", "Copy"},
                            {"--hold", paste.target}, {"--tap-on", "Paste"}};
    ASSERT_EQ(steps.size(), kPasteStep);
    if (!takes) {
        // The greyed row leaves the menu open: a tap beside it closes it.
        steps.push_back({"--tap", "300,500@after:Tap on Paste"});
    }
    steps.insert(steps.end(), {{"--tap-on", "#RightMenuEditorIcon"}, {"--tap-on", "Leave the editor"}});
    // Saved after a paste; a save offered for nothing is put away so the road reaches the view.
    steps.push_back({"--tap-on", takes ? "Save" : "Discard|#RightMenuIcon"});
    steps.push_back({"--tap-on", "#RightMenuIcon@after:App mode now View"});
    const auto run = RunRoad(std::string("paste-") + paste.name, steps, nullptr, {"--grant-all", "--sample", paste.sample}, " --list-controls");
    ASSERT_NE(run.log.find("Scripted input done"), std::string::npos) << "the road was not walked to its end:\n" << run.log;

    const auto at = LoggedPoint(run.log, "Tap on Paste");
    ASSERT_TRUE(at.has_value()) << run.log;
    const QImage menu = run.Shot(kPasteStep);
    ASSERT_FALSE(menu.isNull()) << run.dir;
    Keep(menu, std::string("paste-menu-") + paste.name + ".png");
    const Box card = GroundAround(menu, *at);
    const int row = Row(menu, *at);
    const auto inPasteRow = [row](int y) { return y >= row - 30 && y <= row + 30; };
    const int pasteText = Brightest(menu, card.x0, card.x1, row - 30, row + 30, [](int) { return false; });
    const int otherRows = Brightest(menu, card.x0, card.x1, card.y0, card.y1, inPasteRow);
    if (takes) {
        EXPECT_GE(pasteText + 30, otherRows) << "Paste is drawn greyed over a place that takes controls";
    } else {
        EXPECT_LT(pasteText + 30, otherRows) << "Paste is drawn like a row that works";
    }

    const auto left = run.log.find("Tap on Leave the editor");
    const auto inView = run.log.find("App mode now View", left);
    ASSERT_NE(inView, std::string::npos) << run.log;
    const bool asked = run.log.substr(left, inView - left).find("Dialog now S") != std::string::npos;
    EXPECT_EQ(asked, takes) << "leaving the editor asks to save only after a paste";

    const std::string drawn = run.log.substr(inView);
    int copies = 0;
    const std::string kind = paste.copied.substr(0, paste.copied.find('_'));
    for (const auto& control : ListedControls(drawn, kind + "_[^ ]*")) {
        copies += control.texts == std::vector<std::string>{paste.copiedText};
    }
    EXPECT_EQ(copies, takes ? 2 : 1) << "controls drawn with \"" << paste.copiedText << "\" in view:\n" << drawn;
    if (std::string(paste.sample) == "toggles") {
        const auto items = ListedControls(drawn, "Radiobutton_[^ ]*");
        EXPECT_EQ(items.size(), 3U) << drawn;
    }

    const auto saved = LastSavedControls(ReadFile(run.dir / "requests.jsonl"));
    if (!takes) {
        EXPECT_TRUE(saved.empty()) << "a refused paste sent a save";
        fs::remove_all(run.dir);
        return;
    }
    // The copy is the one control of its kind the desktop's sample did not have.
    const std::string sample = ReadFile(fs::path(PVA_SOURCE_DIR) / "apps" / "pvw-stub" / "data" / "samples" / (std::string(paste.sample) + ".json"));
    std::vector<std::string> holders;
    for (const auto& [control, parent] : saved) {
        const std::string uid = control.value("ControlUid", "");
        if (control.value("ControlType", "") == kind && !uid.empty() && sample.find(uid) == std::string::npos) {
            holders.push_back(parent);
        }
        if (control.value("ControlType", "") == "RadioButtonGroup") {
            for (const auto& child : control.value("Children", json::array())) {
                EXPECT_EQ(child.value("ControlType", ""), "Radiobutton") << "the radio group was saved holding " << child.dump();
            }
        }
    }
    EXPECT_EQ(holders, std::vector<std::string>{paste.takenBy}) << "where the copy was saved";
    fs::remove_all(run.dir);
}

INSTANTIATE_TEST_SUITE_P(Targets, PasteTargetsTest, ::testing::ValuesIn(kCases), [](const auto& info) { return std::string(info.param.name); });

} // namespace
