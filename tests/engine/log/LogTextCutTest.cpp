/*
 * Checks that log texts over a byte limit are shortened without splitting a UTF-8 character, and
 * that the note counts the bytes removed.
 */
#include "engine/log/LogTextCut.h"

#include <gtest/gtest.h>

namespace {

TEST(LogTextCutTest, LongTextsAreCutAtAWholeCharacterAndSayHowMuchWasCut)
{
    struct Case {
        std::string text;
        std::size_t max;
        std::string expected;
    };
    const Case cases[] = {
        {"short", 10, "short"},
        {"exactly10!", 10, "exactly10!"},
        {"abcdefghijkl", 10, "abcdefghij... (2 bytes cut)"},
        // "é" is two bytes; a cut inside it moves back before it.
        {"abcdefghi\xC3\xA9z", 10, "abcdefghi... (3 bytes cut)"},
        {std::string(1 << 20, 'x'), 4, "xxxx... (1048572 bytes cut)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        EXPECT_EQ(engine::CutLogText(c.text, c.max), c.expected);
    }
    // The margin of 32 leaves room for the note: with a seven-digit count it takes 23 bytes.
    EXPECT_LE(engine::CutLogText(std::string(1 << 20, 'x')).size(), engine::MaxLogTextBytes + 32);
}

} // namespace
