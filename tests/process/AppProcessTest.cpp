// Runs the real pva executable and checks what a user sees: its output, exit code and screenshot.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <sys/wait.h>

namespace {

// Starts the app through a shell as a separate process, waits for it to end and judges it by its
// exit code, its printed text and, in one case, the PNG it wrote. RunPva does the starting and
// hands back a RunResult; the fixture gives a test its own directory, which the runs use through
// DataDir(). The text is searched only once the process has ended, so the order of events is read
// from positions in it. The table of refused arguments runs on the same fixture.
struct RunResult {
    // Stays -1 when the pipe does not open, a value no real exit code (0 to 255) can equal.
    int exitCode = -1;
    std::string output;
};

// Blocks until the app ends and sets no time limit, so the arguments must describe a run that
// stops by itself. They reach the shell as written: a value with spaces or a path needs its own
// single quotes.
RunResult RunPva(const std::string& arguments)
{
    // The offscreen platform lets Qt run without a display. popen reads standard output only, so
    // 2>&1 brings the error messages into the same text.
    const std::string command = std::string("QT_QPA_PLATFORM=offscreen '") + PVA_APP_PATH + "' " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return result;
    }
    std::array<char, 4096> buffer{};
    // A line longer than 4095 characters arrives in pieces, which appending joins again. Reading
    // goes on to the end of the stream before pclose, since closing earlier would lose output and
    // break the app's writes.
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) {
        result.output += buffer.data();
    }
    const int status = pclose(pipe);
    // pclose returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512, and
    // WEXITSTATUS turns it back into 2.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

class AppProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name keeps tests apart when they run at once. A table test's name ends in a
        // slash and its index, so its path is one level deeper, which create_directories builds in
        // one call.
        dir_ = std::filesystem::temp_directory_path() /
               ("pva-app-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // An aborted run may have skipped TearDown; its leftovers would spoil the tests that need
        // a first start.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Only names the path, quoted for the shell; nothing here creates the directory.
    std::string DataDir() const { return "--data-dir '" + (dir_ / "data").string() + "'"; }

    std::filesystem::path dir_;
};

TEST_F(AppProcessTest, HeadlessRunStopsByItselfAndLogsInTheAppFormat)
{
    const RunResult run = RunPva("--headless --frames 5 " + DataDir());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // "[HH:mm:ss.fff][caller] message"
    EXPECT_NE(run.output.find("][AppHost] PVA started (headless)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("PVA stopping after 5 frames"), std::string::npos) << run.output;
}

// With a desktop address the app connects to it by itself, as for a returning user: no first-start
// slides; without one it shows the slides and asks for a connection. A tap on the slides' NEXT
// finds it only where it is shown.
TEST_F(AppProcessTest, TheHostOptionLeadsToAutoConnectAndItsAbsenceToSelectConnection)
{
    const RunResult asking = RunPva("--headless --seconds 2 --tap-on NEXT " + DataDir());
    ASSERT_EQ(asking.exitCode, 0) << asking.output;
    EXPECT_NE(asking.output.find("Network state SelectConnection"), std::string::npos) << asking.output;
    EXPECT_NE(asking.output.find("Tap on NEXT at"), std::string::npos) << "a first start shows the slides:\n" << asking.output;
    // Uses the same data directory as the run above, which has to come first because it needs an
    // empty one.
    const RunResult connecting = RunPva("--headless --seconds 2 --tap-on NEXT --host 127.0.0.1 " + DataDir());
    ASSERT_EQ(connecting.exitCode, 0) << connecting.output;
    EXPECT_EQ(connecting.output.find("Tap on NEXT"), std::string::npos) << "--host starts as a returning user:\n" << connecting.output;
    EXPECT_NE(connecting.output.find("Network state AutoConnect"), std::string::npos) << connecting.output;
    EXPECT_NE(connecting.output.find("Connecting to the cached host 127.0.0.1"), std::string::npos) << connecting.output;
}

TEST_F(AppProcessTest, StartSequencePauseAndQuitAreAnnouncedInOrder)
{
    const RunResult run =
        RunPva("--headless --seconds 5 --events pause@0.3,resume@0.5,focus-lost@0.7,focus@0.8,quit@1 " + DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // pause and focus-lost each lead to Background, resume and focus each to Default, so both
    // states are expected twice.
    const std::vector<std::string> expected = {"App state Launching", "App state EnterApp", "App mode View",
        "App state Background", "App state Default", "App state Background", "App state Default", "App state ExitApp"};
    std::size_t from = 0;
    for (const std::string& line : expected) {
        const auto at = run.output.find(line, from);
        ASSERT_NE(at, std::string::npos) << "missing or out of order: " << line << "\n" << run.output;
        // The next search begins behind this match, so one line cannot serve two entries: the
        // second Background must follow the first Default. Other lines may stand between.
        from = at + line.size();
    }
    // Quitting ends the run long before the time limit.
    EXPECT_EQ(run.output.find("App state ExitApp", from), std::string::npos) << "ExitApp announced twice";
}

// A tap can wait for the app's own log line instead of a time: it comes after that line, in the
// order given, and a tap whose line never comes never happens. Counted in frames, which a loaded
// machine slows but does not cut short.
TEST_F(AppProcessTest, ATapAfterALogLineWaitsForThatLine)
{
    // The tap that never comes is given last, so it cannot hold up the other two.
    const RunResult run = RunPva("--headless --frames 150 " + DataDir() +
                                 " --tap '10,20@after:App state EnterApp' --tap '30,40@after:Network state SelectConnection'"
                                 " --tap '50,60@after:no such line'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const auto entered = run.output.find("App state EnterApp");
    const auto first = run.output.find("Tap at 10,20");
    const auto second = run.output.find("Tap at 30,40");
    // These checks must precede the comparisons: npos is the largest size_t, so a missing tap
    // would pass as later than `entered`.
    ASSERT_NE(entered, std::string::npos) << run.output;
    ASSERT_NE(first, std::string::npos) << run.output;
    ASSERT_NE(second, std::string::npos) << run.output;
    EXPECT_LT(entered, first) << run.output;
    EXPECT_LT(first, second) << "the taps keep their order" << run.output;
    EXPECT_EQ(run.output.find("Tap at 50,60"), std::string::npos) << run.output;
}

TEST_F(AppProcessTest, MissingSettingsFailTheStartNamingTheFile)
{
    // The settings directory exists but is empty, so the start fails on the file itself. Its exit
    // code 1 differs from the 2 for refused arguments.
    std::filesystem::create_directories(dir_ / "assets" / "settings");
    const RunResult run = RunPva("--headless --frames 1 --assets-dir '" + (dir_ / "assets").string() + "' " + DataDir());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("AppSettingsInstaller.json"), std::string::npos) << run.output;
}

TEST_F(AppProcessTest, ScreenshotIsAPngOfThePhoneScreen)
{
    const auto shot = dir_ / "screen.png";
    const RunResult run = RunPva("--screenshot '" + shot.string() + "' " + DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream file(shot, std::ios::binary);
    // Enough for the PNG signature (8 bytes), the first chunk's length and type (8), then width
    // and height (4 each).
    std::array<unsigned char, 24> head{};
    file.read(reinterpret_cast<char*>(head.data()), head.size());
    // A read of fewer than 24 bytes also fails the stream, so this catches a truncated file as
    // well as an absent one.
    ASSERT_TRUE(file) << "no screenshot written";
    const std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), head.begin()));
    // PNG stores numbers with the highest byte first: 1080 is 0, 0, 4, 56, as 4 * 256 + 56. The
    // bytes are unsigned, so the 128 in 1920 (7 * 256 + 128) does not turn negative.
    const auto be32 = [&](int at) {
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    EXPECT_EQ(be32(16), 1080);
    EXPECT_EQ(be32(20), 1920);
}

// One command line, in shell syntax, and a part of the message it must produce.
struct BadArguments {
    const char* arguments;
    const char* message;
};

class AppArgumentsTest : public AppProcessTest, public ::testing::WithParamInterface<BadArguments> {};

TEST_P(AppArgumentsTest, BadArgumentsAreRefusedWithAClearMessage)
{
    const RunResult run = RunPva(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find(GetParam().message), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("usage: pva"), std::string::npos);
}

// Covers missing values, trailing junk, numbers too big for 64 bits and numbers that parse but lie
// out of range, such as 1e10 seconds. The shell turns '' into an empty argument. Tests are
// numbered by position, so a row added in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Table, AppArgumentsTest,
    ::testing::Values(BadArguments{"--frames", "--frames needs a value"},
                      BadArguments{"--frames ten", "--frames takes a whole number of frames, not 'ten'"},
                      BadArguments{"--frames 2junk", "--frames takes a whole number of frames, not '2junk'"},
                      BadArguments{"--frames 99999999999999999999", "not '99999999999999999999'"},
                      BadArguments{"--seconds -1", "--seconds takes a number of seconds from 0 to 1000000, not '-1'"},
                      BadArguments{"--seconds 1e10", "--seconds takes a number of seconds from 0 to 1000000, not '1e10'"},
                      BadArguments{"--seconds 2junk", "not '2junk'"},
                      BadArguments{"--events quit@1e10", "not 'quit@1e10'"},
                      BadArguments{"--fly", "unknown argument '--fly'"},
                      BadArguments{"--host", "--host needs a value"},
                      BadArguments{"--gallery", "--gallery needs a value"},
                      BadArguments{"--events jump@1", "--events takes items like pause@0.5"},
                      BadArguments{"--events pause@soon", "not 'pause@soon'"},
                      BadArguments{"--tap 540", "--tap takes a screen point and an optional time like 540,960@2.5"},
                      BadArguments{"--tap 540,nan", "not '540,nan'"},
                      BadArguments{"--tap 1,2@-1", "not '1,2@-1'"},
                      BadArguments{"--tap 1,2@after:", "not '1,2@after:'"},
                      BadArguments{"--drag 1,2", "--drag takes FROM:TO[:SECONDS][@after:TEXT]"},
                      BadArguments{"--drag 1,2:+3:0.5", "not '1,2:+3:0.5'"},
                      BadArguments{"--drag 1,2:3,4:0", "not '1,2:3,4:0'"},
                      BadArguments{"--drag 1,2:3,4:1:2", "not '1,2:3,4:1:2'"},
                      BadArguments{"--hold Edit:soon", "--hold takes AT[:SECONDS][@after:TEXT]"},
                      BadArguments{"--hold ''", "--hold takes"},
                      BadArguments{"--type @after:Layout", "--type takes a text to type"},
                      BadArguments{"--key space", "--key takes enter, backspace"},
                      BadArguments{"--pause 0", "--pause takes seconds (more than 0"},
                      BadArguments{"--pause soon@after:Layout", "not 'soon@after:Layout'"},
                      BadArguments{"--events rotate", "not 'rotate'"}));

} // namespace
