// The app against a desktop that cuts every link before Ready for its first 25 s of real time,
// then answers as usual.
#include "AppAndStubProcesses.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using namespace pva_process_test;

struct CutCase {
    const char* name;
    // With discovery on loopback a reconnect can find the desktop by broadcast; without it only
    // the given host reaches the desktop, so that host must be tried again and again.
    bool discovery;
};

class CutBeforeReadyTest : public ::testing::TestWithParam<CutCase> {};

// The app backs off between its tries (its longest wait is 4 s) instead of retrying every frame,
// and once the desktop answers it is connected again and draws the desktop's layout within that
// wait and a few seconds more for the link and the drawing; or, its retries spent, it shows the
// connection screen with the reason. The app runs 35 s: 10 s after the cuts end.
TEST_P(CutBeforeReadyTest, AfterTwentyFiveSecondsOfCutLinksTheAppIsConnectedAgainOrSaysWhyNot)
{
    const fs::path dir = FreshDir(std::string("pva-cut-before-ready-") + GetParam().name);
    const fs::path log = dir / "requests.jsonl";
    const StubPorts ports = GetParam().discovery ? StubPorts{FreePort(SOCK_STREAM), FreePort(SOCK_DGRAM), FreePort(SOCK_DGRAM)}
                                                 : StubPorts{FreePort(SOCK_STREAM)};
    ASSERT_GT(ports.server, 0);
    const StubProcess stub(ports, log, {"--cut-handshakes-for", "25"});
    ASSERT_TRUE(stub.Started());
    const std::string out = RunCommand(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds 35");

    std::size_t handshakes = 0;
    std::istringstream lines(ReadFile(log));
    for (std::string line; std::getline(lines, line);) {
        handshakes += line.find("\"ClientToServer_Authorization\"") != std::string::npos ? 1 : 0;
    }
    // Every 33 ms for 25 s would be some 750 tries; doubling waits from 250 ms to 4 s about ten.
    EXPECT_GT(handshakes, 1u) << "the app tried once and gave up";
    EXPECT_LT(handshakes, 40u) << "the app did not back off";
    const bool drawn = out.find("Layout drawn:") != std::string::npos;
    const bool toldWhy = out.find("Reconnection lost") != std::string::npos;
    EXPECT_TRUE(drawn || toldWhy) << "neither connected again nor told why, after " << handshakes << " handshakes:\n"
                                  << out.substr(out.size() > 6000 ? out.size() - 6000 : 0);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Discovery, CutBeforeReadyTest,
                         ::testing::Values(CutCase{"OnLoopback", true}, CutCase{"Off", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
