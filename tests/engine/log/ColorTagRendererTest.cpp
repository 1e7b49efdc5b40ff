/*
 * Checks, text by text, how colour tags become 24-bit ANSI escape sequences and which tags are
 * left as they are.
 */
#include "engine/log/ColorTagRenderer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ColorTagRendererTest, RendersColourTagsAsAnsi)
{
    struct Case {
        std::string text;
        std::string ansi;
    };
    // Hex pairs become decimals: 14, 51, 00 give 20;81;0, and a fourth pair is dropped. Closing a
    // nested tag restores the outer colour, and an unclosed one is reset at the end.
    const std::vector<Case> cases = {
        {"plain", "plain"},
        {"<color=\"yellow\">y</color>", "\x1b[38;2;255;255;0my\x1b[0m"},
        {"<color=\"#145100\">g</color>!", "\x1b[38;2;20;81;0mg\x1b[0m!"},
        {"<color=#FF000080>r</color>", "\x1b[38;2;255;0;0mr\x1b[0m"},
        {"<color=\"red\">a<color=\"blue\">b</color>c</color>",
            "\x1b[38;2;255;0;0ma\x1b[38;2;0;0;255mb\x1b[38;2;255;0;0mc\x1b[0m"},
        {"<color=\"nosuch\">x</color>", "<color=\"nosuch\">x</color>"},
        {"</color> alone", "</color> alone"},
        {"<color=\"green\">unclosed", "\x1b[38;2;0;128;0munclosed\x1b[0m"},
        {"[NL]<color=\"green\">", "[NL]\x1b[38;2;0;128;0m\x1b[0m"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorTagRenderer::ToAnsi(c.text), c.ansi) << c.text;
    }
}

} // namespace
} // namespace engine
