#include "menus/SettingsMenu.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/SaveFileStore.h"
#include "foundation/utils/InvariantNumber.h"
#include "toolkit/gui/input/UiInputField.h"

#include <algorithm>
#include <cmath>

namespace PVA::GUI {

SettingsMenu::SettingsMenu(engine::SaveFileStore& store, SettingsMenuView view) : store_(store), view_(std::move(view)) {}

float SettingsMenu::GetSavedFadeTimeDelay() const
{
    // A stored value obeys the rule of the field that writes it: an edited file cannot dim at once.
    const auto stored = store_.TryReadFloat(FadeTimeRoot, FadeTimeKey);
    return stored && std::isfinite(*stored) && *stored >= 0 ? Clamped(*stored) : DefaultFadeTimeDelay;
}

void SettingsMenu::OnFadeTimeSet(std::string_view text)
{
    const auto seconds = ParseSeconds(text);
    if (!seconds) {
        return;
    }
    store_.WriteFloat(FadeTimeRoot, FadeTimeKey, *seconds);
    fadeTimeDelay_.SetValueAndForceNotify(*seconds);
}

void SettingsMenu::Init()
{
    auto* field = view_.FadeTimeInputField.Get();
    if (!field) {
        return;
    }
    submit_ = field->OnSubmit().Subscribe([this](const std::string& text) { OnFadeTimeSet(text); });
    field->SetText(MerrowinLab::Utils::InvariantNumber::FormatUpToFourDecimals(GetSavedFadeTimeDelay()));
}

void SettingsMenu::UnInit() { submit_ = {}; }

void SettingsMenu::SetHeight(float height)
{
    auto* sheet = view_.DropdownRect.Get();
    if (!sheet) {
        return;
    }
    // As tall as the screen, whatever way it turns, and taller when the height asks more.
    const auto* parent = sheet->Parent();
    const float screen = parent ? parent->Transform().GetRect().height : 0.0f;
    sheet->Transform().SetSizeDelta({0, std::max(0.0f, height - screen)});
}

void SettingsMenu::SetMargin(float top)
{
    if (auto* sheet = view_.DropdownRect.Get()) {
        sheet->Transform().SetAnchoredPosition({sheet->Transform().AnchoredPosition().x, -top});
    }
}

} // namespace PVA::GUI
