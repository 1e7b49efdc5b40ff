/*
 * Shows a band with the colour codes from the clipboard and a button that closes it. EnablePanel
 * connects the button, shows the panel, lays it out and then starts the strip; DisablePanel undoes
 * this. The owner passes in the distance from the top and can change it later through UpdatePanel.
 */
#include "panels/colors/ClipboardColorTextPickerView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "panels/framework/PanelViewParts.h"
#include "toolkit/gui/Button.h"
#include "toolkit/theme/PanelsUiSettings.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

ClipboardColorTextPickerView& ClipboardColorTextPickerView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& view = PanelViewParts::NewPanel<ClipboardColorTextPickerView>(scene, parent, "ClipboardColorTextPicker");
    view.strip_.Build(scene, view.Owner(), "No colour codes in the clipboard");
    auto& close = PanelViewParts::Box(scene, "Close", view.Owner());
    engine::Image* background = nullptr;
    engine::SvgImage* icon = nullptr;
    view.closeButton_ = &PanelViewParts::IconButton(scene, close, background, icon);
    background->SetColor({0, 0, 0, 0});
    PanelViewParts::SetSprite(*icon, {"navigation_close"});
    icon->SetColor(ThemeRules::GlobalIconColor(InteractableComponentStateType::Enabled));
    return view;
}

float ClipboardColorTextPickerView::BandHeight()
{
    const auto& t = *PanelsUiSettings::Instance();
    const auto margin = t.GetClipboardTextPanelScrollMargin();
    // Margins of 8 above and below a row of 32 give 48. UpdateLayout uses the same sum, so an
    // owner that reserves this height matches the band exactly.
    return margin.top + t.GetClipboardTextItemSize().height + margin.bottom;
}

void ClipboardColorTextPickerView::UpdateLayout(float top)
{
    const auto& t = *PanelsUiSettings::Instance();
    // A band under the header: stretched over the whole body it hid the box and the sliders
    // behind a row of codes and an empty field.
    Transform().SetAnchorMin({0, 1});
    Transform().SetAnchorMax({1, 1});
    Transform().SetPivot({0.5f, 1});
    // Both offsets count down from the parent's top edge: with a top of 56 and a band of 48 they
    // are -104 and -56.
    Transform().SetOffsetMin({0, -top - BandHeight()});
    Transform().SetOffsetMax({0, -top});
    const float button = ThemeRules::Px(48);
    auto margin = t.GetClipboardTextPanelScrollMargin();
    // Widens the right margin by the button's width, so the codes end before the close button. The
    // margin is a local copy; the theme's own value, used by BandHeight, is unchanged.
    margin.right += button;
    strip_.Strip().Inset(margin);
    const auto cell = t.GetClipboardTextItemSize();
    strip_.Strip().Layout(false, 1, {cell.width, cell.height}, t.GetClipboardTextItemSpacing(), false);
    strip_.SetLook(ClipboardTextPickerItemView::ClipboardTextLook());
    PanelViewParts::Place(closeButton_->Owner(), {1, 0.5f}, {-button / 2 - ThemeRules::Px(4), 0}, {button, button});
    closeButton_->Owner().Find("Icon")->Transform().SetSizeDelta({ThemeRules::Px(24), ThemeRules::Px(24)});
    _background->SetColor(t.GetClipboardTextPanelColor());
}

void ClipboardColorTextPickerView::EnablePanel(std::function<void(const std::string&)> onValueSelected, ClipboardTexts clipboardText, float top,
                                               std::function<void()> onClosed)
{
    onClosed_ = std::move(onClosed);
    close_ = closeButton_->OnClick.Subscribe([this] {
        // The panel is closed before the owner is told, so the owner can lay itself out anew with
        // the band already gone.
        DisablePanel();
        if (onClosed_) {
            onClosed_();
        }
    });
    // Shown first: its first showing places the panel by its default position, which a placed
    // band must not keep.
    ShowPanel();
    UpdateLayout(top);
    // The empty check has to come first, since front() is undefined on an empty string. "#FF8800"
    // is kept and "FF8800" is not.
    strip_.Enable(std::move(clipboardText), [](const std::string& text) { return !text.empty() && text.front() == '#'; },
                  std::move(onValueSelected));
}

// Also called directly by an owner, in which case onClosed_ does not run; only the close button
// reports.
void ClipboardColorTextPickerView::DisablePanel()
{
    close_.Dispose();
    DynamicUiPanel::DisablePanel();
    strip_.Disable();
}

} // namespace PVA::GUI
