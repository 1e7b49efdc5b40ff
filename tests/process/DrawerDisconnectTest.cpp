// The drawer's Disconnect against a desktop that discovery finds: the link stays down and the
// connection screen lists the desktop until the user connects to it again by its row.
#include <gtest/gtest.h>

#include "process/AppAndStubProcesses.h"

#include <string>
#include <vector>

namespace {

using namespace pva_process_test;

const std::string kDesktopName = "Drawer Desk";

TEST(DrawerDisconnectTest, TheLinkStaysDownUntilTheUserConnectsAgainByTheDesktopsRow)
{
    const fs::path dir = FreshDir("pva-drawer-disconnect");
    const StubPorts ports{FreePort(SOCK_STREAM), FreePort(SOCK_DGRAM), FreePort(SOCK_DGRAM)};
    ASSERT_GT(ports.server, 0);
    ASSERT_GT(ports.request, 0);
    ASSERT_GT(ports.answer, 0);
    const StubProcess stub(ports, dir / "requests.jsonl", {"--name", kDesktopName + "#0"});
    ASSERT_TRUE(stub.Started());
    // A returning user (--host): the app connects by itself at the start, so the connection
    // screen first opens with Disconnect. The pause gives discovery time to list the desktop
    // and, before the mend, the list time to connect to it behind the user's back.
    const std::string output = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 60 --stop-after-taps"
                                          + TapsOn({"#LeftMenuIcon@after:Layout drawn", "Disconnect@after:Drawer opened"})
                                          + " --pause '4@after:Host row " + kDesktopName + "#0'"
                                          + TapsOn({kDesktopName, "CONNECT", "#LeftMenuIcon"}));
    const std::vector<std::string> road{"Layout drawn",  "Tap on Disconnect at", "Network state Disconnected", "Pause of 4 s",
                                        "Tap on " + kDesktopName + " at", "Tap on CONNECT at", "Network state Connected",
                                        "Layout drawn", "Tap on #LeftMenuIcon at"};
    std::size_t from = 0;
    std::vector<std::size_t> at;
    for (const auto& line : road) {
        from = output.find(line, from);
        ASSERT_NE(from, std::string::npos) << "missing or out of order: " << line << "\n" << output;
        at.push_back(from);
    }
    const std::string disconnected = output.substr(at[1], at[5] - at[1]);
    EXPECT_EQ(disconnected.find("Network state Connected"), std::string::npos)
        << "the app connected again by itself after Disconnect:\n" << output;
    EXPECT_EQ(disconnected.find("Layout drawn"), std::string::npos) << output;
    fs::remove_all(dir);
}

} // namespace
