// The headless app against the stand-in desktop, worked by taps and the back key (--back-on): back
// with the drawer open closes the drawer and asks nothing; back again asks to exit.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"

#include <string>

namespace {

using namespace pva_process_test;

TEST(BackKeyTest, BackWithTheDrawerOpenClosesItAndOnlyTheNextBackAsksToExit)
{
    const fs::path dir = FreshDir("pva-back-test");
    const StubPorts ports{FreePort()};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, dir / "requests.jsonl");
    ASSERT_TRUE(stub.Started());
    const std::string output = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 25 --stop-after-taps"
                                          + " --tap-on '#LeftMenuIcon@after:Layout drawn' --back-on About --back-on '#LeftMenuIcon'");
    const auto opened = output.find("Drawer opened");
    ASSERT_NE(opened, std::string::npos) << "the left menu button opens the drawer:\n" << output;
    const auto firstBack = output.find("Back key with About shown", opened);
    ASSERT_NE(firstBack, std::string::npos) << "the drawer's rows show:\n" << output;
    const auto secondBack = output.find("Back key with #LeftMenuIcon shown", firstBack);
    ASSERT_NE(secondBack, std::string::npos) << output;
    const std::string afterFirst = output.substr(firstBack, secondBack - firstBack);
    EXPECT_NE(afterFirst.find("Drawer closed"), std::string::npos) << "the first back closes the drawer:\n" << output;
    EXPECT_EQ(afterFirst.find("Dialog now"), std::string::npos) << "and asks nothing:\n" << output;
    EXPECT_NE(output.find("Dialog now Simple", secondBack), std::string::npos) << "the second back asks to exit:\n" << output;
    fs::remove_all(dir);
}

} // namespace
