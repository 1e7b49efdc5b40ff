// The popup views: one per type, made from its template the first time it is asked for and the
// same view after; a type without a template has none.
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "menus/popups/PopupView.h"
#include "menus/popups/PopupViewsPool.h"
#include "shell/GuiRect.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using PVA::Core::Signals::PopupType;
using PVA::GUI::PopupView;
using PVA::GUI::PopupViewsPool;

// Gives a pool two templates that note their type in built whenever they run, then asks it for
// views. The notes tell a view that was made from one that was handed out again, and their order
// shows that a template runs at the request for its type.
TEST(PopupViewsPoolTest, MakesEachTypesViewOnceFromItsTemplate)
{
    engine::SceneHarness harness;
    std::vector<PopupType> built;
    const auto templateOf = [&](PopupType type) -> PopupViewsPool::Template {
        // The type is captured by copy because it is a parameter of templateOf and is gone by the
        // time the pool runs the template.
        return [&, type]() -> PopupView& {
            built.push_back(type);
            auto& owner = PVA::GUI::GuiRect::Create(harness.GetScene(), "Popup", harness.RootCanvas(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            auto& view = owner.AddComponent<PopupView>();
            view.Type = type;
            return view;
        };
    };
    PopupViewsPool pool({{PopupType::AppSettings, templateOf(PopupType::AppSettings)},
                         {PopupType::PresetsMenu, templateOf(PopupType::PresetsMenu)}});
    EXPECT_TRUE(built.empty()) << "nothing is made before it is asked for";
    auto* settings = pool.Get(PopupType::AppSettings);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->Type, PopupType::AppSettings);
    EXPECT_EQ(pool.Get(PopupType::AppSettings), settings);
    auto* presets = pool.Get(PopupType::PresetsMenu);
    ASSERT_NE(presets, nullptr);
    EXPECT_NE(presets, settings);
    EXPECT_EQ(pool.Get(PopupType::UserSettings), nullptr);
    // Four requests leave two notes: the repeated AppSettings and the unknown UserSettings add
    // none.
    EXPECT_EQ(built, (std::vector<PopupType>{PopupType::AppSettings, PopupType::PresetsMenu}));
}

} // namespace
