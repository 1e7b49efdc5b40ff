// The composed app's plugin list rows: made by the container's factory, each entry kind shows the
// shipped picture its lookup names (a category the row's own, a plugin "Plugin", a parameter the
// picture of its direction) with its text.
#include "app/installers/FirstStartAppTest.h"
#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sprite.h"
#include "menus/plugins/PluginScrollItemFacadeFactory.h"
#include "menus/plugins/PluginScrollItemView.h"
#include "plugins/catalog/NetworkPluginCategoryModel.h"
#include "plugins/catalog/NetworkPluginModel.h"
#include "plugins/catalog/NetworkPluginParamsModel.h"
#include "shell/GUIView.h"
#include "toolkit/gui/UiLabel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ComposedPluginRowsTest {
namespace {

using PVA::GUI::PluginScrollItemFacade;

// The direction is passed as the raw string the model stores: "I", "O", "B", or an empty string
// for a parameter that names none. Returning the shared pointer as an Entity lets all three
// helpers feed the same case table.
PluginScrollItemFacade::Entity Param(const std::string& name, const std::string& direction)
{
    auto param = std::make_shared<PVA::Network::NetworkPluginParamsModel>();
    param->PluginParamName = name;
    param->PluginParamIODirection = direction;
    return param;
}

PluginScrollItemFacade::Entity Plugin(const std::string& name)
{
    auto plugin = std::make_shared<PVA::Network::NetworkPluginModel>();
    plugin->PluginNameWithIO = name;
    return plugin;
}

// The row's text carries the number of plugins after the name, so the category needs a real entry:
// with the one blank plugin pushed here, "Media" is expected to read "Media (1)".
PluginScrollItemFacade::Entity Category(const std::string& name)
{
    auto category = std::make_shared<PVA::Network::NetworkPluginCategoryModel>();
    category->PluginCategoryName = name;
    category->Plugins.push_back(std::make_shared<PVA::Network::NetworkPluginModel>());
    return category;
}

class ComposedPluginRowsTest : public pva_test::FirstStartAppTest {};

TEST_F(ComposedPluginRowsTest, EachRowShowsTheShippedPictureOfItsEntry)
{
    auto& factory = container_->Resolve<PVA::GUI::PluginScrollItemFacadeFactory>();
    // The rows are parented to the GUI view's own object, which stands in for the plugin list.
    auto& list = container_->Resolve<PVA::GUI::GUIView>().Owner();
    // The first field is what the factory gets, the other two what the row must show. For example,
    // Param("Peak", "O") must give the text "Peak" and the sprite "OutputParamDirection".
    const struct {
        PluginScrollItemFacade::Entity entity;
        std::string text;
        std::string picture;
    } cases[] = {
        {Category("Media"), "Media (1)", "PluginGroup"},
        {Plugin("Volume [in/out]"), "Volume [in/out]", "Plugin"},
        {Param("Level", "I"), "Level", "InputParamDirection"},
        {Param("Peak", "O"), "Peak", "OutputParamDirection"},
        {Param("Gain", "B"), "Gain", "BothParamDirection"},
        {Param("Note", ""), "Note", "NoneParamDirection"},
    };
    for (const auto& c : cases) {
        // The direction argument is None for every case, so the differing parameter pictures can
        // only come from each model's own direction string.
        const auto row = factory.Create(c.entity, list, {}, false, PVA::Network::PluginParamDirection::None);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->View()->Owner().Parent(), &list);
        EXPECT_EQ(row->View()->Content.Get()->GetText(), c.text);
        const auto& sprite = row->View()->Img.Get()->GetSprite();
        // Stops the test before the sprite is dereferenced below.
        ASSERT_NE(sprite, nullptr) << c.text;
        EXPECT_EQ(sprite->name, c.picture) << c.text;
        // A sprite without a texture counts as width 0, so it fails the check instead of
        // dereferencing null; a matching name alone would not show that pixels were loaded.
        EXPECT_GT(sprite->texture ? sprite->texture->width : 0, 0) << c.text << ": the picture was read";
        // Comes last because the checks above read the row's view, and it ends this row before the
        // next is made under the same parent.
        row->Dispose();
    }
}

} // namespace
} // namespace ComposedPluginRowsTest
