// A control dragged in the editor where it may not go, or nowhere at all, ends where it began:
// leaving the editor then asks nothing and the widget is back in view with its controls. A drag
// that moves it to a free place is a change, and leaving offers to save it.
#include "process/RoadShots.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace pva_process_test;

const std::string kKeyboard = "#KeyboardInputEmulator_b4000002";
const std::string kTouchpad = "#TouchpadInputEmulator_b4000001";

struct DragCase {
    const char* name;
    std::string to; // where the keyboard is dragged: a control, or +DX,DY from where the finger starts
    bool moves;
};

void PrintTo(const DragCase& drag, std::ostream* out) { *out << drag.name; }

const std::vector<DragCase> kCases{
    {"OntoTheTouchpad", kTouchpad, false},
    {"AgainstThePanelsSide", "+400,0", false},
    {"DownIntoTheFreeRow", "+0,-200", true},
};

class DragThatChangesNothingTest : public ::testing::TestWithParam<DragCase> {};

TEST_P(DragThatChangesNothingTest, LeavingTheEditorOffersSavingOnlyForAMove)
{
    const auto& drag = GetParam();
    // The touchpad's tap puts the presets panel away from the keyboard, which is then selected and dragged.
    std::vector<Step> steps{{"--tap-on", "#RightMenuIcon@after:Layout drawn"}, {"--tap-on", "Edit"},
                            {"--tap-on", kTouchpad + "@after:App mode now Editor"}, {"--tap-on", kKeyboard},
                            {"--drag", kKeyboard + ":" + drag.to + ":0.6"}, {"--tap-on", "#RightMenuEditorIcon"},
                            {"--tap-on", "Leave the editor"}};
    // A save offered is put away, so the road reaches the view either way.
    steps.push_back({"--tap-on", drag.moves ? "Discard" : "Discard|#RightMenuIcon"});
    steps.push_back({"--tap-on", "#RightMenuIcon@after:App mode now View"});
    const auto run = RunRoad(std::string("drag-") + drag.name, steps, nullptr, {"--grant-all", "--sample", "inputs"}, " --list-controls");
    ASSERT_NE(run.log.find("Scripted input done"), std::string::npos) << "the road was not walked to its end:\n" << run.log;

    const auto left = run.log.find("Tap on Leave the editor");
    const auto inView = run.log.find("App mode now View", left);
    ASSERT_NE(inView, std::string::npos) << run.log;
    const bool asked = run.log.substr(left, inView - left).find("Dialog now S") != std::string::npos;
    EXPECT_EQ(asked, drag.moves) << "leaving the editor asks to save only after a move";
    const std::string drawn = run.log.substr(inView);
    for (const auto& name : {kKeyboard, kTouchpad}) {
        EXPECT_TRUE(ControlPlace(drawn, name.substr(1)).has_value()) << name << " is not drawn in view:\n" << drawn;
    }
    fs::remove_all(run.dir);
}

INSTANTIATE_TEST_SUITE_P(Drags, DragThatChangesNothingTest, ::testing::ValuesIn(kCases), [](const auto& info) { return std::string(info.param.name); });

} // namespace
