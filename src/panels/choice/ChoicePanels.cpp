#include "panels/choice/ChoicePanels.h"

#include "engine/scene/Image.h"
#include "foundation/utils/EnumUtils.h"
#include "model/enums/TextWrapOption.h"
#include "toolkit/theme/PanelsUiSettings.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {
namespace {

using State = InteractableComponentStateType;
using Look = ChoicePanelView::Look;

const PanelsUiSettings& Theme() { return *PanelsUiSettings::Instance(); }

// A radio panel: a radio circle and its caption per tile, over the panel's background.
template <class Getter>
Look RadioLook(float height, float maxWidth, engine::Color background, engine::RectOffset margin, Core::Models::GSize tile, std::int32_t font,
               Getter labelColor)
{
    Look look;
    look.Height = height;
    look.MaxWidth = maxWidth;
    look.Background = background;
    look.Margin = margin;
    look.TileSize = {tile.width, tile.height};
    look.IconSize = {ThemeRules::Px(24), ThemeRules::Px(24)};
    look.Spacing = ThemeRules::Px(8);
    look.FontSize = font;
    look.TileColors = {[labelColor](State state) { return labelColor(state); }, [background](State) { return background; },
                       [](State) { return engine::Color{0, 0, 0, 0}; }};
    look.LabelColor = labelColor;
    look.Radio = true;
    look.ReportLitTap = false;
    return look;
}

// The sign panel is drawn with the anchor panel's theme.
Look AnchorLook()
{
    const auto& t = Theme();
    return RadioLook(t.GetAnchorEditorPanelHeight(), t.GetPanelMaxWidth(AttributeEditorPanelType::AnchorEditor), t.GetAnchorEditorPanelColor(),
                     t.GetAnchorEditorPanelContentMargin(), t.GetAnchorEditorPanelRadioGroupSize(), t.GetAnchorEditorPanelRadioLabelFontSize(),
                     [&t](State state) { return t.GetAnchorEditorPanelRadioLabelColor(state); });
}

} // namespace

DynamicUiPanel& AnchorPanelView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    return ChoicePanelView::Build<AnchorPanelView>(scene, parent, "AnchorPanel",
                                                   {{"Left", "Left", {}}, {"Right", "Right", {}}, {"Top", "Top", {}}, {"Bottom", "Bottom", {}}});
}

ChoicePanelView::Look AnchorPanelView::GetLook() const { return AnchorLook(); }

DynamicUiPanel& SignPanelView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    return ChoicePanelView::Build<SignPanelView>(scene, parent, "SignPanel", {{"-1", "Minus", {}}, {"1", "Plus", {}}});
}

ChoicePanelView::Look SignPanelView::GetLook() const { return AnchorLook(); }

DynamicUiPanel& SelectedPanelView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    return ChoicePanelView::Build<SelectedPanelView>(scene, parent, "SelectedPanel", {{"True", "Checked", {}}, {"False", "Unchecked", {}}});
}

ChoicePanelView::Look SelectedPanelView::GetLook() const
{
    const auto& t = Theme();
    return RadioLook(t.GetSelectedEditorPanelHeight(), t.GetPanelMaxWidth(AttributeEditorPanelType::SelectedEditor),
                     t.GetSelectedEditorPanelColor(), t.GetSelectedEditorPanelContentMargin(), t.GetSelectedEditorPanelRadioGroupSize(),
                     t.GetSelectedEditorPanelRadioLabelFontSize(), [&t](State state) { return t.GetSelectedEditorPanelRadioLabelColor(state); });
}

DynamicUiPanel& EnabledPanelView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    return ChoicePanelView::Build<EnabledPanelView>(scene, parent, "EnabledPanel",
                                                    {{"True", "On", {"action_visibility"}}, {"False", "Off", {"action_visibility_off"}}});
}

ChoicePanelView::Look EnabledPanelView::GetLook() const
{
    const auto& t = Theme();
    Look look;
    look.Height = t.GetEnabledEditorPanelHeight();
    look.MaxWidth = t.GetPanelMaxWidth(AttributeEditorPanelType::EnabledEditor);
    look.Background = t.GetEnabledEditorPanelColor();
    look.Margin = t.GetEnabledEditorPanelContentMargin();
    look.TileSize = {t.GetEnabledEditorPanelTabWidth(), look.Height - look.Margin.top - look.Margin.bottom};
    look.IconSize = {t.GetEnabledEditorTabIconSize(), t.GetEnabledEditorTabIconSize()};
    look.Spacing = t.GetEnabledEditorPanelDisabledTabXPos() - t.GetEnabledEditorPanelTabWidth();
    look.FontSize = t.GetEnabledEditorPanelTabLabelFontSize();
    const auto background = look.Background;
    // The lit tab's icon takes the Selected colour; the captions keep the Enabled one.
    look.TileColors = {[&t](State state) { return t.GetEnabledEditorPanelTabLabelColor(state); },
                       [background](State) { return background; }, [](State) { return engine::Color{0, 0, 0, 0}; }};
    look.LabelColor = [&t](State) { return t.GetEnabledEditorPanelTabLabelColor(State::Enabled); };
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
    Look look;
    look.Height = t.GetOrientationEditorPanelHeight();
    look.MaxWidth = t.GetPanelMaxWidth(AttributeEditorPanelType::CloneableEditor);
    look.Background = t.GetOrientationEditorPanelColor();
    look.Margin = t.GetOrientationEditorPanelContentMargin();
    look.TileSize = {t.GetOrientationEditorPanelTabWidth(Core::Models::Orientation::Horizontal), look.Height - look.Margin.top - look.Margin.bottom};
    look.IconSize = {t.GetOrientationEditorTabIconSize(), t.GetOrientationEditorTabIconSize()};
    look.Spacing = ThemeRules::Px(8);
    look.FontSize = t.GetOrientationEditorPanelTabLabelFontSize();
    const auto background = look.Background;
    look.TileColors = {[&t](State state) { return t.GetOrientationEditorPanelTabLabelColor(state); },
                       [background](State) { return background; }, [](State) { return engine::Color{0, 0, 0, 0}; }};
    look.LabelColor = [&t](State) { return t.GetOrientationEditorPanelTabLabelColor(State::Enabled); };
    return look;
}

DynamicUiPanel& WrappingEditorPanelView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    using Core::Models::TextWrapOption;
    std::vector<Option> options;
    for (const auto option : {TextWrapOption::Truncate, TextWrapOption::Overflow, TextWrapOption::Mask, TextWrapOption::Wrap, TextWrapOption::Scroll}) {
        const auto name = std::string(MerrowinLab::EnumUtils::GetName(option).value_or(""));
        options.push_back({name, "", Theme().GetWrapEditorPanelGroupItemIcon(option)});
    }
    return ChoicePanelView::Build<WrappingEditorPanelView>(scene, parent, "WrappingEditorPanel", options);
}

ChoicePanelView::Look WrappingEditorPanelView::GetLook() const
{
    const auto& t = Theme();
    Look look;
    look.Height = t.GetWrappingEditorPanelHeight();
    look.MaxWidth = t.GetPanelMaxWidth(AttributeEditorPanelType::TextWrapping);
    look.Background = t.GetWrapEditorPanelColor();
    look.Margin = t.GetWrapEditorPanelContentMargin();
    look.TileSize = {t.GetWrapEditorTabSize().width, t.GetWrapEditorTabSize().height};
    look.IconSize = {t.GetWrapEditorTabIconSize().width, t.GetWrapEditorTabIconSize().height};
    look.Spacing = t.GetWrapEditorPanelGroupItemSpacing();
    look.TileColors = {[&t](State) { return t.GetWrapEditorPanelGroupItemIconColor(State::Enabled); },
                       [&t](State state) { return t.GetWrapEditorPanelGroupItemIconBackgroundColor(state); },
                       [&t](State state) { return t.GetWrapEditorPanelGroupItemIconSelectedBackgroundColor(state); }};
    return look;
}

} // namespace PVA::GUI
