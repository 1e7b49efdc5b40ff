/*
 * Re-cuts a label when its text or font size changes through the setters that are not silent.
 * Awake finds the label and subscribes; ApplyMask makes the horizontal cut at once or schedules
 * the vertical one, and does nothing while _enable is false. Results are written with
 * SetTextSilent, because SetText would signal a change and start ApplyMask again from inside
 * itself.
 */
#include "toolkit/gui/UiLabelWrapMask.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/text/Utf16.h"
#include "foundation/text/UiTextHelper.h"
#include "toolkit/gui/UiLabel.h"

namespace PVA::GUI {
namespace {

using MerrowinLab::Utils::UiTextHelper;

// The first `units` UTF-16 units of `text`, never splitting a surrogate pair.
std::string FirstUnits(const std::u16string& text, int units)
{
    // Needs units between 0 and text.size(); both callers test their cut first. If units is 5 and
    // the unit at index 4 is a high surrogate, 4 units are kept, as its other half would fall
    // outside the cut.
    auto count = static_cast<std::size_t>(units);
    if (count > 0 && engine::Utf16::IsHighSurrogate(text[count - 1])) {
        --count;
    }
    return engine::Utf16::ToUtf8(std::u16string_view(text).substr(0, count));
}

} // namespace

void UiLabelWrapMask::RemapReferences(const engine::CloneMap& map) { _label = map.MapComponent(_label.Get()); }

void UiLabelWrapMask::Awake()
{
    // A label wired in beforehand wins; otherwise one on the same object is used.
    if (!_label) {
        _label = Owner().GetComponent<UiLabel>();
    }
    if (auto* label = _label.Get()) {
        _textChanged = label->SubscribeToTextChange([this](const std::string&) { ApplyMask(); });
        _fontSizeChanged = label->SubscribeToFontSizeChange([this](std::int32_t) { ApplyMask(); });
    }
}

void UiLabelWrapMask::ApplyMask()
{
    auto* label = _label.Get();
    if (!label || !_enable) {
        return;
    }
    // Horizontal overflow is tested first, so a label that overflows both ways is cut by width
    // alone.
    if (label->HorizontalOverflow() == engine::HorizontalWrapMode::Overflow) {
        ApplyHorizontal(*label);
    } else if (label->VerticalOverflow() == engine::VerticalWrapMode::Overflow) {
        // The layout of this frame may still change the rect: cut on the next frame and again after.
        _verticalJob = GetScene().GetScheduler().NextFrame([this] {
            ApplyVertical();
            _verticalJob = GetScene().GetScheduler().NextFrame([this] { ApplyVertical(); });
        });
    }
}

void UiLabelWrapMask::Enable()
{
    _enable = true;
    ApplyMask();
}

void UiLabelWrapMask::Disable()
{
    _enable = false;
    if (auto* label = _label.Get()) {
        label->SetTextSilent(UiTextHelper::ClearSpecialString(label->GetText()));
    }
}

// The engine's character advances already hold the letter spacing, so it is not added again.
void UiLabelWrapMask::ApplyHorizontal(UiLabel& label)
{
    const float width = label.Transform().GetRect().width;
    if (label.PreferredWidth() < width) {
        return;
    }
    // An earlier marker goes before measuring, or its characters would count towards the width.
    label.SetTextSilent(UiTextHelper::ClearSpecialString(label.GetText()));
    const auto& characters = label.Layout().characters;
    float sum = 0;
    int walked = 0;
    for (const auto& character : characters) {
        sum += character.width;
        ++walked;
        if (sum > width) {
            break;
        }
    }
    const auto text = engine::Utf16::FromUtf8(label.GetText());
    // walked includes the character that passed the limit. At width 100 with characters 12 wide,
    // the ninth brings sum to 108; were the marker 3 units long, cut would be 6.
    const int cut = walked - UiTextHelper::GetSpecialStringLength();
    std::string kept = cut >= 0 && cut < static_cast<int>(text.size()) ? FirstUnits(text, cut) : label.GetText();
    label.SetTextSilent(kept + UiTextHelper::GetSpecialString());
}

void UiLabelWrapMask::ApplyVertical()
{
    auto* label = _label.Get();
    if (!label) {
        return;
    }
    const float height = label->Transform().GetRect().height;
    const auto& lines = label->Layout().lines;
    const float lineHeight = lines.empty() ? 0.0f : lines.front().height;
    if (height > static_cast<float>(lines.size()) * lineHeight) {
        return;
    }
    const int fitting = static_cast<int>(height / lineHeight);
    const int lineCount = static_cast<int>(lines.size());
    // fitting is the index of the first line that does not fit. With height 50 and four lines of
    // 20 it is 2, so start is where the third line begins; with height 80 it is 4, no such line
    // exists and start is -1.
    const int start = fitting >= 0 && fitting < lineCount ? lines[static_cast<std::size_t>(fitting)].startCharIdx : -1;
    // Both markers go, so a second run does not stack a new marker on the first.
    const auto cleared = UiTextHelper::ClearSimpleSpecialString(UiTextHelper::ClearSpecialString(label->GetText()));
    label->SetTextSilent(cleared);
    // No line to cut at: the text stays whole, its markers already removed.
    if (start < 0) {
        return;
    }
    const auto text = engine::Utf16::FromUtf8(cleared);
    const int cut = start - UiTextHelper::GetSimpleSpecialStringLength();
    const std::string kept = cut >= 0 && cut < static_cast<int>(text.size()) ? FirstUnits(text, cut) : cleared;
    label->SetTextSilent(kept + UiTextHelper::GetSimpleSpecialString());
}

} // namespace PVA::GUI
