/*
 * Runs the text entry panel from building to closing. Build creates the parts once, Wake does the
 * one-time set-up, and EnablePanel fills the clipboard strip, shows the panel and lays it out
 * again. Submit, input and clear handlers live in subscriptions that DisablePanel ends, so an
 * owner has to subscribe again after each closing. UpdateLayout records the normal height in
 * cashedHeight_, and SetSize returns to that height when the soft keyboard goes away.
 */
#include "panels/keys/KeystrokePanelView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "foundation/app/OrientationTools.h"
#include "panels/framework/PanelViewParts.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/input/UiInputField.h"
#include "toolkit/theme/PanelsUiSettings.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

DynamicUiPanel& KeystrokePanelView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& view = PanelViewParts::NewPanel<KeystrokePanelView>(scene, parent, "KeystrokePanel");
    Dress(scene, view, true);
    return view;
}

// Shared with the derived panel, whose own Build passes its new view here. UpdateLayout
// dereferences stripArea_ and the entry's parts, so this has to run before Wake or EnablePanel.
void KeystrokePanelView::Dress(engine::Scene& scene, KeystrokePanelView& view, bool multiLine)
{
    view.entry_.Build(scene, view.Owner(), multiLine);
    view.stripArea_ = &PanelViewParts::Stretch(scene, "Clipboard", view.Owner());
    view.strip_.Build(scene, *view.stripArea_, "No texts in the clipboard");
}

void KeystrokePanelView::Wake()
{
    // Awake and EnablePanel both come here, in either order; the flag keeps the second call from
    // subscribing to the keyboard twice.
    if (isAwaked_) {
        return;
    }
    isAwaked_ = true;
    if (ShrinksWithKeyboard()) {
        // Unlike the other subscriptions, this one is not ended by DisablePanel. Wake does its
        // work only once, so nothing would set it up again on the next EnablePanel.
        keyboard_ = PanelOnKeyboardVisibilityChanged().Subscribe([this](float height, bool visible) { SetSize(height, visible); });
    }
    // A virtual call: for a derived panel its own UpdateLayout runs here, so whatever that reads
    // must be set before Wake.
    UpdateLayout();
    WakeBase();
}

void KeystrokePanelView::UpdateLayout()
{
    const auto& t = *PanelsUiSettings::Instance();
    auto& rect = Transform();
    rect.SetSizeDelta({rect.SizeDelta().x, t.GetKeystrokePanelHeight()});
    SetMaxWidth(9999);
    const float top = t.GetKeystrokePanelInputMarginTop();
    // The theme gives the strip's position as a y that is negative below the panel's top edge;
    // scrollTop is the same distance as a positive number. With a position of -200, a top margin
    // of 20 and a bottom margin of 10, the field gets 200 - 20 - 10 = 170.
    const float scrollTop = -t.GetKeystrokePanelScrollYPos();
    entry_.PlaceField(t.GetKeystrokePanelInputMarginLeft(), top, t.GetKeystrokePanelInputMarginRight(),
                      scrollTop - top - t.GetKeystrokePanelInputMarginBottom());
    PanelEntryParts::PlaceTopRight(entry_.ClearButton().Owner(), t.GetKeystrokePanelClearButtonPosition(), t.GetKeystrokePanelClearButtonSize());
    PanelEntryParts::PlaceTopRight(entry_.AcceptButton().Owner(), t.GetKeystrokePanelAcceptButtonPosition(), t.GetKeystrokePanelAcceptButtonSize());
    entry_.Colour(static_cast<float>(t.GetKeystrokePanelInputFontSize()), ThemeRules::Px(24));
    auto& strip = stripArea_->Transform();
    strip.SetAnchorMin({0, 1});
    strip.SetAnchorMax({1, 1});
    strip.SetPivot({0.5f, 1});
    // Offsets are measured from the top edge with y pointing up, so the lower edge is the more
    // negative one: a scrollTop of 200 and a height of 60 put the strip between -260 and -200.
    strip.SetOffsetMin({t.GetKeystrokePanelScrollMarginLeft(), -scrollTop - t.GetKeystrokePanelScrollHeight()});
    strip.SetOffsetMax({0, -scrollTop});
    const auto cell = t.GetKeystrokePanelItemSize();
    strip_.Strip().Layout(false, 1, {cell.width, cell.height}, t.GetKeystrokePanelItemSpacing(), false);
    strip_.SetLook(ClipboardTextPickerItemView::KeystrokeLook());
    _background->SetColor(t.GetKeystrokePanelColor());
    // Read after the size is set above, since this is the height SetSize restores when the
    // keyboard closes.
    cashedHeight_ = rect.GetRect().height;
    const auto position = OrientationTools::GetPanelPosition();
    SetPosition(position.x, position.y);
}

void KeystrokePanelView::SetSize(float, bool visible)
{
    auto& rect = Transform();
    if (visible) {
        // Remembered on each report of a visible keyboard and put back once it is hidden.
        cashedCaret_ = entry_.Field().CaretPosition();
        // The keyboard as it is now: the height the base passes is still 0 when the keyboard has
        // just come up, which would leave the panel under it.
        const float free = Owner().Parent() ? Owner().Parent()->Transform().GetRect().height : 0;
        // With a parent 2000 high and a keyboard of 800, 1200 is available. A panel 1000 high is
        // over the threshold of 600 and is set to 1200 / 1.55, about 774. The result depends on
        // the available height and not on the panel's current one, so a repeated report with the
        // same keyboard gives the same size.
        const float available = free - MeasureKeyboardHeight();
        if (rect.GetRect().height > available * ShrinkThreshold) {
            rect.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, available / ShrinkDivisor);
        }
        return;
    }
    rect.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, cashedHeight_);
    entry_.Field().SetCaretPosition(cashedCaret_);
}

void KeystrokePanelView::EnablePanel(std::function<void(const std::string&)> onValueSelected, ClipboardTexts clipboardText)
{
    // Makes sure the set-up is done even if the panel is enabled before its Awake; the later
    // UpdateLayout still runs on each opening.
    Wake();
    strip_.Enable(std::move(clipboardText), nullptr, std::move(onValueSelected));
    ShowPanel();
    UpdateLayout();
}

void KeystrokePanelView::SetInputText(const std::string& text) { entry_.Field().SetText(text); }

void KeystrokePanelView::SubscribeToSubmit(std::function<void()> action) { submit_ = entry_.AcceptButton().OnClick.Subscribe(std::move(action)); }

void KeystrokePanelView::SubscribeToInput(std::function<void(const std::string&)> callback)
{
    // The field reports the old and the new text; the callback gets only the new one.
    input_ = entry_.Field().OnValueChanged().Subscribe(
        [callback = std::move(callback)](const std::string&, const std::string& now) { callback(now); });
}

void KeystrokePanelView::SubscribeToClear(std::function<void()> action) { clear_ = entry_.ClearButton().OnClick.Subscribe(std::move(action)); }

void KeystrokePanelView::DisablePanel()
{
    // The base closes the panel first; the strip and the owner's handlers are released after it.
    DynamicUiPanel::DisablePanel();
    strip_.Disable();
    submit_.Dispose();
    input_.Dispose();
    clear_.Dispose();
}

} // namespace PVA::GUI
