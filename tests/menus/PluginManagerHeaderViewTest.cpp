// The plugin manager's title row on the headless scene: for each kind of open entity, its title,
// the picture it asks for, which parts show and which buttons answer.
#include "engine/scene/Image.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "menus/plugins/PluginManagerHeaderView.h"
#include "plugins/catalog/NetworkPluginCategoryModel.h"
#include "plugins/catalog/NetworkPluginModel.h"
#include "plugins/catalog/NetworkPluginParamsModel.h"
#include "presentation/images/SpriteFiles.h"
#include "shell/images/ImageProvider.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace PluginManagerHeaderViewTest {
namespace {

using PVA::GUI::PluginManagerHeaderView;

// Builds the title row once and initializes it again and again with different entities, checking
// after each pass what the row shows. The three helpers make a category, a plugin and a parameter
// with a given name, and the case table pairs each with its title, the picture files it asks for
// and whether its parts show. Since one view serves all cases, a state left over from the case
// before would be caught, as in the step from no entity to a category.
PluginManagerHeaderView::Entity Category(const std::string& name)
{
    auto category = std::make_shared<PVA::Network::NetworkPluginCategoryModel>();
    category->PluginCategoryName = name;
    return category;
}

PluginManagerHeaderView::Entity Plugin(const std::string& name)
{
    auto plugin = std::make_shared<PVA::Network::NetworkPluginModel>();
    plugin->PluginName = name;
    return plugin;
}

PluginManagerHeaderView::Entity Param(const std::string& name)
{
    auto param = std::make_shared<PVA::Network::NetworkPluginParamsModel>();
    param->PluginParamName = name;
    // The direction decides the picture: "I" is what leads to InputParamDirection.png in the cases
    // below.
    param->PluginParamIODirection = "I";
    return param;
}

// One flag covers the picture, the back picture and the back button, which show or answer
// together. The forward button has no field, being off in all cases.
struct Case {
    PluginManagerHeaderView::Entity entity;
    std::string title;
    std::vector<std::string> pictures;
    bool shown;
};

TEST(PluginManagerHeaderView, ShowsTheOpenEntityAndRestoresItsTitleColour)
{
    engine::SceneHarness harness;
    PVA::GUI::ImageProvider images{{"PluginGroup.png", "Plugin.png", "InputParamDirection.png"}};
    PVA::GUI::SpriteFiles files{nullptr, std::filesystem::path(PVA_SOURCE_DIR) / "assets" / "icons"};
    std::vector<std::string> asked;
    auto& view = PluginManagerHeaderView::Build(harness.GetScene(), harness.RootCanvas());
    // Read before the first Initialize, as the colour each later pass must restore.
    const auto built = view.Content.Get()->GetColor();
    // An empty name shows as "Null", whereas no entity at all gives "Select Plugin", asks for no
    // picture and hides the parts.
    const std::vector<Case> cases{
        {nullptr, "Select Plugin", {}, false},
        {Category("Media"), "Media", {"PluginGroup.png"}, true},
        {Category(""), "Null", {"PluginGroup.png"}, true},
        {Plugin("Volume"), "Volume", {"Plugin.png"}, true},
        {Plugin(""), "Null", {"Plugin.png"}, true},
        {Param("Level"), "Level", {"InputParamDirection.png"}, true},
        {Param(""), "Null", {"InputParamDirection.png"}, true},
    };
    for (const auto& c : cases) {
        asked.clear();
        // Red is set before each pass, so the colour check can succeed only if Initialize puts the
        // built colour back.
        view.Content.Get()->SetColor(engine::Color{1, 0, 0, 1});
        // The callback notes each requested file and then loads the real one, so both the request
        // and the sprite can be checked.
        view.Initialize(c.entity, &images, nullptr, nullptr, [&](const std::string& file) {
            asked.push_back(file);
            return files.Get(file);
        });
        EXPECT_EQ(view.Content.Get()->GetText(), c.title);
        EXPECT_EQ(asked, c.pictures) << c.title;
        EXPECT_EQ(view.Img.Get()->Owner().ActiveSelf(), c.shown) << c.title;
        EXPECT_EQ(view.BackImg.Get()->Owner().ActiveSelf(), c.shown) << c.title;
        EXPECT_EQ(view.Back.Get()->Interactable, c.shown) << c.title;
        EXPECT_FALSE(view.Forward.Get()->Interactable) << c.title;
        EXPECT_FALSE(view.Forward.Get()->Owner().ActiveSelf()) << c.title;
        EXPECT_EQ(view.Content.Get()->GetColor(), built) << c.title;
        if (!c.pictures.empty()) {
            // Relies on files.Get returning an equal sprite when asked for the same file twice.
            EXPECT_EQ(view.Img.Get()->GetSprite(), files.Get(c.pictures.front())) << c.title;
        }
    }
}

} // namespace
} // namespace PluginManagerHeaderViewTest
