// A menu as its callers hold it: through IMenu, the view it was made with, replaced by a write;
// the presets menu also reaches the live preset store.
#include "editor/controllers/ControlPresetController.h"
#include "foundation/logging/TestLogger.h"
#include "menus/popups/ControlPresetsMenu.h"
#include "menus/popups/IMenuView.h"

#include <gtest/gtest.h>

#include <memory>

namespace MenuTest {
namespace {

class View final : public PVA::GUI::IMenuView {};

TEST(MenuTest, EachMenuShowsTheViewItWasGivenUntilAnotherIsWritten)
{
    PVA::Core::Services::TestLogger logger;
    PVA::Core::Services::ControlPresetsProvider store{logger};
    PVA::Core::Controllers::ControlPresetController presets{store};
    View first;
    View second;
    std::unique_ptr<PVA::GUI::IMenu> menus[] = {std::make_unique<PVA::GUI::Menu>(&first),
                                                std::make_unique<PVA::GUI::ControlPresetsMenu>(&first, presets)};
    for (auto& menu : menus) {
        EXPECT_EQ(menu->MenuView(), &first);
        menu->SetMenuView(&second);
        EXPECT_EQ(menu->MenuView(), &second);
        menu->SetMenuView(nullptr);
        EXPECT_EQ(menu->MenuView(), nullptr);
    }
    EXPECT_EQ(PVA::GUI::Menu().MenuView(), nullptr) << "a menu made without a view has none";

    const PVA::GUI::ControlPresetsMenu presetsMenu(nullptr, presets);
    EXPECT_EQ(&presetsMenu.PresetsController(), &presets);
    EXPECT_FALSE(presetsMenu.PresetsController().GetPresetsRecievedFlagState());
    store.SetIsPresetsRecieved(true);
    EXPECT_TRUE(presetsMenu.PresetsController().GetPresetsRecievedFlagState()) << "the store itself, not a copy";
}

} // namespace
} // namespace MenuTest
