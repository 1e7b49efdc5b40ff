/*
 * Answers point and caret questions on a finished layout by scanning its placed lines and
 * characters, without changing it. Hit tests are strict and give -1 outside the character boxes,
 * while caret queries clamp to a valid line and index. Both need the lines in top-to-bottom order
 * and one character entry for each unit the lines cover.
 */
#include "engine/scene/text/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

// The visible line that the point's height falls in, clamped to the first and last.
int LineAtHeight(const TextLayout& layout, float y)
{
    const int last = std::max(layout.visibleLineCount, 1) - 1;
    for (int i = 0; i < last; ++i) {
        const TextLine& line = layout.lines[static_cast<std::size_t>(i)];
        if (y < line.top + line.height) {
            return i;
        }
    }
    return last;
}

} // namespace

int TextLayout::FindCharacterAt(Vector2 point) const
{
    for (int l = 0; l < visibleLineCount; ++l) {
        const TextLine& line = lines[static_cast<std::size_t>(l)];
        if (point.y < line.top || point.y >= line.top + line.height) {
            continue;
        }
        for (int i = line.startCharIdx; i < line.startCharIdx + line.length; ++i) {
            const TextCharacter& c = characters[static_cast<std::size_t>(i)];
            // The right edge is exclusive, so neighbours never both match and zero-width units,
            // such as line feeds, are never hit.
            if (point.x >= c.x && point.x < c.x + c.width) {
                return i;
            }
        }
    }
    return -1;
}

int TextLayout::FindLinkAt(Vector2 point) const
{
    const int index = FindCharacterAt(point);
    if (index < 0) {
        return -1;
    }
    for (std::size_t l = 0; l < links.size(); ++l) {
        if (index >= links[l].firstCharacter && index < links[l].firstCharacter + links[l].length) {
            return static_cast<int>(l);
        }
    }
    return -1;
}

int TextLayout::CursorIndexAt(Vector2 point) const
{
    if (lines.empty()) {
        return 0;
    }
    const TextLine& line = lines[static_cast<std::size_t>(LineAtHeight(*this, point.y))];
    // The caret stops before a line feed: for "ab\n" the end is 2, since 3 already belongs to the
    // next line.
    const int end = line.startCharIdx + line.length - (line.endsWithBreak ? 1 : 0);
    for (int i = line.startCharIdx; i < end; ++i) {
        const TextCharacter& c = characters[static_cast<std::size_t>(i)];
        if (point.x < c.x + c.width / 2) {
            return i;
        }
    }
    return end;
}

int TextLayout::LineOfIndex(int index) const
{
    if (index >= 0 && index < CharacterCount()) {
        return characters[static_cast<std::size_t>(index)].line;
    }
    return lines.empty() ? 0 : LineCount() - 1;
}

Rect TextLayout::CaretRect(int index) const
{
    if (lines.empty()) {
        return {};
    }
    index = std::clamp(index, 0, CharacterCount());
    const int lineIndex = LineOfIndex(index);
    const TextLine& line = lines[static_cast<std::size_t>(lineIndex)];
    float x = line.x;
    if (index < CharacterCount()) {
        // With "ab\n" and index 3 the last line is empty, so the caret stays at that line's x.
        x = characters[static_cast<std::size_t>(index)].x;
    } else if (line.length > 0) {
        const TextCharacter& previous = characters[static_cast<std::size_t>(index - 1)];
        x = previous.x + previous.width;
    }
    return {x, line.top, 0, line.height};
}

} // namespace engine
