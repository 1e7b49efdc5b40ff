#include "foundation/utils/RuntimeHelper.h"
#include "foundation/utils/TextEncoding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace UtilsTest {
namespace {

using MerrowinLab::Utils::RuntimeHelper;
using MerrowinLab::Utils::TextEncoding;

struct HashCase {
    const char* Utf8;
    std::int32_t Expected;
};

TEST(RuntimeHelper, Fnv1aOverUtf16CodeUnits)
{
    const std::vector<HashCase> cases = {
        {"", static_cast<std::int32_t>(0x811C9DC5u)},  // -2128831035
        {"a", 723832900},                             // bytes 0x61, 0x00
        {"\xC3\xA9", 1509650188},                     // U+00E9: one unit, 0xE9 then 0x00
        {"\xE6\x97\xA5\xE6\x9C\xAC", -1606303062},    // two CJK units
        {"\xF0\x9F\x98\x80", -1286988374},            // U+1F600: a surrogate pair
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Utf8);
        EXPECT_EQ(RuntimeHelper::HashStringWithFNV1A32(std::string(c.Utf8)), c.Expected);
        EXPECT_EQ(RuntimeHelper::GetHashCode32(std::string(c.Utf8)), c.Expected);
        EXPECT_EQ(RuntimeHelper::HashStringWithFNV1A32(TextEncoding::ToUtf16(c.Utf8)), c.Expected);
    }
}

struct DecodeCase {
    std::string Utf8;
    std::u16string Utf16;
};

TEST(TextEncoding, MalformedSequencesBecomeReplacementCharacters)
{
    const std::vector<DecodeCase> cases = {
        {"ab", u"ab"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"\xFF" "a", u"\uFFFDa"},             // invalid lead byte
        {"\xC3", u"\uFFFD"},                  // truncated at the end
        {"\xE6\x97" "a", u"\uFFFDa"},         // truncated before an ASCII byte
        {"\xC0\xAF", u"\uFFFD"},              // over-long form of '/'
        {"\xED\xA0\x80", u"\uFFFD"},          // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD"},      // above U+10FFFF
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextEncoding::ToUtf16(c.Utf8), c.Utf16);
    }
}

} // namespace
} // namespace UtilsTest
