#pragma once

#include "engine/scene/Graphic.h"
#include "engine/scene/ILayoutElement.h"
#include "engine/scene/text/RichText.h"
#include "engine/scene/text/TextGenerationSettings.h"
#include "engine/scene/text/TextLayout.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// A text graphic: a font by family name (DejaVu files), size, colour (the graphic's), alignment,
// line and letter spacing, wrap and overflow modes, rich-text tags, best fit. Measures lazily and
// keeps each measurement until the text, a setting, the box's size or the measurer changes, so
// asking again for an unchanged text costs a comparison. Its preferred size serves layout groups
// and fitters: the width of the unwrapped text and the height at the rect's width.
// Points given in screen pixels are mapped through the rect transform; see TextLayout for the
// text space of the metrics. Positions count UTF-16 units of the visible text (tags excluded).
class Text : public Graphic, public ILayoutElement {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);

    const std::string& Font() const { return settings_.font; }
    void SetFont(std::string family);
    float FontSize() const { return settings_.fontSize; }
    void SetFontSize(float size);
    FontStyle GetFontStyle() const { return settings_.fontStyle; }
    void SetFontStyle(FontStyle style);
    float LineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float spacing);
    float LetterSpacing() const { return settings_.letterSpacing; }
    void SetLetterSpacing(float pixels);
    TextAnchor Alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor alignment);
    HorizontalWrapMode HorizontalOverflow() const { return settings_.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode VerticalOverflow() const { return settings_.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    bool SupportRichText() const { return settings_.richText; }
    void SetSupportRichText(bool value);
    bool ResizeTextForBestFit() const { return settings_.resizeTextForBestFit; }
    void SetResizeTextForBestFit(bool value);
    float ResizeTextMinSize() const { return settings_.resizeTextMinSize; }
    void SetResizeTextMinSize(float size);
    float ResizeTextMaxSize() const { return settings_.resizeTextMaxSize; }
    void SetResizeTextMaxSize(float size);

    // The settings of the current layout, the box being the rect's size.
    TextGenerationSettings GenerationSettings() const;
    // The text without its tags, with the style of every unit.
    const RichText& Parsed() const;
    // The layout in the rect as it is now.
    const TextLayout& Layout() const;
    // The size in use: the best-fit choice, else the font size.
    float BestFitFontSize() const { return Layout().fontSizeUsed; }
    int LineCount() const { return Layout().LineCount(); }
    bool IsTruncated() const { return Layout().Truncated(); }
    // Drops every measurement, so the next question measures again.
    void Invalidate();

    // Screen pixels into text space; absent when the transform is degenerate.
    std::optional<Vector2> ScreenToTextSpace(Vector2 screen) const;
    int FindCharacterAt(Vector2 screen) const;
    // The index of the link under the point (into Layout().links), -1 for none.
    int FindLinkAt(Vector2 screen) const;
    // The caret position nearest to the point.
    int CursorIndexAt(Vector2 screen) const;

    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

private:
    struct Slot {
        bool valid = false;
        std::uint64_t textVersion = 0;
        std::uint64_t generation = 0;
        TextGenerationSettings settings;
        TextLayout layout;
    };

    template <class T>
    void Set(T& field, T value)
    {
        if (field != value) {
            field = value;
            Changed();
        }
    }
    void Changed();
    const TextLayout& LayoutIn(Slot& slot, const TextGenerationSettings& settings) const;

    std::string text_;
    TextGenerationSettings settings_;
    std::uint64_t textVersion_ = 1;
    mutable std::uint64_t parsedVersion_ = 0;
    mutable RichText parsed_;
    mutable Slot drawn_;
    mutable Slot preferredWidth_;
    mutable Slot preferredHeight_;
};

} // namespace engine
