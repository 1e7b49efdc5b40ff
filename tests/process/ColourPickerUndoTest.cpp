// Undo and redo of colours set by a finger in the colour picker, the app against the stand-in
// desktop as processes: the picker writes the colour at every move, yet one drag is one step, so a
// single undo takes the button back to the colour it had before that drag, seen in its pixels.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace pva_process_test;

const Step kUndo{"--tap-on", "#UndoIcon"};
const Step kRedo{"--tap-on", "#RedoIcon"};
// Drags over the picker (y counted up from the bottom): across its saturation-value box, and
// along its hue track.
const Step kAcrossTheBox{"--drag", "298,440:+200,200:0.6"};
const Step kAlongTheHue{"--drag", "800,622:+100,0:0.6"};

struct PickerCase {
    const char* name;
    std::vector<Step> drags;
    // Taps once back at the button's level.
    std::vector<Step> after;
    // The button ends with the colour it had just before this drag, or (-1) just after the last one.
    int colourBeforeDrag;
};

void PrintTo(const PickerCase& row, std::ostream* out) { *out << row.name; }

const PickerCase kCases[] = {
    {"BoxDragUndone", {kAcrossTheBox}, {kUndo}, 0},
    {"HueDragUndone", {kAlongTheHue}, {kUndo}, 0},
    {"SecondDragUndone", {kAcrossTheBox, kAlongTheHue}, {kUndo}, 1},
    {"BothDragsUndone", {kAcrossTheBox, kAlongTheHue}, {kUndo, kUndo}, 0},
    {"BothDragsRedone", {kAcrossTheBox, kAlongTheHue}, {kUndo, kUndo, kRedo, kRedo}, -1},
};

std::string ShotName(const fs::path& prefix, std::size_t step)
{
    char number[8];
    std::snprintf(number, sizeof number, "%02zu", step);
    return prefix.string() + "-" + number + ".png";
}

QColor PixelOf(const std::string& picture, int x, int y) { return QImage(QString::fromStdString(picture)).pixelColor(x, y); }

std::string Hex(const QColor& colour) { return colour.name().toStdString(); }

class ColourPickerUndoTest : public ::testing::TestWithParam<PickerCase> {};

TEST_P(ColourPickerUndoTest, OneUndoTakesBackOneDrag)
{
    const auto& row = GetParam();
    const fs::path dir = FreshDir(std::string("pva-picker-undo-") + row.name);
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, dir / "requests.jsonl", {"--grant-all"});
    ASSERT_TRUE(stub.Started());

    std::vector<Step> steps{{"--tap-on", "#RightMenuIcon@after:Layout drawn"},
                            {"--tap-on", "Edit"},
                            {"--tap-on", std::string("#Button_") + kFirstButton + "@after:App mode now Editor"},
                            {"--tap-on", "Background"},
                            {"--tap-on", "Colour"},
                            {"--tap-on", "Picker"}};
    const std::size_t firstDrag = steps.size() + 1;
    steps.insert(steps.end(), row.drags.begin(), row.drags.end());
    const std::size_t backAfterDrags = steps.size() + 1;
    steps.insert(steps.end(), {{"--tap-on", "#ExitEditorIcon"}, {"--tap-on", "#ExitEditorIcon"}});
    steps.insert(steps.end(), row.after.begin(), row.after.end());
    const fs::path shots = dir / "step";
    const fs::path ending = dir / "end.png";
    const std::string output = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 40 --stop-after-taps --list-controls --screenshot '"
                                          + ending.string() + "' --step-shots '" + shots.string() + "'" + Options(steps));
    ASSERT_NE(output.find("Scripted input done"), std::string::npos) << "the steps did not all play:\n" << output;

    const auto entered = output.find("App mode now Editor");
    ASSERT_NE(entered, std::string::npos) << output;
    const auto place = ButtonPlace(output.substr(entered));
    ASSERT_TRUE(place) << "the button is not drawn:\n" << output;
    // A quarter in from its top-left corner: the button's fill, off its caption and handles.
    const int x = (*place)[0] - (*place)[2] / 4;
    const int y = 1920 - ((*place)[1] + (*place)[3] / 4);

    const QColor before = PixelOf(ShotName(shots, firstDrag), x, y);
    const QColor dragged = PixelOf(ShotName(shots, backAfterDrags), x, y);
    ASSERT_NE(Hex(before), Hex(dragged)) << "the drags left the button's colour as it was";
    const QColor expected = row.colourBeforeDrag < 0 ? dragged : PixelOf(ShotName(shots, firstDrag + row.colourBeforeDrag), x, y);
    const QColor shown = PixelOf(ending.string(), x, y);
    EXPECT_EQ(Hex(shown), Hex(expected)) << "the button shows " << Hex(shown) << " at " << x << "," << y << " (before the drags "
                                         << Hex(before) << ", after them " << Hex(dragged) << ")";
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Drags, ColourPickerUndoTest, ::testing::ValuesIn(kCases), [](const auto& info) { return std::string(info.param.name); });

} // namespace
