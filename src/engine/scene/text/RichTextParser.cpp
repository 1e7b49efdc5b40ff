#include "engine/scene/text/RichTextParser.h"

#include "engine/scene/text/Utf16.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace engine {

namespace {

int HexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    return -1;
}

std::u16string_view Unquote(std::u16string_view value)
{
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// "20" or "150%"; absent when not a positive finite number. Texts come from peers too: a size
// past the bounds is held to them, so no glyph covers the screen.
std::optional<RichStyle> ApplySize(RichStyle style, std::u16string_view value)
{
    const bool relative = !value.empty() && value.back() == u'%';
    const std::string number = Utf16::ToUtf8(relative ? value.substr(0, value.size() - 1) : value);
    float parsed = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(parsed) || !(parsed > 0)) {
        return std::nullopt;
    }
    if (relative) {
        style.size = 0;
        style.sizeScale = std::min(parsed / 100, RichTextParser::MaxSizeScale);
    } else {
        style.size = std::min(parsed, RichTextParser::MaxSize);
        style.sizeScale = 1;
    }
    return style;
}

class Parser {
public:
    Parser(std::u16string_view source, RichText& out) : source_(source), out_(out) {}

    void Run()
    {
        std::size_t i = 0;
        while (i < source_.size()) {
            if (source_[i] == u'<') {
                const std::size_t close = source_.find(u'>', i + 1);
                if (close != std::u16string_view::npos && Tag(source_.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            Emit(i);
            ++i;
        }
        while (!openLinks_.empty()) { // a link left open runs to the end
            CloseLink();
        }
    }

private:
    bool Tag(std::u16string_view tag)
    {
        const std::size_t eq = tag.find(u'=');
        const std::u16string_view name = tag.substr(0, eq);
        const std::u16string_view value = eq == std::u16string_view::npos ? std::u16string_view{} : Unquote(tag.substr(eq + 1));
        const bool hasValue = eq != std::u16string_view::npos;
        if (!hasValue) {
            if (name == u"b" || name == u"i") {
                Push(With(name == u"b" ? &RichStyle::bold : &RichStyle::italic));
                return true;
            }
            if (name == u"/b" || name == u"/i" || name == u"/color" || name == u"/size") {
                return Pop(name.substr(1));
            }
            if (name == u"/link") {
                if (openLinks_.empty()) {
                    return false;
                }
                CloseLink();
                return Pop(u"link");
            }
            return false;
        }
        if (name == u"color") {
            const auto color = RichTextParser::ParseHexColor(value);
            if (!color) {
                return false;
            }
            RichStyle style = Current();
            style.color = color;
            Push(std::u16string(u"color"), style);
            return true;
        }
        if (name == u"size") {
            const auto style = ApplySize(Current(), value);
            if (!style) {
                return false;
            }
            Push(std::u16string(u"size"), *style);
            return true;
        }
        if (name == u"link") {
            RichStyle style = Current();
            style.link = static_cast<int>(out_.links.size());
            out_.links.push_back(RichLink{Utf16::ToUtf8(value), static_cast<int>(out_.text.size()), 0});
            openLinks_.push_back(style.link);
            Push(std::u16string(u"link"), style);
            return true;
        }
        return false;
    }

    std::pair<std::u16string, RichStyle> With(bool RichStyle::*flag)
    {
        RichStyle style = Current();
        style.*flag = true;
        return {flag == &RichStyle::bold ? u"b" : u"i", style};
    }

    void Push(std::pair<std::u16string, RichStyle> entry) { Push(std::move(entry.first), entry.second); }
    void Push(std::u16string name, const RichStyle& style) { stack_.emplace_back(std::move(name), style); }

    // Closes the innermost open tag of that name; what was opened inside it stays open.
    bool Pop(std::u16string_view name)
    {
        for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
            if (it->first == name) {
                const std::size_t index = static_cast<std::size_t>(std::distance(it, stack_.rend())) - 1;
                stack_.erase(stack_.begin() + static_cast<std::ptrdiff_t>(index));
                Rebuild();
                return true;
            }
        }
        return false;
    }

    // The style after a pop: each open tag applied again in order.
    void Rebuild()
    {
        RichStyle style;
        for (auto& [name, entry] : stack_) {
            if (name == u"b") {
                style.bold = true;
            } else if (name == u"i") {
                style.italic = true;
            } else if (name == u"color") {
                style.color = entry.color;
            } else if (name == u"size") {
                style.size = entry.size;
                style.sizeScale = entry.sizeScale;
            } else if (name == u"link") {
                style.link = entry.link;
            }
            entry = style;
        }
    }

    void CloseLink()
    {
        RichLink& link = out_.links[static_cast<std::size_t>(openLinks_.back())];
        link.length = static_cast<int>(out_.text.size()) - link.firstCharacter;
        openLinks_.pop_back();
    }

    const RichStyle& Current() const
    {
        static const RichStyle plain;
        return stack_.empty() ? plain : stack_.back().second;
    }

    void Emit(std::size_t sourceIndex)
    {
        const RichStyle& style = Current();
        std::size_t index = 0;
        while (index < out_.styles.size() && !(out_.styles[index] == style)) {
            ++index;
        }
        if (index == out_.styles.size()) {
            out_.styles.push_back(style);
        }
        out_.text += source_[sourceIndex];
        out_.sourceIndex.push_back(static_cast<int>(sourceIndex));
        out_.styleIndex.push_back(static_cast<std::uint16_t>(index));
    }

    std::u16string_view source_;
    RichText& out_;
    std::vector<std::pair<std::u16string, RichStyle>> stack_;
    std::vector<int> openLinks_;
};

} // namespace

RichText RichTextParser::Parse(std::u16string_view source, bool richText)
{
    RichText out;
    if (!richText || source.find(u'<') == std::u16string_view::npos) {
        out.text = source;
        out.sourceIndex.resize(source.size());
        for (std::size_t i = 0; i < source.size(); ++i) {
            out.sourceIndex[i] = static_cast<int>(i);
        }
        out.styleIndex.assign(source.size(), 0);
        return out;
    }
    Parser(source, out).Run();
    return out;
}

std::optional<Color> RichTextParser::ParseHexColor(std::u16string_view text)
{
    if (text.empty() || text.front() != u'#') {
        return std::nullopt;
    }
    text.remove_prefix(1);
    const std::size_t n = text.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) {
        return std::nullopt;
    }
    const bool shortForm = n <= 4;
    const std::size_t channels = shortForm ? n : n / 2;
    float values[4] = {1, 1, 1, 1};
    for (std::size_t c = 0; c < channels; ++c) {
        int value = 0;
        if (shortForm) {
            const int d = HexDigit(text[c]);
            if (d < 0) {
                return std::nullopt;
            }
            value = d * 17;
        } else {
            const int hi = HexDigit(text[c * 2]);
            const int lo = HexDigit(text[c * 2 + 1]);
            if (hi < 0 || lo < 0) {
                return std::nullopt;
            }
            value = hi * 16 + lo;
        }
        values[c] = static_cast<float>(value) / 255.0f;
    }
    return Color{values[0], values[1], values[2], values[3]};
}

} // namespace engine
