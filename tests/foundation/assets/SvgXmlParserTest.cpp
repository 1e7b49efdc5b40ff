// SVG documents read into pictures: their natural size, and hostile or broken text refused with a
// reason instead of a crash, a hang or a runaway size. Every shipped icon passes.
#include "foundation/assets/SvgXmlParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using PVA::GUI::SvgXmlParser;

// Builds an SVG whose elements nest to the given depth, counting the root. Both loops start at 1
// for that reason: Nested(3) is an svg holding two g elements, and Nested(64) holds 63.
std::string Nested(int depth)
{
    std::string text = R"(<svg xmlns="http://www.w3.org/2000/svg">)";
    for (int i = 1; i < depth; ++i) {
        text += "<g>";
    }
    for (int i = 1; i < depth; ++i) {
        text += "</g>";
    }
    return text + "</svg>";
}

TEST(SvgXmlParserTest, ReadsTheSizeOrSaysWhyThereIsNoPicture)
{
    // An empty size means the document must be refused, and the reason is then a fragment to find
    // in the error text. With a size, the reason is not read.
    struct Case {
        const char* name;
        std::string document;
        std::optional<engine::Vector2> size;
        const char* reason;
    };
    // The padding alone fills the limit, so the tags around it push the document over.
    const std::string padding(SvgXmlParser::MaxDocumentBytes, ' ');
    // Width and height win over the view box, which wins over the 24 by 24 fallback. Unusable
    // numbers also end in the fallback: 1e40 is beyond the range of a float, and the valid 5
    // beside it does not rescue the view box. The two depth cases at MaxDepth and MaxDepth + 1 pin
    // the limit as inclusive.
    const std::vector<Case> cases{
        {"width and height", R"(<svg width="48" height="32" viewBox="0 0 10 10"/>)", engine::Vector2{48, 32}, ""},
        {"view box only", R"(<svg viewBox="0 0 40 20"/>)", engine::Vector2{40, 20}, ""},
        {"no size at all", R"(<svg/>)", engine::Vector2{24, 24}, ""},
        {"a size that is not a number", R"(<svg width="nan" height="inf" viewBox="0 0 1e40 5"/>)", engine::Vector2{24, 24}, ""},
        {"as deep as allowed", Nested(SvgXmlParser::MaxDepth), engine::Vector2{24, 24}, ""},
        {"empty", "", std::nullopt, "empty"},
        {"not XML", "<svg><path d='M0 0'></svg>", std::nullopt, "not well-formed"},
        {"cut off", R"(<svg width="4)", std::nullopt, "not well-formed"},
        {"another root", R"(<html><svg/></html>)", std::nullopt, "root is <html>"},
        {"nested too deep", Nested(SvgXmlParser::MaxDepth + 1), std::nullopt, "deeper than 64"},
        {"far too deep", Nested(100000), std::nullopt, "deeper than 64"},
        {"too long", "<svg>" + padding + "</svg>", std::nullopt, "longer than"},
        {"too large a picture", R"(<svg width="100000" height="10"/>)", std::nullopt, "larger than 8192"},
        {"entities of its own", "<!DOCTYPE svg [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]><svg><text>&b;&b;</text></svg>",
         engine::Vector2{24, 24}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SvgXmlParser parser(c.document);
        const auto icon = parser.GetSprite("icon");
        // ASSERT leaves the whole test, so the first wrong outcome also skips the remaining cases;
        // the trace above names the case it stopped at.
        ASSERT_EQ(icon != nullptr, c.size.has_value()) << parser.Error();
        if (icon) {
            EXPECT_EQ(icon->size, *c.size);
            EXPECT_EQ(icon->name, "icon");
            // The sprite keeps the source text unchanged, here including an entity declaration.
            EXPECT_EQ(icon->document, c.document);
            EXPECT_TRUE(parser.Error().empty());
        } else {
            EXPECT_NE(parser.Error().find(c.reason), std::string::npos) << parser.Error();
        }
    }
}

TEST(SvgXmlParserTest, EveryShippedIconIsAPicture)
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(PVA_SOURCE_DIR) / "assets" / "icons")) {
        if (entry.path().extension() != ".svg") {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        SvgXmlParser parser(text.str());
        EXPECT_NE(parser.GetSprite(), nullptr) << entry.path() << ": " << parser.Error();
        ++count;
    }
    // Without this count, a folder holding no SVG files would pass with nothing checked.
    EXPECT_GT(count, 10);
}

} // namespace
