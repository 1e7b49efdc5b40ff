// The full-screen menu layer: it starts in None, tells its
// listeners the type after the switch, and holds no state for a value outside its menus.
#include "shell/states/FullScreenMenuStateController.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using PVA::GUI::FullScreenMenuStateController;
using PVA::GUI::FullScreenMenuType;

TEST(FullScreenMenuStateControllerTest, SwitchesToEachMenuAndNotifiesAfterTheSwitch)
{
    FullScreenMenuStateController layer;
    EXPECT_EQ(FullScreenMenuStateController::Instance(), &layer);
    ASSERT_NE(layer.CurrentState(), nullptr);
    EXPECT_EQ(layer.CurrentState()->MenuType(), FullScreenMenuType::None);

    std::vector<FullScreenMenuType> told;
    std::vector<bool> currentWhenTold;
    // The null check matters here: a value outside the menus leaves no current state, yet the
    // listener is still called.
    auto watch = layer.OnStateChanged().Subscribe([&](FullScreenMenuType type) {
        told.push_back(type);
        currentWhenTold.push_back(layer.CurrentState() && layer.CurrentState()->MenuType() == type);
    });
    layer.SetState(FullScreenMenuType::PluginCatalog);
    // Setting the type that is already current is not skipped: it is announced again, so the lists
    // below hold PluginCatalog twice.
    layer.SetState(FullScreenMenuType::PluginCatalog);
    EXPECT_EQ(layer.CurrentState()->MenuType(), FullScreenMenuType::PluginCatalog);
    // Seven lies outside the menus, so this shows that the layer drops its old state instead of
    // keeping PluginCatalog.
    layer.SetState(static_cast<FullScreenMenuType>(7));
    EXPECT_EQ(layer.CurrentState(), nullptr) << "no menu of that value";
    // The layer recovers from having no state: the next valid type gets a state again.
    layer.SetState(FullScreenMenuType::None);
    EXPECT_EQ(told, (std::vector<FullScreenMenuType>{FullScreenMenuType::PluginCatalog, FullScreenMenuType::PluginCatalog,
                                                    static_cast<FullScreenMenuType>(7), FullScreenMenuType::None}));
    // The one false belongs to the value 7, told while the current state was null.
    EXPECT_EQ(currentWhenTold, (std::vector<bool>{true, true, false, true}));
}

} // namespace
