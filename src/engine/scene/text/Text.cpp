#include "engine/scene/text/Text.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/text/RichTextParser.h"
#include "engine/scene/text/TextGenerator.h"
#include "engine/scene/text/TextMeasurers.h"
#include "engine/scene/text/Utf16.h"

namespace engine {

void Text::SetText(std::string text)
{
    if (text_ == text) {
        return;
    }
    text_ = std::move(text);
    ++textVersion_;
    Changed();
}

void Text::SetFont(std::string family)
{
    Set(settings_.font, std::move(family));
}

void Text::SetFontSize(float size)
{
    Set(settings_.fontSize, size);
}

void Text::SetFontStyle(FontStyle style)
{
    Set(settings_.fontStyle, style);
}

void Text::SetLineSpacing(float spacing)
{
    Set(settings_.lineSpacing, spacing);
}

void Text::SetLetterSpacing(float pixels)
{
    Set(settings_.letterSpacing, pixels);
}

void Text::SetAlignment(TextAnchor alignment)
{
    Set(settings_.alignment, alignment);
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode)
{
    Set(settings_.horizontalOverflow, mode);
}

void Text::SetVerticalOverflow(VerticalWrapMode mode)
{
    Set(settings_.verticalOverflow, mode);
}

void Text::SetSupportRichText(bool value)
{
    if (settings_.richText != value) {
        settings_.richText = value;
        ++textVersion_; // the visible text changes
        Changed();
    }
}

void Text::SetResizeTextForBestFit(bool value)
{
    Set(settings_.resizeTextForBestFit, value);
}

void Text::SetResizeTextMinSize(float size)
{
    Set(settings_.resizeTextMinSize, size);
}

void Text::SetResizeTextMaxSize(float size)
{
    Set(settings_.resizeTextMaxSize, size);
}

void Text::Changed()
{
    MarkDrawDirty();
    MarkLayoutDirty();
}

void Text::Invalidate()
{
    drawn_.valid = false;
    preferredWidth_.valid = false;
    preferredHeight_.valid = false;
    parsedVersion_ = 0;
    MarkDrawDirty();
}

TextGenerationSettings Text::GenerationSettings() const
{
    TextGenerationSettings settings = settings_;
    settings.extents = Transform().GetRect().Size();
    return settings;
}

const RichText& Text::Parsed() const
{
    if (parsedVersion_ != textVersion_) {
        parsed_ = RichTextParser::Parse(Utf16::FromUtf8(text_), settings_.richText);
        parsedVersion_ = textVersion_;
    }
    return parsed_;
}

const TextLayout& Text::LayoutIn(Slot& slot, const TextGenerationSettings& settings) const
{
    const std::uint64_t generation = TextMeasurers::Generation();
    if (!slot.valid || slot.textVersion != textVersion_ || slot.generation != generation || !(slot.settings == settings)) {
        slot.layout = TextGenerator::Generate(Parsed(), settings);
        slot.settings = settings;
        slot.textVersion = textVersion_;
        slot.generation = generation;
        slot.valid = true;
    }
    return slot.layout;
}

const TextLayout& Text::Layout() const
{
    return LayoutIn(drawn_, GenerationSettings());
}

float Text::PreferredWidth() const
{
    TextGenerationSettings settings = settings_;
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    settings.resizeTextForBestFit = false;
    settings.alignment = TextAnchor::UpperLeft;
    settings.extents = {};
    return LayoutIn(preferredWidth_, settings).contentSize.x;
}

float Text::PreferredHeight() const
{
    TextGenerationSettings settings = GenerationSettings();
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    settings.resizeTextForBestFit = false;
    if (drawn_.valid && drawn_.settings == settings && drawn_.textVersion == textVersion_ &&
        drawn_.generation == TextMeasurers::Generation()) {
        return drawn_.layout.contentSize.y;
    }
    return LayoutIn(preferredHeight_, settings).contentSize.y;
}

std::optional<Vector2> Text::ScreenToTextSpace(Vector2 screen) const
{
    const auto local = Transform().ScreenPointToLocal(screen);
    if (!local) {
        return std::nullopt;
    }
    const Rect rect = Transform().GetRect();
    return Vector2{local->x - rect.x, rect.y + rect.height - local->y};
}

int Text::FindCharacterAt(Vector2 screen) const
{
    const auto point = ScreenToTextSpace(screen);
    return point ? Layout().FindCharacterAt(*point) : -1;
}

int Text::FindLinkAt(Vector2 screen) const
{
    const auto point = ScreenToTextSpace(screen);
    return point ? Layout().FindLinkAt(*point) : -1;
}

int Text::CursorIndexAt(Vector2 screen) const
{
    const auto point = ScreenToTextSpace(screen);
    return point ? Layout().CursorIndexAt(*point) : 0;
}

} // namespace engine
