// A group's filter button of the presets popup: under its parent it shows the group's picture on
// both sides of its switch, tells each switch with the group, and after Dispose it is gone and
// tells nothing more.
#include "engine/scene/Image.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "menus/popups/ControlPresetFilterView.h"
#include "shell/GuiRect.h"
#include "shell/images/ImageProvider.h"
#include "toolkit/gui/Toggle.h"
#include "toolkit/gui/ToggleSwitchImages.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace ControlPresetFilterViewTest {
namespace {

using PVA::Core::Models::ControlGroup;
using PVA::GUI::ControlPresetFilterView;

// Builds a filter button by hand on a headless scene and drives it through Initialize, switching
// and Dispose. The constructor wires a toggle, a switch with two image sides and the view, and
// records each OnSelect call in told_. Sprites() stands in for picture loading and SideSprites()
// reads back what the two sides ended up with. The button starts under the root canvas, so finding
// it under parent_ later shows that Initialize moved it.
class ControlPresetFilterViewTest : public ::testing::Test {
protected:
    ControlPresetFilterViewTest()
    {
        auto& scene = harness_.GetScene();
        parent_ = &PVA::GUI::GuiRect::Create(scene, "Filters", harness_.RootCanvas(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto& button = PVA::GUI::GuiRect::Create(scene, "Filter", harness_.RootCanvas(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {48, 48});
        // The button stays inactive while its parts are wired, so both sides and SwitchScript are
        // set before Initialize turns it on.
        button.SetActive(false);
        button.AddComponent<PVA::GUI::Toggle>();
        auto& switcher = button.AddComponent<PVA::GUI::ToggleSwitchImages>();
        for (auto* side : {&switcher.On, &switcher.Off}) {
            auto& image = PVA::GUI::GuiRect::Create(scene, "Side", button, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            image.AddComponent<engine::Image>();
            *side = image.GetHandle();
        }
        view_ = &button.AddComponent<ControlPresetFilterView>();
        view_->SwitchScript = switcher;
        view_->OnSelect = [this](ControlGroup group, bool on) { told_.emplace_back(group, on); };
    }
    PVA::GUI::SpriteSource Sprites()
    {
        // Each call makes a new sprite named after its file. Equal pointers on the two sides
        // therefore mean one sprite was shared, not that the file was asked for twice.
        return [this](const std::string& file) {
            auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture>());
            sprite->name = file;
            return std::shared_ptr<const engine::Sprite>(sprite);
        };
    }
    std::vector<const engine::Sprite*> SideSprites() const
    {
        std::vector<const engine::Sprite*> sprites;
        for (const auto* side : {&view_->SwitchScript->On, &view_->SwitchScript->Off}) {
            // A side without a picture gives a null pointer here, which is what the test of a
            // group without a picture expects.
            sprites.push_back(side->Get()->GetComponent<engine::Image>()->GetSprite().get());
        }
        return sprites;
    }

    engine::SceneHarness harness_;
    engine::SceneObject* parent_ = nullptr;
    ControlPresetFilterView* view_ = nullptr;
    // Holds a picture for Label but none for Slider; the two tests rely on that difference.
    PVA::GUI::ImageProvider images_{{"ButtonFilter.png", "LabelFilter.png"}};
    std::vector<std::pair<ControlGroup, bool>> told_;
};

TEST_F(ControlPresetFilterViewTest, ItShowsItsGroupsPictureAndTellsEachSwitchWithTheGroup)
{
    view_->Initialize(*parent_, ControlGroup::Label, &images_, Sprites());
    harness_.Step(2);
    EXPECT_TRUE(view_->Owner().ActiveSelf());
    EXPECT_EQ(view_->Owner().Parent(), parent_);
    EXPECT_EQ(view_->Group(), ControlGroup::Label);
    const auto sides = SideSprites();
    ASSERT_NE(sides[0], nullptr);
    EXPECT_EQ(sides[0]->name, "LabelFilter.png");
    EXPECT_EQ(sides[0], sides[1]) << "both sides show the one picture";

    auto* toggle = view_->SwitchScript->GetToggle();
    toggle->SetIsOn(true);
    EXPECT_TRUE(view_->IsOn());
    toggle->SetIsOn(false);
    EXPECT_FALSE(view_->IsOn());
    EXPECT_EQ(told_, (std::vector<std::pair<ControlGroup, bool>>{{ControlGroup::Label, true}, {ControlGroup::Label, false}}));

    view_->Dispose();
    // The switch has to happen before the next Step: Dispose leaves the object in place until
    // then, so the toggle pointer can still be used. The count stays at the two entries recorded
    // earlier.
    toggle->SetIsOn(true);
    EXPECT_EQ(told_.size(), 2u) << "a disposed button tells nothing";
    harness_.Step(1);
    EXPECT_TRUE(parent_->Children().empty()) << "its object is destroyed";
}

TEST_F(ControlPresetFilterViewTest, AGroupWithoutAPictureShowsNone)
{
    view_->Initialize(*parent_, ControlGroup::Slider, &images_, Sprites());
    harness_.Step(2);
    EXPECT_EQ(SideSprites(), (std::vector<const engine::Sprite*>{nullptr, nullptr}));
}

} // namespace
} // namespace ControlPresetFilterViewTest
