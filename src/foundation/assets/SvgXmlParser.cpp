/*
 * Turns SVG text into an icon after a chain of checks, each ending in Fail, which stores the
 * reason and yields null. The cheap length check runs before the XML parse, and the root and
 * nesting checks before any attribute is read. The XML tree serves only for checking and for
 * finding the size; the icon carries the original text unchanged.
 */
#include "foundation/assets/SvgXmlParser.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <utility>
#include <vector>

namespace PVA::GUI {
namespace {

// The deepest element nesting, walked without recursion so a hostile document cannot exhaust the
// stack; stops counting once past `limit`.
int NestingDepth(const pugi::xml_node& root, int limit)
{
    int deepest = 0;
    std::vector<std::pair<pugi::xml_node, int>> pending{{root, 1}};
    while (!pending.empty() && deepest <= limit) {
        // Copied out of the vector, since pop_back would invalidate a reference. With a limit of
        // 64 the walk ends at the first element taken at depth 65, so the result is never above
        // limit + 1.
        const auto [node, depth] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, depth);
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_element) {
                pending.emplace_back(child, depth + 1);
            }
        }
    }
    return deepest;
}

bool Usable(float side) { return std::isfinite(side) && side > 0; }

} // namespace

std::shared_ptr<const engine::SvgIcon> SvgXmlParser::Fail(std::string reason)
{
    error_ = std::move(reason);
    return nullptr;
}

std::shared_ptr<const engine::SvgIcon> SvgXmlParser::GetSprite(std::string name)
{
    // Drops the reason left by an earlier call, so Error() is empty after a success.
    error_.clear();
    if (_xmlStr.empty()) {
        return Fail("The SVG document is empty");
    }
    if (_xmlStr.size() > MaxDocumentBytes) {
        return Fail("The SVG document is longer than " + std::to_string(MaxDocumentBytes) + " bytes");
    }
    pugi::xml_document xml;
    // No DOCTYPE: entity definitions are never expanded.
    const auto parsed = xml.load_buffer(_xmlStr.data(), _xmlStr.size(), pugi::parse_default & ~pugi::parse_doctype);
    if (!parsed) {
        return Fail(std::string("The SVG document is not well-formed XML: ") + parsed.description() + " at byte " +
                    std::to_string(parsed.offset));
    }
    const pugi::xml_node svg = xml.document_element();
    if (std::string_view(svg.name()) != "svg") {
        return Fail("The SVG document's root is <" + std::string(svg.name()) + ">, not <svg>");
    }
    if (NestingDepth(svg, MaxDepth) > MaxDepth) {
        return Fail("The SVG document nests deeper than " + std::to_string(MaxDepth) + " elements");
    }
    engine::Vector2 size{DefaultSidePx, DefaultSidePx};
    // strtof gives 0 for a missing attribute, which Usable rejects, and stops at a unit, so "24px"
    // reads as 24.
    const float width = std::strtof(svg.attribute("width").value(), nullptr);
    const float height = std::strtof(svg.attribute("height").value(), nullptr);
    std::istringstream viewBox(svg.attribute("viewBox").value());
    float x = 0, y = 0, w = 0, h = 0;
    // Width and height count only as a pair: with width 48 alone and the viewBox "0 0 32 16" the
    // size is 32 x 16, and with no usable viewBox it stays 24 x 24.
    if (Usable(width) && Usable(height)) {
        size = {width, height};
    } else if (viewBox >> x >> y >> w >> h && Usable(w) && Usable(h)) {
        size = {w, h};
    }
    if (size.x > MaxSidePx || size.y > MaxSidePx) {
        return Fail("The SVG picture is larger than " + std::to_string(static_cast<int>(MaxSidePx)) + " pixels a side");
    }
    auto icon = std::make_shared<engine::SvgIcon>();
    icon->name = std::move(name);
    icon->document = _xmlStr;
    icon->size = size;
    return icon;
}

} // namespace PVA::GUI
