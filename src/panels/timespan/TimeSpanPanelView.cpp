/*
 * Builds and runs a panel that shows one duration, held in whole milliseconds, as a number in a
 * chosen unit. Build makes the objects, Wake wires the radios and the submit handler once, and
 * EnablePanel shows the panel and hooks the stepper to the subscriber's callbacks. A typed number
 * is turned into milliseconds and handed to the subscriber; the held duration changes only through
 * UpdatePanelTime. DisablePanel drops the callbacks, so they have to be subscribed again for the
 * next opening, while the unit and the duration stay in the view.
 */
#include "panels/timespan/TimeSpanPanelView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "foundation/app/OrientationTools.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/utils/EnumUtils.h"
#include "foundation/utils/InvariantNumber.h"
#include "panels/choice/ChoicePanelView.h"
#include "panels/framework/PanelItemGroup.h"
#include "panels/framework/PanelViewParts.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/input/UiInputField.h"
#include "toolkit/theme/PanelsUiSettings.h"
#include "toolkit/theme/ThemeRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace PVA::GUI {
namespace {

using State = InteractableComponentStateType;
// The order here is the order of the radios on screen. None has no entry, so the user can't pick
// it.
constexpr std::array<std::pair<TimeType, const char*>, 4> Units{
    {{TimeType::Milliseconds, "ms"}, {TimeType::Seconds, "s"}, {TimeType::Minutes, "min"}, {TimeType::Hours, "h"}}};

} // namespace

DynamicUiPanel& TimeSpanPanelView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& view = PanelViewParts::NewPanel<TimeSpanPanelView>(scene, parent, "TimeSpanPanel");
    view.content_ = &PanelViewParts::Stretch(scene, "Content", view.Owner());
    auto& field = PanelViewParts::Stretch(scene, "FieldArea", *view.content_);
    view.stepper_.Build(scene, field);
    auto& value = PanelViewParts::Stretch(scene, "Value", view.stepper_.Area());
    auto& text = PanelViewParts::Stretch(scene, "Text", value);
    view.valueField_ = &value.AddComponent<UiInputField>();
    view.valueField_->SetTextComponent(&PanelViewParts::Label(text, "", engine::TextAnchor::MiddleCenter));
    view.toggles_ = &PanelViewParts::Stretch(scene, "Units", *view.content_);
    view.radioGroup_ = &view.toggles_->AddComponent<PanelItemGroup>();
    // An item's value is the enum's name, which the selection handler parses back and
    // SelectTimeType compares; the caption is only for display.
    for (const auto& [type, caption] : Units) {
        auto& item = ChoicePanelView::NewItem(scene, *view.toggles_, std::string(MerrowinLab::EnumUtils::GetName(type).value_or("")), caption, "Unit");
        item.Radio = true;
        view.units_.push_back(&item);
    }
    return view;
}

void TimeSpanPanelView::Wake()
{
    // Reached from both Awake and EnablePanel, whichever comes first; the flag keeps the wiring to
    // one pass.
    if (isAwaked_) {
        return;
    }
    isAwaked_ = true;
    radioGroup_->Awake();
    radioGroup_->ClearItems();
    for (auto* unit : units_) {
        radioGroup_->AddItem(*unit);
    }
    // Only the shown text changes with the unit; the duration stays.
    radioGroup_->OnItemSelected = [this](PanelItemViewBase& item, bool selected) {
        if (!selected) {
            return;
        }
        // A value that names no unit falls back to Seconds.
        const auto type = MerrowinLab::EnumUtils::TryParse<TimeType>(static_cast<ChoicePanelItemView&>(item).Value).value_or(TimeType::Seconds);
        if (type != timeType_) {
            timeType_ = type;
            SetTimeText();
        }
    };
    submit_ = valueField_->OnSubmit().Subscribe([this](const std::string& text) { OnTextInputSubmit(text); });
    UpdateLayout();
    WakeBase();
}

void TimeSpanPanelView::UpdateLayout()
{
    const auto& t = *PanelsUiSettings::Instance();
    auto& rect = Transform();
    const bool landscape = OrientationTools::SelectOnOrientation(true, false);
    const float overlayHeight = Owner().Parent() ? Owner().Parent()->Transform().GetRect().height : 0;
    // Lifts a width limit left by an earlier portrait layout, which could otherwise cut the
    // landscape width; portrait sets its own limit below.
    SetMaxWidth(std::numeric_limits<float>::max());
    if (landscape) {
        rect.SetSizeDelta({2.4f * t.GetSizeEditorPanelHeight(), overlayHeight});
    } else {
        rect.SetSizeDelta({rect.SizeDelta().x, 1.6f * t.GetSizeEditorPanelHeight()});
        SetMaxWidth(t.GetPanelMaxWidth(AttributeEditorPanelType::SizeEditor));
    }
    const auto margin = t.GetSizeEditorPanelContentMargin();
    // Read after the size is set, since the side margin is a share of the resulting width.
    const float side = rect.GetRect().width * t.GetSizeEditorPaneContentHorizontalMarginPercent();
    content_->Transform().SetOffsetMin({side, margin.bottom});
    content_->Transform().SetOffsetMax({-side, -margin.top});
    _background->SetColor(t.GetSizeEditorPanelColor());
    const auto labelColor = t.GetSizeEditorPanelValueFieldLabelColor(State::Enabled);
    auto* text = static_cast<UiLabel*>(valueField_->TextComponent());
    text->SetFontSize(t.GetSizeEditorPanelValueFieldFontSize());
    text->SetColor(labelColor);
    const auto area = t.GetSizeEditorInteractivePanelSize(SizePanelMode::Default);
    const auto buttons = t.GetSizeEditorInteractiveButtonsSize();
    const auto icons = t.GetSizeEditorInteractiveButtonsIconSize();
    stepper_.Layout(landscape, {area.width, area.height}, ThemeRules::Px(30), {buttons.width, buttons.height}, {icons.width, icons.height});
    stepper_.Colour(t.GetSizeEditorInteractivePanelColor(), t.GetSizeEditorInteractivePanelButtonsColor(), labelColor);
    // The field in the bottom half (portrait) or the right half (landscape); the units above or
    // to its left.
    auto& field = stepper_.Area().Parent()->Transform();
    field.SetAnchorMin(landscape ? engine::Vector2{0.5f, 0} : engine::Vector2{0, 0});
    field.SetAnchorMax(landscape ? engine::Vector2{1, 1} : engine::Vector2{1, 0.5f});
    field.SetOffsetMin({0, 0});
    field.SetOffsetMax({0, 0});
    auto& row = toggles_->Transform();
    row.SetAnchorMin(landscape ? engine::Vector2{0, 0} : engine::Vector2{0, 0.6f});
    row.SetAnchorMax(landscape ? engine::Vector2{0.5f, 1} : engine::Vector2{1, 1});
    row.SetOffsetMin({0, 0});
    row.SetOffsetMax({0, 0});
    const auto rowSize = row.GetRect();
    const auto count = static_cast<float>(units_.size());
    const engine::Vector2 tile = landscape ? engine::Vector2{rowSize.width, rowSize.height / count} : engine::Vector2{rowSize.width / count, rowSize.height};
    const engine::Vector2 iconSize{ThemeRules::Px(20), ThemeRules::Px(20)};
    const auto background = t.GetSizeEditorPanelColor();
    for (std::size_t i = 0; i < units_.size(); ++i) {
        auto* unit = units_[i];
        // Tiles spread evenly about the centre: four units get offsets of -1.5, -0.5, 0.5 and 1.5
        // tiles. Landscape flips the sign because y grows upwards, which puts the first unit at
        // the top.
        const float offset = static_cast<float>(i) - (count - 1) / 2;
        PanelViewParts::Place(unit->Owner(), {0.5f, 0.5f}, landscape ? engine::Vector2{0, -offset * tile.y} : engine::Vector2{offset * tile.x, 0}, tile);
        // Selected takes the colour of Enabled, so the caption doesn't change when its unit is
        // chosen. The captured t refers to the settings object, not to a local, so the stored
        // function may outlast this call.
        unit->LabelColor = [&t](State state) { return t.GetSizeEditorPanelTabsLabelColor(state == State::Selected ? State::Enabled : state); };
        unit->Layout(tile, iconSize,
                     {[labelColor](State) { return labelColor; }, [background](State) { return background; },
                      [](State) { return engine::Color{0, 0, 0, 0}; }});
        unit->_label->SetFontSize(t.GetSizeEditorPanelTabsFontSize());
        // The radio and its caption side by side, centred in the unit's share of the row.
        const float captionWidth = std::min(tile.x - iconSize.x - ThemeRules::Px(12), ThemeRules::Px(44));
        // Taking Px as leaving numbers unchanged, a tile 80 wide gives a caption of min(48, 44) =
        // 44 and a left edge of -35; the icon is then centred at -25 and the caption runs from -9
        // to 35.
        const float left = -(iconSize.x + ThemeRules::Px(6) + captionWidth) / 2;
        unit->_icon->Owner().Transform().SetAnchoredPosition({left + iconSize.x / 2, 0});
        auto& caption = unit->_label->Owner().Transform();
        caption.SetAnchorMin({0.5f, 0});
        caption.SetAnchorMax({0.5f, 1});
        caption.SetPivot({0, 0.5f});
        caption.SetAnchoredPosition({left + iconSize.x + ThemeRules::Px(6), 0});
        caption.SetSizeDelta({captionWidth, 0});
        unit->_label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    }
    const auto position = OrientationTools::GetPanelPosition();
    SetPosition(position.x, position.y);
}

void TimeSpanPanelView::EnablePanel()
{
    Wake();
    ShowPanel();
    // Applied on each opening so that the radios and the text match the unit kept from last time.
    SelectTimeType(timeType_);
    // Wake lays out only on its first run, so later openings need this to follow the current
    // orientation.
    UpdateLayout();
    // The callbacks are read at the moment of a press, so they may be set after the panel is
    // opened; a press with none set does nothing.
    stepper_.Subscribe([this] { if (onDecrement_) { onDecrement_(); } }, [this] { if (onIncrement_) { onIncrement_(); } }, false);
}

void TimeSpanPanelView::SelectTimeType(TimeType type)
{
    timeType_ = type;
    const auto name = std::string(MerrowinLab::EnumUtils::GetName(type).value_or(""));
    // None matches no radio, so all of them go back to Enabled and the text shows zero.
    for (auto* unit : units_) {
        unit->UpdateState(unit->Value == name ? State::Selected : State::Enabled);
    }
    SetTimeText();
}

std::int64_t TimeSpanPanelView::GetScaler() const
{
    const auto scaler = TimeTypeScaler(timeType_);
    if (scaler == 0) {
        MerrowinLab::Utils::AppLogger::PrintError("TimeType is None");
    }
    return scaler;
}

double TimeSpanPanelView::GetConvertedTimeAmount() const
{
    const auto scaler = GetScaler();
    // The test for 0 avoids a division by zero. For example, 90000 ms gives 1.5 in minutes and
    // 0.025 in hours.
    return scaler == 0 ? 0.0 : static_cast<double>(timeMilliseconds_) / static_cast<double>(scaler);
}

void TimeSpanPanelView::UpdatePanelTime(std::int64_t milliseconds)
{
    // Stored unchecked: any limit on the range is for the caller to apply.
    timeMilliseconds_ = milliseconds;
    SetTimeText();
}

// The text can lose detail that timeMilliseconds_ keeps: 100 ms is about 0.0000278 h, too small
// for four decimals.
void TimeSpanPanelView::SetTimeText() { valueField_->SetText(MerrowinLab::Utils::InvariantNumber::FormatUpToFourDecimals(GetConvertedTimeAmount())); }

std::string TimeSpanPanelView::ShownText() const { return valueField_->Text(); }

void TimeSpanPanelView::OnTextInputSubmit(const std::string& text)
{
    const auto number = MerrowinLab::Utils::InvariantNumber::ParseDouble(text);
    // Text that isn't a finite number is replaced by the current duration, and the subscriber
    // hears nothing.
    if (!number || !std::isfinite(*number)) {
        SetTimeText();
        return;
    }
    // Fractions of a millisecond are cut towards zero: 0.0019 s is 1.9 ms and becomes 1.
    const double milliseconds = std::trunc(*number * static_cast<double>(GetScaler()));
    // Compared while still a double, because casting a value beyond the integer's range is
    // undefined. The 32-bit limit lies near 596.5 hours: 596 h passes and 597 h is refused.
    if (milliseconds > static_cast<double>(std::numeric_limits<std::int32_t>::max()) ||
        milliseconds < static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        MerrowinLab::Utils::AppLogger::PrintError("TimeSpanPanelView.OnTextInputSubmit: the number is too large");
        SetTimeText();
        return;
    }
    // The number isn't stored here; the subscriber has to answer with UpdatePanelTime for the
    // panel to take it over.
    if (onInputFieldTextSet_) {
        onInputFieldTextSet_(static_cast<std::int64_t>(milliseconds));
    }
}

void TimeSpanPanelView::DisablePanel()
{
    stepper_.Clear();
    // Cleared so that a later press or submit can't reach a subscriber that may be gone.
    onIncrement_ = nullptr;
    onDecrement_ = nullptr;
    onInputFieldTextSet_ = nullptr;
    DynamicUiPanel::DisablePanel();
}

} // namespace PVA::GUI
