// The caption of the button at the top of the grid typed by hand, as processes on 127.0.0.1: the
// field the text goes into leaves the button in sight, and a pause in the typing longer than the
// power saver's delay keeps the keyboard and the text. The picture goes to build/demo/caption-typed.png.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"

#include <QColor>
#include <QImage>

#include <string>
#include <vector>

namespace {

using namespace pva_process_test;

// The editor by taps to the first button's caption field, emptied of its six letters.
std::vector<Step> OpenTheCaptionField()
{
    const std::string button = std::string("#Button_") + kFirstButton;
    std::vector<Step> steps{{"--tap-on", "#RightMenuIcon@after:Layout drawn"}, {"--tap-on", "Edit"},
                            {"--tap-on", button + "@after:App mode now Editor"}, {"--tap-on", "Text"}, {"--tap-on", "Text"}, {"--tap-on", "Type"}};
    steps.insert(steps.end(), 6, Step{"--key", "backspace"});
    return steps;
}

TEST(CaptionFieldTest, TheButtonWhoseCaptionIsTypedStaysDrawnAboveTheField)
{
    const fs::path dir = FreshDir("pva-caption-field");
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, dir / "requests.jsonl", {"--grant-all"});
    ASSERT_TRUE(stub.Started());
    std::vector<Step> steps = OpenTheCaptionField();
    steps.push_back({"--type", "Lights"});
    const fs::path picture = DemoPicture("caption-typed");
    const std::string output = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 40 --stop-after-taps --list-controls --screenshot '"
                                          + picture.string() + "'" + Options(steps));
    ASSERT_NE(output.find("Scripted input done"), std::string::npos) << output;
    const auto place = ButtonPlace(output);
    ASSERT_TRUE(place.has_value()) << output;
    const QImage image(QString::fromStdString(picture.string()));
    ASSERT_FALSE(image.isNull());
    // The list counts from the bottom left, the picture from the top left. A quarter of the
    // button's height above and below its centre lie clear of its caption and of the frame.
    const auto [x, y, width, height] = *place;
    const int top = image.height() - 1 - (y + height / 4);
    const int bottom = image.height() - 1 - (y - height / 4);
    ASSERT_TRUE(image.valid(x, top) && image.valid(x, bottom)) << output;
    EXPECT_EQ(image.pixelColor(x, top).name().toStdString(), image.pixelColor(x, bottom).name().toStdString())
        << "the upper half of the button is covered while its caption is typed";
}

// The power saver shuts the screen off after 15 s without a touch, but never while the keyboard is
// open: the user who stops to think mid-word goes on typing into the same field.
TEST(CaptionFieldTest, APauseInTheTypingLongerThanThePowerSaversDelayKeepsTheKeyboardAndTheText)
{
    const fs::path dir = FreshDir("pva-caption-pause");
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const fs::path log = dir / "requests.jsonl";
    const StubProcess stub(ports, log, {"--grant-all"});
    ASSERT_TRUE(stub.Started());
    std::vector<Step> steps = OpenTheCaptionField();
    steps.insert(steps.end(), {{"--type", "Li"}, {"--pause", "17"}, {"--type", "ghts"}, {"--key", "enter"}, {"--tap-on", "#ExitEditorIcon"},
                               {"--tap-on", "#ExitEditorIcon"}, {"--tap-on", "#RightMenuEditorIcon"}, {"--tap-on", "Leave the editor"},
                               {"--tap-on", "Save"}});
    const std::string output = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 75 --stop-after-taps" + Options(steps));
    ASSERT_NE(output.find("Scripted input done"), std::string::npos) << output;
    const auto paused = output.find("Pause of");
    const auto typedOn = output.find("Typed ghts");
    ASSERT_NE(paused, std::string::npos) << output;
    ASSERT_NE(typedOn, std::string::npos) << output;
    EXPECT_EQ(output.substr(paused, typedOn - paused).find("Keyboard closed"), std::string::npos)
        << "the keyboard closed while the user paused:\n" << output;
    EXPECT_EQ(SavedParameter(ReadFile(log), "Text.Text"), std::optional<std::string>("Lights")) << output;
    fs::remove_all(dir);
}

} // namespace
