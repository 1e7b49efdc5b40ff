/*
 * Pins the exact lines, levels and tags that the loggers send to the platform log. The fixture
 * fixes both the clock and the time zone, so a stamped line starts with 12:20:30.456 and can be
 * compared as a whole string. Tables of calls go through ExpectLines, which captures each call on
 * its own. LogException writes several entries, so its test captures by hand and checks their
 * order.
 */
#include "LoggingTestSupport.h"

#include "foundation/logging/AppLogger.h"
#include "foundation/logging/ApplicationLogger.h"
#include "foundation/logging/NetworkLogger.h"
#include "app/logging/PvwLogCacheService.h"
#include "foundation/logging/TestLogger.h"
#include "foundation/utils/NotImplementedException.h"

#include <functional>
#include <stdexcept>

namespace PVA::LoggingTests {
namespace {

using engine::LogEntry;
using engine::LogLevel;
using MerrowinLab::Utils::AppLogger;
using PVA::Core::Services::ApplicationLogger;
using PVA::Core::Services::LogMessage;
using PVA::Core::Services::NetworkLogger;
using PVA::Core::Services::TestLogger;

// A colour with components from 0 to 1. DebugColor accepts this struct though it is private to the
// test, so it is not tied to one colour type.
struct Red {
    float r = 1.0f;
    float g = 0.0f;
    float b = 0.0f;
};

// One logging call and the single entry it must produce. A tag of nullopt means that the entry has
// no tag, which is not the same as an empty tag.
struct LineCase {
    const char* name;
    std::function<void()> write;
    LogLevel level;
    std::optional<std::string> tag;
    std::string message;
};

class LoggerLinesTest : public LoggingFixture {
protected:
    // Each case gets a capture of its own, so its entry is at index 0. The ASSERT guards that
    // index; when it fails it leaves only this helper, and the calling test goes on.
    void ExpectLines(const std::vector<LineCase>& cases)
    {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            engine::LogCapture capture;
            c.write();
            const auto entries = capture.Entries();
            ASSERT_EQ(entries.size(), 1u);
            EXPECT_EQ(entries[0].level, c.level);
            EXPECT_EQ(entries[0].tag, c.tag);
            EXPECT_EQ(entries[0].message, c.message);
        }
    }
};

TEST_F(LoggerLinesTest, AppLoggerWritesTimeCallerAndMessage)
{
    const Red red;
    const Red half{0.5f, 0.5f, 0.2f};
    // The caller is TestBody although the calls sit in lambdas: GoogleTest puts the test's code in
    // a method of that name, and the lambda part of the signature is dropped. For the half colour,
    // 0.5 * 255 is 127.5, which rounds to 128 or hex 80, and 0.2 * 255 is 51 or hex 33, hence
    // #808033.
    ExpectLines({
        {"Print", [] { AppLogger::Print("hello"); }, LogLevel::Log, std::nullopt, "[12:20:30.456][TestBody] hello"},
        {"PrintWarning", [] { AppLogger::PrintWarning("careful"); }, LogLevel::Warning, std::nullopt,
            "[12:20:30.456][TestBody] careful"},
        {"PrintError", [] { AppLogger::PrintError("broken"); }, LogLevel::Error, std::nullopt,
            "[12:20:30.456][TestBody] broken"},
        {"Print null", [] { AppLogger::Print(nullptr); }, LogLevel::Log, std::nullopt, "[12:20:30.456][TestBody] "},
        {"Debug", [] { AppLogger::Debug("d"); }, LogLevel::Log, std::nullopt,
            "<color=\"yellow\">[12:20:30.456][TestBody] d</color>"},
        {"DebugColor red", [&] { AppLogger::DebugColor("c", red); }, LogLevel::Log, std::nullopt,
            "<color=\"#FF0000\">[12:20:30.456][TestBody] c</color>"},
        {"DebugColor half", [&] { AppLogger::DebugColor("c", half); }, LogLevel::Log, std::nullopt,
            "<color=\"#808033\">[12:20:30.456][TestBody] c</color>"},
        {"DebugNetwork", [] { AppLogger::DebugNetwork("n"); }, LogLevel::Log, std::nullopt,
            "[NL]<color=\"green\">[12:20:30.456][TestBody] n</color>"},
    });
}

TEST_F(LoggerLinesTest, AppLoggerPrintExceptionWritesOnlyTheExceptionEntry)
{
    engine::LogCapture capture;
    AppLogger::PrintException(std::invalid_argument("bad value"));
    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, LogLevel::Exception);
    EXPECT_EQ(entries[0].exceptionType, "std::invalid_argument");
    EXPECT_EQ(entries[0].message, "bad value");
}

TEST_F(LoggerLinesTest, CallerIsTheBareFunctionName)
{
    // The name is what stands before the parameter list, without return type, qualifiers or
    // template arguments, and a lambda suffix yields the function around it. The case with int
    // (*)(int) shows that the last opening parenthesis does not mark the parameter list.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"void PVA::Core::Foo::Tick()", "Tick"},
        {"int main()", "main"},
        {"void Foo::Bar(int, std::vector<int>) const", "Bar"},
        {"PVA::Core::Foo::Foo()", "Foo"},
        {"virtual void Foo::Run(int (*)(int))", "Run"},
        {"void Foo::Run()::<lambda()>", "Run"},
        {"void Foo::Run(int)::<lambda(const std::string&)>::<lambda()>", "Run"},
        {"T Make(T) [with T = int]", "Make"},
        {"std::vector<int>& Foo::Items() &", "Items"},
        {"void Foo::Apply<int>(int)", "Apply"},
    };
    for (const auto& [signature, name] : cases) {
        EXPECT_EQ(AppLogger::MemberName(signature), name) << signature;
    }
    // The same rule applied to a signature from the compiler in use: function_name() is evaluated
    // inside the lambda, yet the enclosing test method is what comes out.
    const auto fromLambda = [] { return AppLogger::MemberName(std::source_location::current().function_name()); };
    EXPECT_EQ(fromLambda(), "TestBody");
}

TEST_F(LoggerLinesTest, HexRgbRoundsAndClampsComponents)
{
    EXPECT_EQ(AppLogger::HexRgb(1.0f, 0.0f, 0.0f), "FF0000");
    EXPECT_EQ(AppLogger::HexRgb(0.0f, 1.0f, 0.0f), "00FF00");
    // Components are clamped before conversion, so 2 becomes FF and -1 becomes 00.
    EXPECT_EQ(AppLogger::HexRgb(2.0f, -1.0f, 0.0f), "FF0000");
    // 0.3 * 255 is 76.5 in single precision, which rounds to even.
    EXPECT_EQ(AppLogger::HexRgb(0.1f, 0.2f, 0.3f), "1A334C");
}

TEST_F(LoggerLinesTest, WorkingLoggersWriteTaggedColouredLines)
{
    // The order follows the references: the cache takes the application logger and the network
    // logger takes the cache, so each is destroyed before what it was given.
    ApplicationLogger app(clock_);
    PVA::Core::PvwLogCacheService cache(app, scheduler_);
    NetworkLogger network(clock_, cache);
    const std::string appLine = "[12:20:30.456][<color=\"#145100\">ApplicationLogger#</color>]: ";
    const std::string netLine = "[12:20:30.456][<color=\"#1c0050\">NetworkLogger#</color>]: ";
    const std::string typeName = "System.String";
    // The tag tells what was logged: text given to an error call is tagged System.String, a
    // LogMessage brings its own type name, and null has no tag. Text warnings differ between the
    // two: the application logger sets an empty tag, the network logger the type name.
    ExpectLines({
        {"app Log", [&] { app.Log("text"); }, LogLevel::Log, std::nullopt, appLine + "text"},
        {"app Log null", [&] { app.Log(nullptr); }, LogLevel::Log, std::nullopt, appLine + "Null"},
        {"app LogWarning", [&] { app.LogWarning("w"); }, LogLevel::Warning, std::string(), appLine + "w"},
        {"app LogError", [&] { app.LogError("e"); }, LogLevel::Error, typeName, appLine + "e"},
        {"app LogError null", [&] { app.LogError(nullptr); }, LogLevel::Error, std::nullopt, appLine + "Null"},
        {"app LogError object", [&] { app.LogError(LogMessage("3", "System.Int32")); }, LogLevel::Error,
            std::string("System.Int32"), appLine + "3"},
        {"net Log", [&] { network.Log("text"); }, LogLevel::Log, std::nullopt, netLine + "text"},
        {"net Log null", [&] { network.Log(nullptr); }, LogLevel::Log, std::nullopt, netLine + "Null"},
        {"net LogWarning", [&] { network.LogWarning("w"); }, LogLevel::Warning, typeName, netLine + "w"},
        {"net LogWarning null", [&] { network.LogWarning(nullptr); }, LogLevel::Warning, std::nullopt,
            netLine + "Null"},
        {"net LogError", [&] { network.LogError("e"); }, LogLevel::Error, typeName, netLine + "e"},
    });
}

TEST_F(LoggerLinesTest, LogExceptionWritesErrorLinesThenTheExceptionEntry)
{
    ApplicationLogger app(clock_);
    PVA::Core::PvwLogCacheService cache(app, scheduler_);
    NetworkLogger network(clock_, cache);
    const std::runtime_error error("boom");
    {
        engine::LogCapture capture;
        app.LogException(error);
        const auto entries = capture.Entries();
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].level, LogLevel::Error);
        // The error line is tagged with the bare type name, while the exception entry after it
        // keeps the std:: prefix.
        EXPECT_EQ(entries[0].tag, "runtime_error");
        EXPECT_EQ(entries[0].message, "[12:20:30.456][<color=\"#145100\">ApplicationLogger#</color>]: boom");
        EXPECT_EQ(entries[1].level, LogLevel::Exception);
        EXPECT_EQ(entries[1].exceptionType, "std::runtime_error");
        EXPECT_EQ(entries[1].message, "boom");
    }
    {
        engine::LogCapture capture;
        network.LogException(error);
        const auto entries = capture.Entries();
        // The network logger puts one more error entry, tagged StackTrace, between the two that
        // the application logger writes. Only its level and tag are checked, not its text.
        ASSERT_EQ(entries.size(), 3u);
        EXPECT_EQ(entries[0].tag, "runtime_error");
        EXPECT_EQ(entries[0].message, "[12:20:30.456][<color=\"#1c0050\">NetworkLogger#</color>]: boom");
        EXPECT_EQ(entries[1].level, LogLevel::Error);
        EXPECT_EQ(entries[1].tag, "StackTrace");
        EXPECT_EQ(entries[2].level, LogLevel::Exception);
        EXPECT_EQ(entries[2].Text(), "std::runtime_error: boom");
    }
}

TEST_F(LoggerLinesTest, TheLastConstructedLoggersAreTheInstances)
{
    ApplicationLogger first(clock_);
    // The second constructor replaces the instance while the first logger is still alive.
    ApplicationLogger second(clock_);
    EXPECT_EQ(ApplicationLogger::Instance(), &second);
    PVA::Core::PvwLogCacheService cache(second, scheduler_);
    NetworkLogger network(clock_, cache);
    EXPECT_EQ(NetworkLogger::Instance(), &network);
}

TEST_F(LoggerLinesTest, TestLoggerWritesBareLinesAndRefusesTheRest)
{
    // TestLogger takes no clock, so its lines carry no time. LogError goes further and writes the
    // text without the coloured prefix, though still with a type tag.
    TestLogger logger;
    ExpectLines({
        {"Log", [&] { logger.Log("hi"); }, LogLevel::Log, std::nullopt, "[<color=\"#480182\">TestLogger</color>]: hi"},
        {"LogError", [&] { logger.LogError("oops"); }, LogLevel::Error, std::string("System.String"), "oops"},
    });
    EXPECT_THROW(logger.LogWarning("w"), MerrowinLab::NotImplementedException);
    EXPECT_THROW(logger.LogException(std::runtime_error("e")), MerrowinLab::NotImplementedException);
}

TEST_F(LoggerLinesTest, NothingIsWrittenWhileLoggingIsSwitchedOff)
{
    ApplicationLogger app(clock_);
    engine::LogCapture capture;
    // The switch is a static call and is not turned back on here; the fixture calls
    // PlatformLog::Reset before and after each test. Exception entries must be held back as well
    // as plain lines.
    engine::PlatformLog::SetEnabled(false);
    AppLogger::Print("p");
    AppLogger::PrintError("e");
    AppLogger::PrintException(std::runtime_error("x"));
    app.Log("l");
    app.LogError("e");
    app.LogException(std::runtime_error("x"));
    EXPECT_TRUE(capture.Entries().empty());
}

} // namespace
} // namespace PVA::LoggingTests
