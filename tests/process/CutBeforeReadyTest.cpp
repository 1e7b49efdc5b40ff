// The app against a desktop that cuts every link before Ready for its first 25 s of real time,
// then answers as usual.
#include "AppAndStubProcesses.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

namespace {

using namespace pva_process_test;
using Seconds = std::chrono::duration<double>;

constexpr Seconds kCuts{25};
// The app's longest wait between two tries.
constexpr Seconds kLongestWait{4};
// From the try that is answered to the layout drawn: the link, the handshake and the drawing, with
// room for a loaded machine; and the stub's own start before its cuts begin.
constexpr Seconds kToDrawn{5};
constexpr Seconds kRun{35};

struct CutCase {
    const char* name;
    // With discovery on loopback a reconnect can find the desktop by broadcast; without it only
    // the given host reaches the desktop, so that host must be tried again and again.
    bool discovery;
};

// The app's output, and when its first line holding each of the two outcomes' texts came.
struct TimedRun {
    std::string out;
    std::optional<Seconds> drawn;
    std::optional<Seconds> toldWhy;
};

// The app flushes every log line, so a line's arrival is when the app wrote it.
TimedRun RunTimed(const std::string& command, std::chrono::steady_clock::time_point start)
{
    TimedRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) {
        return run;
    }
    const auto note = [&](std::optional<Seconds>& at, const std::string& line, const char* text) {
        if (!at && line.find(text) != std::string::npos) {
            at = std::chrono::steady_clock::now() - start;
        }
    };
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) {
        const std::string line = buffer.data();
        note(run.drawn, line, "Layout drawn:");
        note(run.toldWhy, line, "Reconnection lost");
        run.out += line;
    }
    pclose(pipe);
    return run;
}

class CutBeforeReadyTest : public ::testing::TestWithParam<CutCase> {};

// The app backs off between its tries instead of retrying every frame, and once the desktop
// answers it is connected again and draws the desktop's layout within its longest wait and the
// time to draw; or, its retries spent, it shows the connection screen with the reason. The app
// runs 10 s past the cuts. The outcome seen and its time are printed and kept as properties.
TEST_P(CutBeforeReadyTest, AfterTwentyFiveSecondsOfCutLinksTheAppIsConnectedAgainOrSaysWhyNot)
{
    const fs::path dir = FreshDir(std::string("pva-cut-before-ready-") + GetParam().name);
    const fs::path log = dir / "requests.jsonl";
    const StubPorts ports = GetParam().discovery ? StubPorts{FreePort(SOCK_STREAM), FreePort(SOCK_DGRAM), FreePort(SOCK_DGRAM)}
                                                 : StubPorts{FreePort(SOCK_STREAM)};
    ASSERT_GT(ports.server, 0);
    const auto start = std::chrono::steady_clock::now();
    const StubProcess stub(ports, log, {"--cut-handshakes-for", std::to_string(static_cast<int>(kCuts.count()))});
    ASSERT_TRUE(stub.Started());
    const TimedRun run = RunTimed(AppCommand(dir, ports) + " --host 127.0.0.1 --seconds " + std::to_string(static_cast<int>(kRun.count())), start);

    std::size_t handshakes = 0;
    std::istringstream lines(ReadFile(log));
    for (std::string line; std::getline(lines, line);) {
        handshakes += line.find("\"ClientToServer_Authorization\"") != std::string::npos ? 1 : 0;
    }
    // Every 33 ms for 25 s would be some 750 tries; doubling waits from 250 ms to 4 s about ten.
    EXPECT_GT(handshakes, 1u) << "the app tried once and gave up";
    EXPECT_LT(handshakes, 40u) << "the app did not back off";

    const Seconds drawnBound = kCuts + kLongestWait + kToDrawn;
    const std::string outcome = run.drawn ? "connected again" : run.toldWhy ? "connection screen with \"Reconnection lost\"" : "neither";
    const std::optional<Seconds> at = run.drawn ? run.drawn : run.toldWhy;
    std::ostringstream said;
    said << GetParam().name << ": " << outcome;
    if (at) {
        said << " at " << at->count() << " s";
    }
    said << ", after " << handshakes << " handshakes (bound: fewer than 40 handshakes; drawn from " << kCuts.count() << " s to "
         << drawnBound.count() << " s after the start)";
    std::cout << said.str() << std::endl;
    RecordProperty("outcome", outcome);
    RecordProperty("handshakes", static_cast<int>(handshakes));
    if (at) {
        RecordProperty("seconds", std::to_string(at->count()));
    }
    ASSERT_TRUE(at) << "neither connected again nor told why: " << said.str() << "\n" << run.out.substr(run.out.size() > 6000 ? run.out.size() - 6000 : 0);
    if (run.drawn) {
        // Drawn before the cuts end would mean the cuts were not made.
        EXPECT_GE(*run.drawn, kCuts) << said.str();
        EXPECT_LE(*run.drawn, drawnBound) << said.str();
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Discovery, CutBeforeReadyTest,
                         ::testing::Values(CutCase{"OnLoopback", true}, CutCase{"Off", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
