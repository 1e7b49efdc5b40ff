#include "panels/keys/HotkeyPanelView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "foundation/app/OrientationTools.h"
#include "foundation/logging/AppLogger.h"
#include "panels/framework/PanelItemGroup.h"
#include "panels/framework/PanelViewParts.h"
#include "panels/keys/HotkeyPanelItemView.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/input/UiInputField.h"
#include "toolkit/theme/PanelsUiSettings.h"
#include "toolkit/theme/ThemeRules.h"

#include <algorithm>

namespace PVA::GUI {
namespace {

// The parts of a line "A+B+C", as many as its "+" that separate names plus one.
std::size_t Parts(const std::string& text)
{
    std::size_t parts = text.empty() ? 0 : 1;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '+' && text[i + 1] != '+') {
            ++parts;
        }
    }
    return parts;
}

} // namespace

const std::vector<std::string>& HotkeyPanelView::KeyButtons()
{
    static const std::vector<std::string> keys = {"Ctrl", "Shift", "Alt", "LWin", "Esc", "Tab", "Enter", "Backspace", "Del", "Ins",
                                                  "Home", "End", "PgUp", "PgDown", "Up", "Down", "Left", "Right", "F1", "F2",
                                                  "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "PrintScreen"};
    return keys;
}

DynamicUiPanel& HotkeyPanelView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& view = PanelViewParts::NewPanel<HotkeyPanelView>(scene, parent, "HotkeyPanel");
    view.entry_.Build(scene, view.Owner(), false);
    auto& keys = PanelViewParts::Stretch(scene, "Keys", view.Owner());
    view.strip_.Build(scene, keys);
    view.itemGroup_ = &view.strip_.Content().AddComponent<PanelItemGroup>();
    for (const auto& key : KeyButtons()) {
        view.keys_.push_back(&HotkeyPanelItemView::Build(scene, view.strip_.Content(), key));
    }
    return view;
}

void HotkeyPanelView::Wake()
{
    if (isAwaked_) {
        return;
    }
    isAwaked_ = true;
    itemGroup_->Awake();
    itemGroup_->SearchItemsAndAdd();
    UpdateLayout();
    itemGroup_->OnItemSelected = [this](PanelItemViewBase& item, bool selected) {
        const auto& key = static_cast<HotkeyPanelItemView&>(item).KeyCode();
        if (selected && !key.empty() && onInput_) {
            MerrowinLab::Utils::AppLogger::Debug("Hotkey key: " + key);
            onInput_(key);
        }
    };
    SubscribeToInputInternal();
    clear_ = entry_.ClearButton().OnClick.Subscribe([this] {
        if (onClearInput_) {
            onClearInput_();
        }
    });
    WakeBase();
}

void HotkeyPanelView::UpdateLayout()
{
    const auto& t = *PanelsUiSettings::Instance();
    auto& rect = Transform();
    rect.SetSizeDelta({rect.SizeDelta().x, t.GetHotkeyEditorPanelHeight()});
    SetMaxWidth(t.GetPanelMaxWidth(AttributeEditorPanelType::HotkeyEditor));
    const auto margin = t.GetHotkeyEditorPanelContentMargin();
    const float input = t.GetHotkeyEditorPanelInputHeight();
    const float top = t.GetHotkeyEditorPanelInputMarginTop();
    entry_.PlaceField(t.GetHotkeyEditorPanelInputMarginLeft(), top, t.GetHotkeyEditorPanelInputMarginRight(), input);
    const float button = ThemeRules::Px(48);
    const float right = t.GetHotkeyEditorPanelInputMarginRight();
    PanelEntryParts::PlaceTopRight(entry_.ClearButton().Owner(), {-right, -top}, {button, input});
    PanelEntryParts::PlaceTopRight(entry_.AcceptButton().Owner(), {-margin.right, -top}, {button, input});
    entry_.Colour(static_cast<float>(t.GetHotkeyEditorPanelInputFontSize()), ThemeRules::Px(24));
    // Inside the line: the clear button sits at the field's right end.
    entry_.FieldArea().Transform().SetOffsetMax({-right - button, -top});
    auto& keys = strip_.Viewport().Parent()->Transform();
    keys.SetOffsetMin({margin.left, margin.bottom});
    keys.SetOffsetMax({-margin.right, -(top + input + ThemeRules::Px(8))});
    strip_.Layout(false, 1, {ThemeRules::Px(64), ThemeRules::Px(40)}, {ThemeRules::Px(8), 0}, false);
    for (auto* key : keys_) {
        key->Layout(ThemeRules::Font(13));
    }
    _background->SetColor(t.GetSizeEditorPanelColor());
    const auto position = OrientationTools::GetPanelPosition();
    SetPosition(position.x, position.y);
}

void HotkeyPanelView::EnablePanel()
{
    Wake();
    ShowPanel();
    UpdateLayout();
}

void HotkeyPanelView::SetInputText(const std::string& text) { entry_.Field().SetText(text); }

void HotkeyPanelView::SubscribeToSubmit(std::function<void()> action) { submit_ = entry_.AcceptButton().OnClick.Subscribe(std::move(action)); }

void HotkeyPanelView::Unsubscribe()
{
    onInput_ = nullptr;
    onClearInput_ = nullptr;
    onRemoveTokenPress_ = nullptr;
}

void HotkeyPanelView::SubscribeToInputInternal()
{
    ClearInputEvents();
    auto& field = entry_.Field();
    textChanged_ = field.OnValueChanged().Subscribe([this](const std::string& before, const std::string& now) { OnTextChanged(before, now); });
    if (beginEdit_.IsDisposed()) {
        beginEdit_ = field.OnBeginEdit().Subscribe([&field](const std::string&) { field.MoveTextEnd(false); });
    }
}

void HotkeyPanelView::OnTextChanged(const std::string& before, const std::string& now)
{
    auto& field = entry_.Field();
    const auto putBack = [&field, &before] { field.SetTextWithoutNotify(before); };
    if (now.size() > 1 && now.size() > before.size() && now.front() == '+') {
        field.DeactivateInputField();
        putBack();
        return;
    }
    if (now.size() == before.size()) {
        return;
    }
    if (now.size() < before.size()) {
        if (onRemoveTokenPress_) {
            onRemoveTokenPress_();
        }
    } else if (Parts(now) > 3) {
        // The line already shows four keys: a fifth is refused here.
        putBack();
    } else {
        const std::string key(1, now.back());
        MerrowinLab::Utils::AppLogger::Debug("Hotkey input: " + key);
        if (onInput_) {
            onInput_(key);
        }
    }
    // One character is one input.
    field.DeactivateInputField();
}

void HotkeyPanelView::DisablePanel()
{
    Unsubscribe();
    submit_.Dispose();
    DynamicUiPanel::DisablePanel();
}

} // namespace PVA::GUI
