#include "engine/scene/text/TextGenerator.h"

#include "engine/scene/text/TextMeasurers.h"
#include "engine/scene/text/Utf16.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

namespace {

// Layout tolerance for sizes computed in float.
constexpr float Slack = 0.01f;
constexpr char32_t Ellipsis = U'\u2026';

struct StyleMetrics {
    FontFace face;
    float size = 0;
    FaceMetrics metrics;
};

struct LineRange {
    int start = 0;
    int end = 0;
    bool endsWithBreak = false;
};

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == 0x3000;
}

// Zero-width format characters (markers kept in a text, joiners): no advance and no glyph, so
// fonts that lack them do not draw a missing-glyph box.
bool IsInvisible(char32_t c)
{
    return (c >= 0x200B && c <= 0x200D) || c == 0x2060 || c == 0xFEFF;
}

class Layouter {
public:
    Layouter(const RichText& text, const TextGenerationSettings& settings) : text_(text), settings_(settings) {}

    TextLayout Run(float baseSize)
    {
        Measure(baseSize);
        BreakLines();
        TextLayout layout;
        layout.fontSizeUsed = baseSize;
        layout.links = text_.links;
        PlaceLines(layout, baseSize);
        PlaceCharacters(layout);
        BuildRuns(layout);
        return layout;
    }

    // Whether the last run had to break a word between characters.
    bool SplitWord() const { return splitWord_; }

private:
    void Measure(float baseSize)
    {
        GlyphMetricsCache& glyphs = TextMeasurers::Glyphs();
        styles_.clear();
        for (const RichStyle& style : text_.styles) {
            StyleMetrics m;
            m.face = FontFace{settings_.font, MakeFontStyle(IsBold(settings_.fontStyle) || style.bold,
                                                            IsItalic(settings_.fontStyle) || style.italic)};
            m.size = style.SizeFor(baseSize);
            m.metrics = glyphs.Metrics(m.face);
            styles_.push_back(m);
        }
        const std::u16string& t = text_.text;
        codePoints_.assign(t.size(), 0);
        advances_.assign(t.size(), 0);
        for (std::size_t i = 0; i < t.size();) {
            std::size_t units = 1;
            const char32_t cp = Utf16::CodePointAt(t, i, units);
            codePoints_[i] = cp;
            if (cp != U'\n' && !IsInvisible(cp)) {
                const StyleMetrics& s = styles_[text_.styleIndex[i]];
                advances_[i] = glyphs.Advance(s.face, cp) * s.size + settings_.letterSpacing;
            }
            i += units;
        }
    }

    void BreakLines()
    {
        lines_.clear();
        splitWord_ = false;
        const std::u16string& t = text_.text;
        const int n = static_cast<int>(t.size());
        const float width = settings_.extents.x;
        const bool wrap = settings_.horizontalOverflow == HorizontalWrapMode::Wrap && width > 0;
        int start = 0;
        int lastBreak = -1; // where the next line would start after a blank
        float x = 0;
        for (int i = 0; i < n; ++i) {
            const char16_t c = t[static_cast<std::size_t>(i)];
            if (c == u'\n') {
                lines_.push_back({start, i + 1, true});
                start = i + 1;
                lastBreak = -1;
                x = 0;
                continue;
            }
            const float advance = advances_[static_cast<std::size_t>(i)];
            if (wrap && !IsBlank(c) && i > start && x + advance - settings_.letterSpacing > width + Slack) {
                // A word is never broken between its characters: one wider than the line runs
                // on and is cut with an ellipsis where it is drawn.
                if (lastBreak <= start) {
                    splitWord_ = true;
                    x += advance;
                    continue;
                }
                const int at = lastBreak;
                lines_.push_back({start, at, false});
                start = at;
                lastBreak = -1;
                x = 0;
                for (int j = at; j < i; ++j) {
                    x += advances_[static_cast<std::size_t>(j)];
                }
            }
            x += advance;
            if (IsBlank(c)) {
                lastBreak = i + 1;
            }
        }
        lines_.push_back({start, n, false});
    }

    void PlaceLines(TextLayout& layout, float baseSize)
    {
        const std::u16string& t = text_.text;
        float top = 0;
        layout.lines.reserve(lines_.size());
        for (const LineRange& range : lines_) {
            TextLine line;
            line.startCharIdx = range.start;
            line.length = range.end - range.start;
            line.endsWithBreak = range.endsWithBreak;
            float ascent = 0;
            float height = 0;
            float penEnd = 0;
            float pen = 0;
            for (int i = range.start; i < range.end; ++i) {
                const StyleMetrics& s = styles_[text_.styleIndex[static_cast<std::size_t>(i)]];
                ascent = std::max(ascent, s.metrics.ascent * s.size);
                height = std::max(height, s.metrics.LineHeight() * s.size);
                pen += advances_[static_cast<std::size_t>(i)];
                const char16_t c = t[static_cast<std::size_t>(i)];
                if (!IsBlank(c) && c != u'\n') {
                    penEnd = pen - settings_.letterSpacing;
                }
            }
            if (height == 0) { // an empty line keeps the height of the base style
                const StyleMetrics& s = styles_.front();
                ascent = s.metrics.ascent * baseSize;
                height = s.metrics.LineHeight() * baseSize;
            }
            line.top = top;
            line.height = height;
            line.baseline = top + ascent;
            line.width = std::max(penEnd, 0.0f);
            top += height * settings_.lineSpacing;
            layout.contentSize.x = std::max(layout.contentSize.x, line.width);
            layout.lines.push_back(line);
        }
        const TextLine& last = layout.lines.back();
        layout.contentSize.y = last.top + last.height;

        int visible = static_cast<int>(layout.lines.size());
        if (settings_.verticalOverflow == VerticalWrapMode::Truncate) {
            visible = 1;
            while (visible < static_cast<int>(layout.lines.size())) {
                const TextLine& next = layout.lines[static_cast<std::size_t>(visible)];
                if (next.top + next.height > settings_.extents.y + Slack) {
                    break;
                }
                ++visible;
            }
        }
        layout.visibleLineCount = visible;
        Ellipsize(layout, visible);
        const TextLine& lastVisible = layout.lines[static_cast<std::size_t>(visible - 1)];
        layout.visibleCharacterCount = lastVisible.startCharIdx + lastVisible.length;

        const int row = static_cast<int>(settings_.alignment) / 3;
        const int column = static_cast<int>(settings_.alignment) % 3;
        const float blockHeight = lastVisible.top + lastVisible.height;
        const float dy = (settings_.extents.y - blockHeight) * static_cast<float>(row) / 2;
        for (TextLine& line : layout.lines) {
            line.top += dy;
            line.baseline += dy;
            line.x = (settings_.extents.x - line.width) * static_cast<float>(column) / 2;
        }
    }

    // The unit at `i` draws a glyph (not a break, a blank or an invisible mark).
    bool Draws(std::size_t i) const
    {
        const char32_t cp = codePoints_[i];
        return cp != 0 && cp != U'\n' && !IsBlank(text_.text[i]) && !IsInvisible(cp);
    }

    // Lines from `visible` on hold something to draw. Empty lines after a closing line break
    // (a truncation marker ends in one) hide nothing, so they earn no ellipsis of their own.
    bool HidesText(const TextLayout& layout, int visible) const
    {
        if (visible >= static_cast<int>(layout.lines.size())) {
            return false;
        }
        const int from = layout.lines[static_cast<std::size_t>(visible)].startCharIdx;
        for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < codePoints_.size(); ++i) {
            if (Draws(i)) {
                return true;
            }
        }
        return false;
    }

    // Where the text is bounded and does not fit, a line ends in an ellipsis inside the box: a
    // line wider than a wrapping box (a word longer than the line), and the last one shown when
    // the box hides the lines below it. The units cut off are not drawn.
    void Ellipsize(TextLayout& layout, int visible)
    {
        cuts_.assign(layout.lines.size(), -1);
        ellipsisX_.assign(layout.lines.size(), std::nullopt);
        const float width = settings_.extents.x;
        const bool wrap = settings_.horizontalOverflow == HorizontalWrapMode::Wrap && width > 0;
        for (int l = 0; l < visible; ++l) {
            TextLine& line = layout.lines[static_cast<std::size_t>(l)];
            const bool hidesBelow = l == visible - 1 && HidesText(layout, visible);
            const bool tooWide = wrap && line.width > width + Slack;
            if (!hidesBelow && !tooWide) {
                continue;
            }
            const int end = line.startCharIdx + line.length;
            const int lastStyle = end > line.startCharIdx ? text_.styleIndex[static_cast<std::size_t>(end - 1)] : 0;
            const StyleMetrics& s = styles_[static_cast<std::size_t>(lastStyle)];
            const float dots = TextMeasurers::Glyphs().Advance(s.face, Ellipsis) * s.size;
            const float room = width > 0 ? width : line.width + dots;
            // Keep whole units while they and the ellipsis fit, then drop the blanks before it.
            int cut = line.startCharIdx;
            float pen = 0;
            for (int i = line.startCharIdx; i < end; ++i) {
                const char16_t c = text_.text[static_cast<std::size_t>(i)];
                const float advance = advances_[static_cast<std::size_t>(i)];
                if (c == u'\n' || pen + advance - settings_.letterSpacing + dots > room + Slack) {
                    break;
                }
                pen += advance;
                cut = i + 1;
            }
            while (cut > line.startCharIdx && IsBlank(text_.text[static_cast<std::size_t>(cut - 1)])) {
                pen -= advances_[static_cast<std::size_t>(cut - 1)];
                --cut;
            }
            const int firstEnd = cut == line.startCharIdx ? FirstCharacterEnd(line.startCharIdx, end) : -1;
            if (firstEnd >= 0) {
                // Not even one character fits beside the ellipsis (a glyph wider than the box): the
                // first character is kept, without one, and drawn clipped to the element, so the
                // line does not become an ellipsis alone (which, in a large size, falls outside).
                // Its width stays its own, so best fit still finds it too wide.
                cut = firstEnd;
                pen = 0;
                for (int i = line.startCharIdx; i < cut; ++i) {
                    pen += advances_[static_cast<std::size_t>(i)];
                }
                line.width = std::max(pen - settings_.letterSpacing, 0.0f);
                layout.contentSize.x = std::max(layout.contentSize.x, line.width);
            } else {
                ellipsisX_[static_cast<std::size_t>(l)] = pen;
                line.width = pen + dots;
                layout.contentSize.x = std::max(layout.contentSize.x, std::min(line.width, room));
            }
            cuts_[static_cast<std::size_t>(l)] = cut;
        }
    }

    // Where the line's first character ends, past the blanks before it and the second unit of a
    // pair; -1 when the line has none.
    int FirstCharacterEnd(int start, int end) const
    {
        int i = start;
        while (i < end && IsBlank(text_.text[static_cast<std::size_t>(i)])) {
            ++i;
        }
        if (i == end || text_.text[static_cast<std::size_t>(i)] == u'\n') {
            return -1;
        }
        ++i;
        while (i < end && codePoints_[static_cast<std::size_t>(i)] == 0) {
            ++i;
        }
        return i;
    }

    void PlaceCharacters(TextLayout& layout)
    {
        layout.characters.resize(text_.text.size());
        for (std::size_t l = 0; l < layout.lines.size(); ++l) {
            const TextLine& line = layout.lines[l];
            float x = line.x;
            for (int i = line.startCharIdx; i < line.startCharIdx + line.length; ++i) {
                TextCharacter& c = layout.characters[static_cast<std::size_t>(i)];
                c.x = x;
                c.width = advances_[static_cast<std::size_t>(i)];
                c.line = static_cast<int>(l);
                c.sourceIndex = text_.sourceIndex[static_cast<std::size_t>(i)];
                x += c.width;
            }
        }
    }

    void BuildRuns(TextLayout& layout)
    {
        for (int l = 0; l < layout.visibleLineCount; ++l) {
            const TextLine& line = layout.lines[static_cast<std::size_t>(l)];
            int runStyle = -1;
            const int cut = cuts_[static_cast<std::size_t>(l)];
            const int end = cut >= 0 ? cut : line.startCharIdx + line.length;
            for (int i = line.startCharIdx; i < end; ++i) {
                const auto index = static_cast<std::size_t>(i);
                if (!Draws(index)) {
                    continue;
                }
                Place(layout, runStyle, text_.styleIndex[index], codePoints_[index], {layout.characters[index].x, line.baseline});
            }
            if (cut >= 0 && ellipsisX_[static_cast<std::size_t>(l)]) {
                const int style = line.startCharIdx + line.length > line.startCharIdx
                                      ? text_.styleIndex[static_cast<std::size_t>(line.startCharIdx + line.length - 1)]
                                      : 0;
                Place(layout, runStyle, style, Ellipsis, {line.x + *ellipsisX_[static_cast<std::size_t>(l)], line.baseline});
            }
        }
    }

    // One glyph at its pen position, in the run of its style: a new run where the style changes.
    void Place(TextLayout& layout, int& runStyle, int style, char32_t cp, Vector2 pen)
    {
        if (style != runStyle) {
            runStyle = style;
            const StyleMetrics& s = styles_[static_cast<std::size_t>(style)];
            const RichStyle& rich = text_.styles[static_cast<std::size_t>(style)];
            TextRun run;
            run.face = s.face;
            run.size = s.size;
            run.ownColor = rich.color.has_value();
            run.color = rich.color.value_or(Color::White());
            layout.runs.push_back(std::move(run));
        }
        TextRun& run = layout.runs.back();
        run.codePoints.push_back(cp);
        run.positions.push_back(pen);
    }

    const RichText& text_;
    const TextGenerationSettings& settings_;
    std::vector<StyleMetrics> styles_;
    std::vector<char32_t> codePoints_; // per unit; 0 for the second unit of a pair
    std::vector<float> advances_;
    std::vector<LineRange> lines_;
    std::vector<int> cuts_;         // per line: where an ellipsis replaces the rest; -1 none
    // Per cut line: the ellipsis's pen offset from the line's left; none where the line keeps its
    // first character instead.
    std::vector<std::optional<float>> ellipsisX_;
    bool splitWord_ = false;
};

// A size fits when the text stays inside the box without splitting a word.
bool Fits(const TextLayout& layout, bool splitWord, Vector2 extents)
{
    return !splitWord && layout.contentSize.x <= extents.x + Slack && layout.contentSize.y <= extents.y + Slack;
}

} // namespace

TextLayout TextGenerator::Generate(const RichText& text, const TextGenerationSettings& settings)
{
    Layouter layouter(text, settings);
    if (!settings.resizeTextForBestFit) {
        return layouter.Run(settings.fontSize);
    }
    int low = std::max(1, static_cast<int>(std::ceil(settings.resizeTextMinSize)));
    int high = std::max(low, static_cast<int>(std::floor(settings.resizeTextMaxSize)));
    int best = low;
    while (low <= high) {
        const int mid = low + (high - low) / 2;
        const TextLayout layout = layouter.Run(static_cast<float>(mid));
        if (Fits(layout, layouter.SplitWord(), settings.extents)) {
            best = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return layouter.Run(static_cast<float>(best));
}

} // namespace engine
