/*
 * Builds and lays out the row where a plugin is chosen: a tappable field with a label, then an
 * info button and a folder button towards the right edge. Build makes the objects with provisional
 * sizes, and Layout gives them their sizes, icons and colours from the theme, so Layout has to
 * follow it. The field and the folder button share one state, while the info button has its own.
 * Both states are stored so that Layout can apply them again.
 */
#include "panels/plugins/PluginSelectorChoosePluginFieldView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "panels/framework/PanelViewParts.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/PluginSelectorUiSettings.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

using State = InteractableComponentStateType;

PluginSelectorChoosePluginFieldView& PluginSelectorChoosePluginFieldView::Build(engine::Scene& scene, engine::SceneObject& parent, const char* name)
{
    auto& row = GuiRect::Create(scene, name, parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 10});
    auto& view = row.AddComponent<PluginSelectorChoosePluginFieldView>();
    auto& field = PanelViewParts::Stretch(scene, "Field", row);
    view.field_ = &PanelViewParts::Fill(field, {0, 0, 0, 1});
    view.fieldButton_ = &field.AddComponent<Button>();
    auto& label = PanelViewParts::Stretch(scene, "Label", field);
    view.label_ = &PanelViewParts::Label(label, "", engine::TextAnchor::MiddleLeft);
    // A long text continues on the next line instead of running under the buttons.
    view.label_->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    auto& info = GuiRect::Create(scene, "Info", row, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {10, 10});
    // The call also fills in the icon pointer passed as its last argument, which Layout and
    // SetState rely on.
    view.infoButton_ = &PanelViewParts::BareIconButton(scene, info, view.infoIcon_);
    auto& folder = GuiRect::Create(scene, "Folder", row, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {10, 10});
    view.folderButton_ = &PanelViewParts::BareIconButton(scene, folder, view.folderIcon_);
    return view;
}

void PluginSelectorChoosePluginFieldView::Layout(float height, float y)
{
    const auto* settings = PluginSelectorUiSettings::Instance();
    // Without a theme the row keeps the sizes and colours from Build.
    if (!settings) {
        return;
    }
    PanelViewParts::PlaceTopRow(Owner(), height, y);
    const float button = settings->GetChooseIconButtonSize();
    field_->SetColor(settings->GetSelectorFieldColor());
    PanelViewParts::RoundField(*field_, settings->GetCornerRadiusMultiplier());
    // The field stops short of the two buttons. With a right margin of 16 and buttons of 48 the
    // offset is -16 - 2 * 48 = -112, so a row 400 wide leaves the field 288.
    field_->Owner().Transform().SetOffsetMax({-settings->GetSelectorFieldMarginRight() - 2 * button, 0});
    auto& info = infoButton_->Owner().Transform();
    info.SetSizeDelta({button, button});
    // Each button's margin runs from the row's right edge to the button's own right edge, so the
    // two margins must differ by at least the button size or the buttons overlap. With a size of
    // 48, margins of 0 and 48 put them side by side.
    info.SetAnchoredPosition({-settings->GetChooseInfoButtonMarginRight(), 0});
    auto& folder = folderButton_->Owner().Transform();
    folder.SetSizeDelta({button, button});
    folder.SetAnchoredPosition({-settings->GetChooseFolderButtonMarginRight(), 0});
    // The icons fill half of their button, as Material's 24 dp icons sit in 48 dp buttons.
    for (auto* icon : {infoIcon_, folderIcon_}) {
        icon->Owner().Transform().SetSizeDelta({button / 2, button / 2});
    }
    PanelViewParts::SetSprite(*infoIcon_, settings->GetChooseInfoIcon());
    PanelViewParts::SetSprite(*folderIcon_, settings->GetChooseFolderIcon());
    auto& label = label_->Owner().Transform();
    label.SetOffsetMin({settings->GetChooseLabelMarginLeft(), settings->GetChooseLabelMarginBottom()});
    // Upper offsets are negative to move the right and top edges inwards, within the field rather
    // than the row.
    label.SetOffsetMax({-settings->GetChooseLabelMarginRight(), -settings->GetChooseLabelMarginTop()});
    label_->SetFontSize(settings->GetChooseLabelFontSize());
    // The label takes the enabled colour whatever the field's state, as SetFieldState recolours
    // just the folder icon.
    label_->SetColor(settings->GetChooseLabelFontColor(State::Enabled));
    // Applied again because a state set while there was no theme changed the buttons but could not
    // colour the icons.
    SetFieldState(fieldState_);
    SetState(infoState_);
}

void PluginSelectorChoosePluginFieldView::SetFieldState(State state)
{
    fieldState_ = state;
    // The field and the folder button are enabled and disabled together, with or without a theme;
    // only the colour needs the settings.
    fieldButton_->Interactable = state != State::Disabled;
    folderButton_->Interactable = state != State::Disabled;
    if (const auto* settings = PluginSelectorUiSettings::Instance()) {
        folderIcon_->SetColor(settings->GetChooseIconButtonColor(state));
    }
}

void PluginSelectorChoosePluginFieldView::SetState(State state)
{
    // This state belongs to the info button alone, so the description can stay within reach while
    // the field is disabled, and the other way round.
    infoState_ = state;
    infoButton_->Interactable = state != State::Disabled;
    if (const auto* settings = PluginSelectorUiSettings::Instance()) {
        infoIcon_->SetColor(settings->GetChooseIconButtonColor(state));
    }
}

// Each of the three clicks has its own subscription member, so a new callback replaces the earlier
// one for that button and leaves the other two alone.
void PluginSelectorChoosePluginFieldView::SubscribeToInfoClick(Callback callback) { info_ = infoButton_->OnClick.Subscribe(std::move(callback)); }

void PluginSelectorChoosePluginFieldView::SubscribeToFolderClick(Callback callback) { folder_ = folderButton_->OnClick.Subscribe(std::move(callback)); }

void PluginSelectorChoosePluginFieldView::SubscribeToSelectorFieldClick(Callback callback)
{
    fieldClick_ = fieldButton_->OnClick.Subscribe(std::move(callback));
}

void PluginSelectorChoosePluginFieldView::SetLabelText(const std::string& text) { label_->SetText(text); }

const std::string& PluginSelectorChoosePluginFieldView::LabelText() const { return label_->GetText(); }

} // namespace PVA::GUI
