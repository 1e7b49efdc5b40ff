#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/text/FontFace.h"
#include "engine/scene/text/RichText.h"

#include <string>
#include <vector>

namespace engine {

// Text space: origin at the top-left corner of the text's box, x to the right, y down, pixels.
// Characters are UTF-16 units of the visible text (tags excluded).
struct TextCharacter {
    float x = 0;         // left edge, alignment applied
    float width = 0;     // advance, letter spacing included
    int line = 0;
    int sourceIndex = 0; // position in the tagged text
};

struct TextLine {
    int startCharIdx = 0;
    int length = 0;      // units, the line feed included
    float x = 0;         // left edge, alignment applied
    float top = 0;
    float height = 0;
    float baseline = 0;  // y of the baseline
    float width = 0;     // without trailing blanks
    bool endsWithBreak = false; // its last unit is a line feed
};

// Characters of one face, size and colour on one line, with their pen positions (baseline).
struct TextRun {
    FontFace face;
    float size = 0;
    Color color;
    bool ownColor = false; // a colour tag; otherwise the graphic's colour
    std::u32string codePoints;
    std::vector<Vector2> positions;
};

// A laid-out text: what is drawn, where every character is, and what fits.
struct TextLayout {
    std::vector<TextCharacter> characters;
    std::vector<TextLine> lines;
    std::vector<RichLink> links;
    std::vector<TextRun> runs;     // visible lines only
    float fontSizeUsed = 0;        // the best-fit choice, else the font size
    Vector2 contentSize;           // widest line, height of all lines
    int visibleLineCount = 0;
    int visibleCharacterCount = 0;

    int CharacterCount() const { return static_cast<int>(characters.size()); }
    int LineCount() const { return static_cast<int>(lines.size()); }
    bool Truncated() const { return visibleCharacterCount < CharacterCount(); }

    // The visible character whose box holds the point; -1 for none.
    int FindCharacterAt(Vector2 point) const;
    // The index into `links` of the link under the point; -1 for none.
    int FindLinkAt(Vector2 point) const;
    // The caret position (0..CharacterCount()) nearest to the point.
    int CursorIndexAt(Vector2 point) const;
    // Where a caret before character `index` stands: x, its line's top and height (zero width).
    Rect CaretRect(int index) const;
    int LineOfIndex(int index) const;
};

} // namespace engine
