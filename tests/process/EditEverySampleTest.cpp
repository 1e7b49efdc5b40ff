// Edit from the widget menu against each sample layout the stand-in desktop can send: the app
// enters the editor, its controls are drawn there, and a tap on one selects it (its handles show
// at its foot). A desktop's rights come with any layout, so none may leave Edit dead.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <ostream>
#include <regex>
#include <string>

namespace {

using namespace pva_process_test;

struct SampleCase {
    const char* sample;
    // A control of the sample, as the control list names it.
    const char* control;
};

// Each row is one run of the test below. The sample must equal the stem of its JSON file, since
// the table test at the end compares the two, and the control is written without the # that a tap
// target takes.
const SampleCase kSamples[] = {
    {"toggles", "Button_b1000001"},
    {"widgets", "Button_b1000001"},
    {"values", "Label_b2000001"},
    {"panels", "Tabs_b3000001"},
    {"images", "Button_b5000001"},
    {"inputs", "TouchpadInputEmulator_b4000001"},
};

// GoogleTest finds this by argument-dependent lookup and prints the sample's name for a failed
// case instead of the struct's bytes.
void PrintTo(const SampleCase& sample, std::ostream* out) { *out << sample.sample; }

// The selection handles' colour.
const QColor kHandle(0x4F, 0xC3, 0xF7);

// A listed control's foot corners in picture rows (the list counts y up from the bottom).
struct Foot {
    int left;
    int right;
    // Counted down from the picture's top, as QImage counts. None of the three values is held to
    // the picture's bounds.
    int row;
};

// Reads the first entry for the control in the text given, so the caller passes only what was
// logged after the editor opened. An absent control, or a first entry with a zero width or height,
// gives nullopt.
std::optional<Foot> FootOf(const std::string& drawn, const std::string& control, int height)
{
    std::smatch place;
    if (!std::regex_search(drawn, place, std::regex("Control " + control + " at (-?[0-9]+),(-?[0-9]+) size ([0-9]+)x([0-9]+)"))
        || std::stoi(place[3]) <= 0 || std::stoi(place[4]) <= 0) {
        return std::nullopt;
    }
    const int x = std::stoi(place[1]);
    const int halfWidth = std::stoi(place[3]) / 2;
    // In a picture 1920 high, "at 540,960 size 200x100" gives left 440 and right 640. The foot
    // lies 960 - 50 = 910 above the bottom, which is row 1010.
    return Foot{x - halfWidth, x + halfWidth, height - (std::stoi(place[2]) - std::stoi(place[4]) / 2)};
}

bool HandleNear(const QImage& picture, int x, int y)
{
    constexpr int reach = 8;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // Clamped because pixelColor has no valid colour outside the picture: a control 1080
            // wide centred at 540 has its right foot at 1080, one past the last column.
            const QColor pixel = picture.pixelColor(std::clamp(x + dx, 0, picture.width() - 1), std::clamp(y + dy, 0, picture.height() - 1));
            // The three channel differences are summed: 7 off in each makes 21 and matches, 8 off
            // in each makes 24 and does not.
            if (std::abs(pixel.red() - kHandle.red()) + std::abs(pixel.green() - kHandle.green()) + std::abs(pixel.blue() - kHandle.blue()) < 24) {
                return true;
            }
        }
    }
    return false;
}

class EditEverySampleTest : public ::testing::TestWithParam<SampleCase> {};

TEST_P(EditEverySampleTest, EditEntersTheEditorWithTheControlsDrawnAndOneSelectedByATap)
{
    const auto& sample = GetParam();
    const fs::path dir = FreshDir(std::string("pva-edit-sample-") + sample.sample);
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, dir / "requests.jsonl", {"--grant-all", "--sample", sample.sample});
    ASSERT_TRUE(stub.Started());
    const fs::path pictures = fs::path(PVA_SOURCE_DIR) / "build" / "screenshots" / "process";
    fs::create_directories(pictures);
    const fs::path picturePath = pictures / (std::string("edit-sample-") + sample.sample + ".png");
    // The picture lies outside the fresh directory, so one left by an earlier run could otherwise
    // be judged in place of this run's.
    fs::remove(picturePath);

    const std::string control = std::string("#") + sample.control;
    const std::string output = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 30 --stop-after-taps --list-controls"
                                          + TapsOn({"#RightMenuIcon@after:Layout drawn", "Edit", control + "@after:App mode now Editor"})
                                          + " --screenshot '" + picturePath.string() + "'");

    const auto entered = output.find("App mode now Editor");
    ASSERT_NE(entered, std::string::npos) << "Edit never entered the editor:\n" << output;
    // Cut here so that neither the view mode before the editor nor a control listed there can
    // satisfy the checks that follow.
    const std::string after = output.substr(entered);
    EXPECT_EQ(after.find("App mode now View"), std::string::npos) << "the editor was left again:\n" << after;
    EXPECT_NE(after.find("Tap on " + control + " at"), std::string::npos) << "the control is not drawn in the editor:\n" << after;

    const QImage picture(QString::fromStdString(picturePath.string()));
    // A picture that failed to load has size 0x0 and stops here, before any pixel is read.
    ASSERT_EQ(picture.size(), QSize(1080, 1920)) << picturePath;
    const auto foot = FootOf(after, sample.control, picture.height());
    ASSERT_TRUE(foot) << "the control is not listed with a size in the editor:\n" << after;
    EXPECT_TRUE(HandleNear(picture, foot->left, foot->row) && HandleNear(picture, foot->right, foot->row))
        << "no selection handles at the tapped control's foot corners (" << foot->left << "," << foot->row << " and " << foot->right << ","
        << foot->row << ") in " << picturePath;
    // A failed ASSERT returns before this line, so the directory then stays on disk.
    fs::remove_all(dir);
}

// A sample added to the desktop's data gets its row above.
TEST(EditEverySampleTableTest, EverySampleTheDesktopHasHasARow)
{
    const fs::path samples = fs::path(PVA_SOURCE_DIR) / "apps" / "pvw-stub" / "data" / "samples";
    int found = 0;
    for (const auto& entry : fs::directory_iterator(samples)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        ++found;
        const std::string name = entry.path().stem().string();
        EXPECT_NE(std::find_if(std::begin(kSamples), std::end(kSamples), [&](const auto& row) { return name == row.sample; }), std::end(kSamples))
            << "no row for the sample " << name;
    }
    // With every file matched to a row above, the count shows the reverse: five files against six
    // rows fails.
    EXPECT_EQ(found, static_cast<int>(std::size(kSamples))) << "a row names a sample the desktop no longer has";
}

// The sample's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Samples, EditEverySampleTest, ::testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::string(info.param.sample); });

} // namespace
