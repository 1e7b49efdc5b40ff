/*
 * Pins the exact XML text that log records are serialized to and what is read back from it.
 * Serialize turns a list of records into one string; Parse gives an optional list, so content that
 * cannot be read is told apart from a readable file without records. The expected text is compared
 * byte for byte, so indentation, attribute order and the missing final newline are part of the
 * contract.
 */
#include "foundation/logging/LogCacheFile.h"

#include <gtest/gtest.h>

namespace PVA::Core {
namespace {

const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
const std::string kRootAttributes =
    " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";

TEST(LogCacheFileTest, EmptyCacheIsTheBareRootElement)
{
    EXPECT_EQ(LogCacheFile::Serialize({}), kDeclaration + "<ArrayOfLogCacheData" + kRootAttributes + " />");
}

TEST(LogCacheFileTest, RecordsAreWrittenAsTheSerializerDoes)
{
    // An absent field and an empty one must stay distinct. With nullopt the element is left out,
    // as for the second record's fileName and the third's message, while an empty string gives a
    // self-closing fileName element. Only so can the parse at the end return equal records.
    const std::vector<LogCacheData> records = {
        {10001, "AX", "PVA dev 2024-03-05 12:20:30.456.txt", "2024-03-05 10:20:30.456", "a <b> & \"c\" \xC3\xA9"},
        {10002, "PP", std::nullopt, "2024-03-05 10:20:31.000", "line one \n line two"},
        {10003, "AX", "", "2024-03-05 10:20:32.000", std::nullopt},
    };
    const std::string expected = kDeclaration + "<ArrayOfLogCacheData" + kRootAttributes + ">\n"
        "  <LogCacheData>\n"
        "    <lineNumber>10001</lineNumber>\n"
        "    <errorCode>AX</errorCode>\n"
        "    <fileName>PVA dev 2024-03-05 12:20:30.456.txt</fileName>\n"
        "    <timeStamp>2024-03-05 10:20:30.456</timeStamp>\n"
        "    <message>a &lt;b&gt; &amp; \"c\" \xC3\xA9</message>\n"
        "  </LogCacheData>\n"
        "  <LogCacheData>\n"
        "    <lineNumber>10002</lineNumber>\n"
        "    <errorCode>PP</errorCode>\n"
        "    <timeStamp>2024-03-05 10:20:31.000</timeStamp>\n"
        "    <message>line one \n line two</message>\n"
        "  </LogCacheData>\n"
        "  <LogCacheData>\n"
        "    <lineNumber>10003</lineNumber>\n"
        "    <errorCode>AX</errorCode>\n"
        "    <fileName />\n"
        "    <timeStamp>2024-03-05 10:20:32.000</timeStamp>\n"
        "  </LogCacheData>\n"
        "</ArrayOfLogCacheData>";
    const std::string xml = LogCacheFile::Serialize(records);
    EXPECT_EQ(xml, expected);
    EXPECT_EQ(LogCacheFile::Parse(xml), records);
}

TEST(LogCacheFileTest, ReadsFilesWithOrWithoutNamespacesAndKeepsSpaces)
{
    // Both inputs must give the same record: CRLF line ends, spaces around the number, the order
    // of the elements, an unknown element and the namespaces make no difference, yet a message of
    // one space stays one space.
    const std::vector<std::string> files = {
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<ArrayOfLogCacheData xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\r\n  <LogCacheData>\r\n    <lineNumber> 7 </lineNumber>\r\n"
        "    <errorCode>AX</errorCode>\r\n    <message> </message>\r\n  </LogCacheData>\r\n</ArrayOfLogCacheData>",
        "<ArrayOfLogCacheData><LogCacheData><message> </message><errorCode>AX</errorCode><lineNumber>7</lineNumber>"
        "<unknown>x</unknown></LogCacheData></ArrayOfLogCacheData>",
    };
    for (const auto& file : files) {
        const auto records = LogCacheFile::Parse(file);
        ASSERT_TRUE(records.has_value()) << file;
        ASSERT_EQ(records->size(), 1u);
        EXPECT_EQ((*records)[0], (LogCacheData{7, "AX", std::nullopt, std::nullopt, " "}));
    }
    EXPECT_EQ(LogCacheFile::Parse("<ArrayOfLogCacheData />"), std::vector<LogCacheData>{});
}

TEST(LogCacheFileTest, BrokenContentIsNotReadable)
{
    // The last two entries fail on the number alone: ten has no digits, and 99999999999 does not
    // fit in 32 bits. An empty string is unreadable, unlike an empty root element, which parses to
    // an empty list.
    for (const std::string broken : {
             "<ArrayOfLogCacheData><LogCacheData>",
             "",
             "not xml at all",
             "<ArrayOfString />",
             "<ArrayOfLogCacheData><LogCacheData><lineNumber>ten</lineNumber></LogCacheData></ArrayOfLogCacheData>",
             "<ArrayOfLogCacheData><LogCacheData><lineNumber>99999999999</lineNumber></LogCacheData></ArrayOfLogCacheData>",
         }) {
        EXPECT_FALSE(LogCacheFile::Parse(broken).has_value()) << broken;
    }
}

} // namespace
} // namespace PVA::Core
