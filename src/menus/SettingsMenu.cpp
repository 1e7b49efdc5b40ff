#include "menus/SettingsMenu.h"

#include "engine/storage/SaveFileStore.h"

namespace PVA::GUI {

SettingsMenu::SettingsMenu(engine::SaveFileStore& store) : store_(store) {}

float SettingsMenu::GetSavedFadeTimeDelay() const
{
    return store_.TryReadFloat(FadeTimeRoot, FadeTimeKey).value_or(DefaultFadeTimeDelay);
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
