// The two help files: their records read by key in any letter case, a file with a repeated or
// missing key read as no hints at all, the shipped files read in full, and the maps replaced on the
// main thread once the worker has read them.
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "plugins/hints/HintFileParser.h"
#include "plugins/hints/HintDataDistributor.h"
#include "plugins/hints/HintParser.h"
#include "plugins/hints/HintTextSource.h"
#include "plugins/hints/ListableHintDataDistributor.h"
#include "plugins/hints/ListableHintParser.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace HintFilesTest {
namespace {

using PVA::Core::Services::HintFileParser;
using PVA::Core::Services::HintDataDistributor;
using PVA::Core::Services::HintParser;
using PVA::Core::Services::HintTextSource;
using PVA::Core::Services::ListableHintDataDistributor;
using PVA::Core::Services::ListableHintParser;

TEST(HintFilesTest, AHintFileReadsByKeyOrNotAtAll)
{
    struct Case {
        const char* json;
        std::size_t hints;
    };
    for (const Case& c : std::vector<Case>{{R"([{"key":"a","text":"A"},{"KEY":"b","Text":"B"}])", 2},
                                           {R"([{"key":"a","text":"A"},{"key":"a","text":"again"}])", 0},
                                           {R"([{"text":"no key"},{"key":"b","text":"B"}])", 0},
                                           {R"({"key":"a","text":"A"})", 0},
                                           {"not json", 0}}) {
        EXPECT_EQ(HintFileParser::ParseHints(c.json).size(), c.hints) << c.json;
    }
    EXPECT_EQ(HintFileParser::ParseHints(R"([{"Key":"b","TEXT":"B"}])").at("b"), "B") << "field names in any case";
    const auto lines = HintFileParser::ParseListableHints(R"([{"key":"p","elements":[{"uiElement":"a_b","text":"one"},{"UIELEMENT":"c","text":"two"}]}])");
    ASSERT_EQ(lines.at("p").size(), 2u);
    EXPECT_EQ(lines.at("p")[0].uiElement, "a_b");
    EXPECT_EQ(lines.at("p")[1].text, "two");
}

TEST(HintFilesTest, TheShippedFilesReadInFull)
{
    const std::string assets = std::string(PVA_SOURCE_DIR) + "/assets/";
    const auto read = [&](const char* name) {
        std::ifstream in(assets + name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_GE(HintFileParser::ParseHints(read("hints.json")).size(), 10u);
    const auto tours = HintFileParser::ParseListableHints(read("listable_hints.json"));
    ASSERT_FALSE(tours.empty());
    for (const auto& [key, elements] : tours) {
        EXPECT_FALSE(elements.empty()) << key;
        for (const auto& element : elements) {
            EXPECT_FALSE(element.uiElement.empty() || element.text.empty()) << key;
        }
    }
}

TEST(HintFilesTest, TheMapsAreReplacedOnTheMainThreadAfterTheRead)
{
    const auto folder = pva_test::UniqueTempPath("pva-hints");
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "hints.json") << R"([{"key":"undo","text":"Undo the last change."}])";
    std::ofstream(folder / "tours.json") << R"([{"key":"panel","elements":[{"uiElement":"a","text":"one"}]}])";
    engine::ManualClock clock;
    engine::Scheduler scheduler(clock);
    engine::Scheduler::SetCurrent(&scheduler);
    {
        const HintParser hintParser(folder / "hints.json");
        HintDataDistributor hints;
        const HintTextSource source(hintParser, hints);
        const ListableHintParser tourParser(folder / "tours.json");
        const ListableHintDataDistributor tours(tourParser);
        // The worker's read, picked up by a frame (or at once, when it ended before the first wait);
        // bounded in frames and time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while ((source.GetHint("undo") == HintDataDistributor::UnknownElement || tours.GetHint("panel").empty())
               && std::chrono::steady_clock::now() < deadline) {
            clock.Advance(std::chrono::milliseconds(16));
            scheduler.RunFrame();
            std::this_thread::yield();
        }
        EXPECT_EQ(source.GetHint("undo"), "Undo the last change.");
        EXPECT_EQ(hints.GetHint("undo"), "Undo the last change.") << "the source fills the distributor";
        EXPECT_EQ(tours.GetHint("panel").size(), 1u);
        EXPECT_EQ(source.GetHint("other"), "unknown ui element");
        EXPECT_TRUE(tours.GetHint("other").empty());
    }
    engine::Scheduler::SetCurrent(nullptr);
    std::filesystem::remove_all(folder);
}

// A listable read that cannot start (no file named, or no frame loop to finish it) answers at once
// with no lines, so its distributor knows no key rather than waiting for ever.
TEST(HintFilesTest, AListableReadThatCannotStartAnswersAtOnceWithNoLines)
{
    ASSERT_EQ(engine::Scheduler::Current(), nullptr);
    for (const std::filesystem::path& file : {std::filesystem::path(), std::filesystem::path(PVA_SOURCE_DIR) / "assets" / "listable_hints.json"}) {
        int answers = 0;
        std::size_t lines = 99;
        ListableHintParser(file).ParseHints([&](const auto& hints) {
            ++answers;
            lines = hints.size();
        });
        EXPECT_EQ(answers, 1) << file;
        EXPECT_EQ(lines, 0u) << file;
    }
}

} // namespace
} // namespace HintFilesTest
