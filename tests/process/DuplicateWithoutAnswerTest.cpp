// Duplicate from the widget menu against a desktop that never answers it (the stand-in desktop
// does not): after the wait the user reads that the desktop did not answer, and the page stays,
// its button drawn and taking taps. The picture goes to build/screenshots/process/.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"

#include <QImage>
#include <QString>

#include <string>
#include <vector>

namespace {

using namespace pva_process_test;

TEST(DuplicateWithoutAnswerTest, TheUserIsToldTheDesktopDidNotAnswerAndThePageStays)
{
    const fs::path dir = FreshDir("pva-duplicate-unanswered");
    const fs::path log = dir / "requests.jsonl";
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, log);
    ASSERT_TRUE(stub.Started());
    const fs::path shots = fs::path(PVA_SOURCE_DIR) / "build" / "screenshots" / "process";
    fs::create_directories(shots);
    const std::string button = std::string("#Button_") + kFirstButton;
    // The toast's words are tapped only once they are drawn; the page's button after them.
    const std::vector<std::string> taps{"#RightMenuIcon@after:Layout drawn", "Duplicate", "The desktop did not answer", button};
    const std::string output = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 40 --stop-after-taps --list-controls --step-shots '"
                                          + (dir / "step").string() + "'" + TapsOn(taps));

    ASSERT_NE(output.find("Tap on Duplicate at"), std::string::npos) << "the widget menu offers Duplicate:\n" << output;
    const std::string sent = ReadFile(log);
    EXPECT_NE(sent.find("\"ClientToServer_WidgetDuplicate\""), std::string::npos) << "the request reached the desktop:\n" << sent;
    const auto told = output.find("Tap on The desktop did not answer at");
    ASSERT_NE(told, std::string::npos) << "no word to the user:\n" << output;
    const std::string after = output.substr(told);
    EXPECT_NE(after.find("Tap on " + button + " at"), std::string::npos) << "the page is gone:\n" << after;
    EXPECT_NE(after.find(std::string("Control Button_") + kFirstButton + " at"), std::string::npos) << "the button is not listed:\n" << after;
    EXPECT_GT(SingleTapsOn(sent, kFirstButton), 0) << "the desktop got no tap on the button:\n" << sent;
    // Just before the toast's words were tapped: the toast over the page that stays.
    const fs::path picture = shots / "duplicate-unanswered.png";
    fs::copy_file(dir / "step-03.png", picture, fs::copy_options::overwrite_existing);
    const QImage shot(QString::fromStdString(picture.string()));
    ASSERT_FALSE(shot.isNull()) << picture;
    EXPECT_EQ(shot.width(), 1080);
    fs::remove_all(dir);
}

} // namespace
