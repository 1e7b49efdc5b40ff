/*
 * Adapts the keystroke panel to a single line naming something to open. The base's layout runs
 * first and is then partly overwritten, and the accept button gets its own handler, which decides
 * at the moment of the press between submitting and reporting a blocked press. EnablePanel stores
 * the kind and the callbacks, and DisablePanel drops the callbacks again, so both belong to one
 * opening of the panel.
 */
#include "panels/keys/OpenOnWindowsPanelView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "panels/framework/PanelViewParts.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/input/UiInputField.h"
#include "toolkit/theme/PanelsUiSettings.h"

#include <algorithm>
#include <cctype>

namespace PVA::GUI {

DynamicUiPanel& OpenOnWindowsPanelView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& view = PanelViewParts::NewPanel<OpenOnWindowsPanelView>(scene, parent, "OpenOnPcPanel");
    Dress(scene, view, false);
    return view;
}

void OpenOnWindowsPanelView::UpdateLayout()
{
    // The base places all the parts; the lines below replace only what differs, so they have to
    // come after it. Its maximum width of 9999, for one, gives way to the theme's limit.
    KeystrokePanelView::UpdateLayout();
    const auto& t = *PanelsUiSettings::Instance();
    auto& rect = Transform();
    rect.SetSizeDelta({rect.SizeDelta().x, t.GetOpenOnPcPanelHeight()});
    SetMaxWidth(t.GetPanelMaxWidth(AttributeEditorPanelType::ClipboardText));
    entry_.PlaceField(t.GetKeystrokePanelInputMarginLeft(), t.GetKeystrokePanelInputMarginTop(), t.GetKeystrokePanelInputMarginRight(),
                      t.GetOpenOnPcPanelInputHeight());
    PanelEntryParts::PlaceTopRight(entry_.AcceptButton().Owner(), t.GetOpenOnPcPanelAcceptButtonPosition(), t.GetKeystrokePanelAcceptButtonSize());
    strip_.SetLook(ClipboardTextPickerItemView::OpenOnPcLook());
    // The base stored its own panel height here; it is taken again because the height has changed
    // since.
    cashedHeight_ = rect.GetRect().height;
}

void OpenOnWindowsPanelView::EnablePanel(PcPluginHooks kind, std::function<void(const std::string&)> onValueSelected,
                                         std::function<bool(const std::string&)> clipboardValueFilter, ClipboardTexts clipboardText,
                                         std::function<void()> onBlockedPress)
{
    // Set before SetPlaceholderText below, which picks its text by this kind.
    hookType_ = kind;
    onBlockedPress_ = std::move(onBlockedPress);
    Wake();
    // The filter sees the text lower-cased, as the checks of typed texts do.
    auto filter = [check = std::move(clipboardValueFilter)](const std::string& text) {
        // Only this copy is lowered for the check, so "Notes.TXT" is tested as "notes.txt" while
        // the text passed in stays as it is. Without a check the filter returns false for every
        // text.
        std::string lower = text;
        // The character is taken as unsigned because std::tolower is undefined for negative
        // values, which bytes above 127 can be where char is signed.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return check && check(lower);
    };
    strip_.Enable(std::move(clipboardText), std::move(filter), std::move(onValueSelected));
    ShowPanel();
    UpdateLayout();
    SetPlaceholderText();
    // The state and both callbacks are read when the button is pressed, not now. SubscribeToSubmit
    // may therefore come before or after this call, and a later change of the accept state needs
    // no new subscription. Enabled and Active both submit.
    accept_ = entry_.AcceptButton().OnClick.Subscribe([this] {
        if (entry_.AcceptState() == InteractableComponentStateType::Disabled) {
            if (onBlockedPress_) {
                onBlockedPress_();
            }
        } else if (onSubmit_) {
            onSubmit_();
        }
    });
}

void OpenOnWindowsPanelView::SetPlaceholderText()
{
    if (auto* placeholder = entry_.Field().PlaceholderLabel()) {
        placeholder->SetText(PanelsUiSettings::Instance()->GetKeystrokePanelOpenOnPcPlaceholderText(hookType_));
    }
}

void OpenOnWindowsPanelView::DisablePanel()
{
    // Ends the press handler before the callbacks it uses are cleared. The submit action goes too,
    // so it must be given again for the next opening.
    accept_.Dispose();
    onSubmit_ = nullptr;
    onBlockedPress_ = nullptr;
    KeystrokePanelView::DisablePanel();
}

} // namespace PVA::GUI
