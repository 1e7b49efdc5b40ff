// The editor's presets popup against the stand-in desktop's own presets, as processes on
// 127.0.0.1: each preview is drawn as a small copy of its control, in the colour the desktop
// stored, and the green preset tapped in it is placed green (dimmed behind the open sheet). The picture goes to
// build/demo/presets-popup.png.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"

#include <QColor>
#include <QImage>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace pva_process_test;

// A drawn control of the run's list: its name, centre and size (the list counts from the bottom left).
struct Drawn {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

std::vector<Drawn> DrawnControls(const std::string& output)
{
    std::vector<Drawn> drawn;
    const std::regex line("Control ([A-Za-z]+_[0-9a-z]+) at (-?[0-9]+),(-?[0-9]+) size ([0-9]+)x([0-9]+)");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator(); ++it) {
        drawn.push_back({(*it)[1], std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4]), std::stoi((*it)[5])});
    }
    return drawn;
}

bool Near(const QColor& colour, const QColor& expected)
{
    return std::abs(colour.red() - expected.red()) < 24 && std::abs(colour.green() - expected.green()) < 24
        && std::abs(colour.blue() - expected.blue()) < 24;
}

// Points of a control's face clear of its caption: left and right of it, above and below it.
bool FaceIs(const QImage& image, const Drawn& control, const QColor& expected)
{
    for (const auto& [dx, dy] : {std::pair{-0.4, 0.0}, std::pair{0.4, 0.0}, std::pair{0.0, 0.35}, std::pair{0.0, -0.35}}) {
        const int x = control.x + static_cast<int>(dx * control.width);
        const int y = image.height() - 1 - (control.y + static_cast<int>(dy * control.height));
        if (!image.valid(x, y) || !Near(image.pixelColor(x, y), expected)) {
            return false;
        }
    }
    return true;
}

TEST(PresetsPopupTest, PreviewsAreSmallCopiesInTheDesktopsColoursAndTheGreenPresetIsPlacedGreen)
{
    const fs::path dir = FreshDir("pva-presets-popup");
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, dir / "requests.jsonl", {"--grant-all", "--desktop-presets"});
    ASSERT_TRUE(stub.Started());
    const std::string button = std::string("#Button_") + kFirstButton;
    // The caption beside the button deleted makes room; "Add" opens the popup; "Lights" is the
    // green preset's caption in its preview.
    const std::vector<Step> steps{{"--tap-on", "#RightMenuIcon@after:Layout drawn"}, {"--tap-on", "Edit"},
                                  {"--tap-on", button + "@after:App mode now Editor"}, {"--hold", "#Label_c0000002"},
                                  {"--tap-on", "Delete"}, {"--tap-on", "Add"}, {"--tap-on", "Lights"}};
    const fs::path picture = DemoPicture("presets-popup");
    const std::string output = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 40 --stop-after-taps --list-controls --screenshot '"
                                          + picture.string() + "'" + Options(steps));
    ASSERT_NE(output.find("Scripted input done"), std::string::npos) << output;
    const QImage image(QString::fromStdString(picture.string()));
    ASSERT_FALSE(image.isNull());

    const auto drawn = DrawnControls(output);
    const Drawn* grid = nullptr;
    std::vector<Drawn> buttons;
    for (const auto& control : drawn) {
        if (control.name == std::string("Button_") + kFirstButton) {
            grid = &control;
        } else if (control.name.rfind("Button_", 0) == 0) {
            buttons.push_back(control);
        }
    }
    ASSERT_NE(grid, nullptr) << output;
    // The two button presets' previews in the sheet (under the screen's middle) and the placed one above.
    const QColor grey("#505358");
    const QColor green("#4CAF50");
    struct Expected {
        const char* what;
        bool preview;
        QColor face;
        bool seen = false;
    };
    // The sheet stays open over the editor, whose page lies under its dimmer at four tenths.
    const QColor dimmedGreen(static_cast<int>(green.red() * 0.4), static_cast<int>(green.green() * 0.4), static_cast<int>(green.blue() * 0.4));
    std::vector<Expected> expected{{"the plain preset's preview", true, grey}, {"the green preset's preview", true, green},
                                   {"the placed green preset, under the sheet's dimmer", false, dimmedGreen}};
    for (const auto& control : buttons) {
        const bool preview = control.y < image.height() / 2;
        // A 3x2 preset's preview is a 3:2 copy, smaller than the same control in the grid.
        if (preview) {
            EXPECT_GT(control.width, grid->width / 2) << control.name << " is drawn as a sliver:\n" << output;
            EXPECT_LT(control.width, grid->width) << control.name;
            EXPECT_NEAR(static_cast<double>(control.width) / control.height, 1.5, 0.1) << control.name;
        }
        for (auto& each : expected) {
            if (each.preview == preview && !each.seen && FaceIs(image, control, each.face)) {
                each.seen = true;
                break;
            }
        }
    }
    for (const auto& each : expected) {
        EXPECT_TRUE(each.seen) << each.what << " is not drawn in " << each.face.name().toStdString() << ":\n" << output;
    }
    fs::remove_all(dir);
}

} // namespace
