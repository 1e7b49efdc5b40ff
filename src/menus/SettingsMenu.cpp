#include "menus/SettingsMenu.h"

#include "engine/storage/SaveFileStore.h"

namespace PVA::GUI {

SettingsMenu::SettingsMenu(engine::SaveFileStore& store) : store_(store) {}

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

} // namespace PVA::GUI
