// A desktop sending one of its sample layouts keeps what the app saves into it: the Play button's
// caption typed as "Stop" and saved is drawn again when the app comes back.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"

#include <string>
#include <vector>

namespace {

using namespace pva_process_test;

TEST(SavedSampleTest, TheWidgetSavedIntoASampleIsWhatTheDesktopSendsNext)
{
    const fs::path dir = FreshDir("pva-saved-sample");
    const fs::path log = dir / "requests.jsonl";
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, log, {"--grant-all", "--sample", "toggles"});
    ASSERT_TRUE(stub.Started());
    fs::create_directories(dir / "first");
    fs::create_directories(dir / "second");
    // The caption typed over "Play", then back out of the attribute and the property, leaving saving.
    std::vector<Step> steps{{"--tap-on", "#RightMenuIcon@after:Layout drawn"}, {"--tap-on", "Edit"},
                            {"--tap-on", "#Button_b1000001@after:App mode now Editor"}, {"--tap-on", "Text"}, {"--tap-on", "Text"},
                            {"--tap-on", "Type"}};
    steps.insert(steps.end(), 4, Step{"--key", "backspace"});
    steps.insert(steps.end(), {{"--type", "Stop"}, {"--key", "enter"}, {"--tap-on", "#ExitEditorIcon"}, {"--tap-on", "#ExitEditorIcon"},
                               {"--tap-on", "#RightMenuEditorIcon"}, {"--tap-on", "Leave the editor"}, {"--tap-on", "Save"}});
    const std::string saved = RunCommand(AppCommand(dir / "first", ports) + " --host 127.0.0.1 --seconds 40 --stop-after-taps" + Options(steps));
    ASSERT_NE(saved.find("Scripted input done"), std::string::npos) << saved;
    ASSERT_NE(ReadFile(log).find("\"ClientToServer_LayoutSet\""), std::string::npos) << "nothing was saved:\n" << saved;

    // A second start of the app: what the desktop sends on connecting is all it draws.
    const std::string again = RunCommand(AppCommand(dir / "second", ports) + " --host 127.0.0.1 --seconds 20 --stop-after-taps --list-controls"
                                         + TapsOn({"Stop@after:Layout drawn"}));
    EXPECT_NE(again.find("Tap on Stop at"), std::string::npos) << "the saved caption is not drawn:\n" << again;
    EXPECT_NE(again.find("Control Button_b1000001 at"), std::string::npos) << again;
    fs::remove_all(dir);
}

} // namespace
