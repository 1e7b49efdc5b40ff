/*
 * Supplies the option lists and theme looks of six small choice panels. Each Build hands its
 * values, captions and icons to the shared ChoicePanelView::Build, and each GetLook copies sizes,
 * fonts and colour functions from the theme into a Look. Anchor, sign and selected go through
 * RadioLook, enabled and orientation through TabLook, and wrapping fills its own. The option
 * values are the strings a tap reports and SetValue matches, so they have to agree with what the
 * editor states read and write; captions are only for display.
 */
#include "panels/choice/ChoicePanels.h"

#include "engine/scene/Image.h"
#include "foundation/utils/EnumUtils.h"
#include "model/enums/TextWrapOption.h"
#include "shell/hints/ListableHintTrigger.h"
#include "toolkit/theme/PanelsUiSettings.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {
namespace {

using State = InteractableComponentStateType;
using Look = ChoicePanelView::Look;

// The settings instance has to exist before a look is asked for or the wrapping panel is built, as
// the pointer is dereferenced directly.
const PanelsUiSettings& Theme() { return *PanelsUiSettings::Instance(); }

// A radio panel: a radio circle and its caption per tile, over the panel's background.
template <class Getter>
Look RadioLook(float height, float maxWidth, engine::Color background, engine::RectOffset margin, Core::Models::GSize tile, std::int32_t font,
               Getter labelColor, ThemeFont face, float letterSpacing, float labelMargin)
{
    // CaptionWidth stays at its default of -1, so the caption sits beside the circle, LabelGap
    // after it, and runs to the tile's end.
    Look look;
    look.Height = height;
    look.MaxWidth = maxWidth;
    look.Background = background;
    look.Margin = margin;
    look.TileSize = {tile.width, tile.height};
    look.IconSize = {ThemeRules::Px(24), ThemeRules::Px(24)};
    look.Spacing = ThemeRules::Px(8);
    look.FontSize = font;
    look.Font = std::move(face);
    look.LetterSpacing = letterSpacing;
    look.LabelGap = labelMargin;
    // In order: icon, tile background, selected background. The circle takes the caption's colour
    // for the state, the tile blends into the panel, and the selected fill is fully transparent,
    // so only the circle and the text colour can tell the lit tile from the others.
    look.TileColors = {[labelColor](State state) { return labelColor(state); }, [background](State) { return background; },
                       [](State) { return engine::Color{0, 0, 0, 0}; }};
    look.LabelColor = labelColor;
    look.Radio = true;
    // A tap on the radio already lit is not reported, so it causes no second write of the same
    // value.
    look.ReportLitTap = false;
    return look;
}

// The sign panel is drawn with the anchor panel's theme.
Look AnchorLook()
{
    // The colour lambda outlives this function. Its capture refers to the settings object itself,
    // not to a local copy, so that object has to live as long as any look made from it.
    const auto& t = Theme();
    return RadioLook(t.GetAnchorEditorPanelHeight(), t.GetPanelMaxWidth(AttributeEditorPanelType::AnchorEditor), t.GetAnchorEditorPanelColor(),
                     t.GetAnchorEditorPanelContentMargin(), t.GetAnchorEditorPanelRadioGroupSize(), t.GetAnchorEditorPanelRadioLabelFontSize(),
                     [&t](State state) { return t.GetAnchorEditorPanelRadioLabelColor(state); }, t.GetAnchorEditorPanelRadioLabelFont(),
                     t.GetAnchorEditorPanelRadioLabelLetterSpacing(), t.GetAnchorEditorPanelRadioLabelMargin());
}

// A two-tab panel: an icon and a caption per tab over the panel's background; the lit tab's icon
// takes the Selected colour, the captions keep the Enabled one.
template <class Getter>
Look TabLook(float height, float maxWidth, engine::Color background, engine::RectOffset margin, float tabWidth, float iconSize, std::int32_t font,
             Getter tabColor, ThemeFont face, float letterSpacing)
{
    Look look;
    look.Height = height;
    look.MaxWidth = maxWidth;
    look.Background = background;
    look.Margin = margin;
    // Tabs fill the panel's height between the margins: a height of 56 with 8 above and 8 below
    // gives tabs 40 high.
    look.TileSize = {tabWidth, height - margin.top - margin.bottom};
    look.IconSize = {iconSize, iconSize};
    look.Spacing = ThemeRules::Px(8);
    look.FontSize = font;
    look.Font = std::move(face);
    look.LetterSpacing = letterSpacing;
    // Tile and panel share one background and the selected fill is transparent, so the icon's
    // colour alone marks the lit tab.
    look.TileColors = {tabColor, [background](State) { return background; }, [](State) { return engine::Color{0, 0, 0, 0}; }};
    look.LabelColor = [tabColor](State) { return tabColor(State::Enabled); };
    // ReportLitTap keeps its default of true, so unlike the radios, a tap on the lit tab reports
    // its value again.
    return look;
}

} // namespace

// The values are written to the attribute as they stand, so changing one changes the stored data,
// while a caption can change freely. No icons are given because a radio tile shows its circle.
DynamicUiPanel& AnchorPanelView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    return ChoicePanelView::Build<AnchorPanelView>(scene, parent, "AnchorPanel",
                                                   {{"Left", "Left", {}}, {"Right", "Right", {}}, {"Top", "Top", {}}, {"Bottom", "Bottom", {}}});
}

ChoicePanelView::Look AnchorPanelView::GetLook() const { return AnchorLook(); }

DynamicUiPanel& SignPanelView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    // The state parses these values with std::stoi, so they must stay numerals: "-1" is written as
    // the integer -1. The tile lights when the stored number's text equals its value.
    return ChoicePanelView::Build<SignPanelView>(scene, parent, "SignPanel", {{"-1", "Minus", {}}, {"1", "Plus", {}}});
}

ChoicePanelView::Look SignPanelView::GetLook() const { return AnchorLook(); }

DynamicUiPanel& SelectedPanelView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    // The state takes exactly "True" as true and anything else as false. The same two strings
    // address the tiles when the attribute's value texts replace these captions, which stay when
    // there are no such texts.
    return ChoicePanelView::Build<SelectedPanelView>(scene, parent, "SelectedPanel", {{"True", "Checked", {}}, {"False", "Unchecked", {}}});
}

ChoicePanelView::Look SelectedPanelView::GetLook() const
{
    const auto& t = Theme();
    return RadioLook(t.GetSelectedEditorPanelHeight(), t.GetPanelMaxWidth(AttributeEditorPanelType::SelectedEditor),
                     t.GetSelectedEditorPanelColor(), t.GetSelectedEditorPanelContentMargin(), t.GetSelectedEditorPanelRadioGroupSize(),
                     t.GetSelectedEditorPanelRadioLabelFontSize(), [&t](State state) { return t.GetSelectedEditorPanelRadioLabelColor(state); },
                     t.GetSelectedEditorPanelRadioLabelFont(), t.GetSelectedEditorPanelRadioLabelLetterSpacing(),
                     t.GetSelectedEditorPanelRadioLabelMargin());
}

DynamicUiPanel& EnabledPanelView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    // These captions and icons show until the value texts of the attribute replace them, both tabs
    // together.
    return ChoicePanelView::Build<EnabledPanelView>(scene, parent, "EnabledPanel",
                                                    {{"True", "On", {"action_visibility"}}, {"False", "Off", {"action_visibility_off"}}});
}

// The key lives in the info icon's trigger alone; the panel keeps no copy that could get out of
// step with it.
const std::string& EnabledPanelView::HintKey() const { return InfoTrigger().HintKey; }

void EnabledPanelView::SetHintTriggerKey(std::string key) { InfoTrigger().HintKey = std::move(key); }

ChoicePanelView::Look EnabledPanelView::GetLook() const
{
    const auto& t = Theme();
    auto look = TabLook(t.GetEnabledEditorPanelHeight(), t.GetPanelMaxWidth(AttributeEditorPanelType::EnabledEditor), t.GetEnabledEditorPanelColor(),
                        t.GetEnabledEditorPanelContentMargin(), t.GetEnabledEditorPanelTabWidth(), t.GetEnabledEditorTabIconSize(),
                        t.GetEnabledEditorPanelTabLabelFontSize(), [&t](State state) { return t.GetEnabledEditorPanelTabLabelColor(state); },
                        t.GetEnabledEditorPanelTabLabelFont(), t.GetEnabledEditorPanelTabLetterSpacing());
    // The theme gives the second tab's start, not a gap, so the gap is that start less the first
    // tab's width: a start of 168 and a width of 160 leave 8. This replaces the spacing set by
    // TabLook.
    look.Spacing = t.GetEnabledEditorPanelDisabledTabXPos() - t.GetEnabledEditorPanelTabWidth();
    look.CaptionX = t.GetEnabledEditorTabLabelXPos();
    // A width that is not negative places the caption at CaptionX instead of just beside the icon.
    look.CaptionWidth = t.GetEnabledEditorTabLabelWidth();
    look.InfoSize = t.GetEnabledEditorInfoButtonSize();
    // In landscape the tabs show their icons alone.
    look.CaptionsInLandscape = false;
    return look;
}

DynamicUiPanel& OrientationPanelView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    return ChoicePanelView::Build<OrientationPanelView>(
        scene, parent, "OrientationPanel", {{"Horizontal", "Horizontal", {"action_swap_horiz"}}, {"Vertical", "Vertical", {"action_swap_vert"}}});
}

ChoicePanelView::Look OrientationPanelView::GetLook() const
{
    const auto& t = Theme();
    using Core::Models::Orientation;
    // The horizontal width passed here only fills TileSize; TileWidths below then gives each of
    // the two tabs its own.
    auto look = TabLook(t.GetOrientationEditorPanelHeight(), t.GetPanelMaxWidth(AttributeEditorPanelType::CloneableEditor),
                        t.GetOrientationEditorPanelColor(), t.GetOrientationEditorPanelContentMargin(),
                        t.GetOrientationEditorPanelTabWidth(Orientation::Horizontal), t.GetOrientationEditorTabIconSize(),
                        t.GetOrientationEditorPanelTabLabelFontSize(), [&t](State state) { return t.GetOrientationEditorPanelTabLabelColor(state); },
                        t.GetOrientationEditorPanelTabLabelFont(), t.GetOrientationEditorPanelTabLetterSpacing());
    // The tabs in the order Build makes them: horizontal, then vertical.
    look.TileWidths = {t.GetOrientationEditorPanelTabWidth(Orientation::Horizontal), t.GetOrientationEditorPanelTabWidth(Orientation::Vertical)};
    return look;
}

DynamicUiPanel& WrappingEditorPanelView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    using Core::Models::TextWrapOption;
    std::vector<Option> options;
    // The list's order is the order of the tiles.
    for (const auto option : {TextWrapOption::Truncate, TextWrapOption::Overflow, TextWrapOption::Mask, TextWrapOption::Wrap, TextWrapOption::Scroll}) {
        const auto name = std::string(MerrowinLab::EnumUtils::GetName(option).value_or(""));
        // The enum's name is the value, the same text the wrapping state checks when it reads the
        // attribute. With an empty caption the tile shows its icon only, which is fetched from the
        // theme now, at build time.
        options.push_back({name, "", Theme().GetWrapEditorPanelGroupItemIcon(option)});
    }
    return ChoicePanelView::Build<WrappingEditorPanelView>(scene, parent, "WrappingEditorPanel", options);
}

ChoicePanelView::Look WrappingEditorPanelView::GetLook() const
{
    const auto& t = Theme();
    // No font, label colour or caption placement is set, since Build gives these tiles empty
    // captions.
    Look look;
    look.Height = t.GetWrappingEditorPanelHeight();
    look.MaxWidth = t.GetPanelMaxWidth(AttributeEditorPanelType::TextWrapping);
    look.Background = t.GetWrapEditorPanelColor();
    look.Margin = t.GetWrapEditorPanelContentMargin();
    look.TileSize = {t.GetWrapEditorTabSize().width, t.GetWrapEditorTabSize().height};
    look.IconSize = {t.GetWrapEditorTabIconSize().width, t.GetWrapEditorTabIconSize().height};
    look.Spacing = t.GetWrapEditorPanelGroupItemSpacing();
    // Here the backgrounds follow the state too, so a lit tile can stand out by its fill and not
    // just by its icon, as it does on the tabs.
    look.TileColors = {[&t](State state) { return t.GetWrapEditorPanelGroupItemIconColor(state); },
                       [&t](State state) { return t.GetWrapEditorPanelGroupItemIconBackgroundColor(state); },
                       [&t](State state) { return t.GetWrapEditorPanelGroupItemIconSelectedBackgroundColor(state); }};
    return look;
}

} // namespace PVA::GUI
