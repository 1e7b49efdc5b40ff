/*
 * Sets the bars while the sheet is filled, and touches the menu only after the transitions. An
 * empty layout function just means that its setter is not called.
 */
#include "shell/dropdowns/UserSettingsState.h"

#include "shell/dropdowns/IUserSettingsMenu.h"

namespace PVA::GUI {

bool UserSettingsState::Fill(const std::any& /*args*/)
{
    bars_.Show(ActionBarStateType::UserSettings, std::string("Settings"));
    return true;
}

void UserSettingsState::AfterTransitions()
{
    menu_.Init();
    if (layout_.Height) {
        menu_.SetHeight(layout_.Height());
    }
    if (layout_.TopMargin) {
        menu_.SetMargin(layout_.TopMargin());
    }
}

void UserSettingsState::BeforeExit() { menu_.UnInit(); }

} // namespace PVA::GUI
