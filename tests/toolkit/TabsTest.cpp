#include "KitScene.h"
#include "toolkit/gui/Toggle.h"
#include "toolkit/gui/ToggleGroup.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/ripple/UiRippleVfx.h"
#include "toolkit/gui/tabs/UiTab.h"
#include "toolkit/gui/tabs/UiTabsPanel.h"

#include "engine/scene/HorizontalLayoutGroup.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace TabsTest {
namespace {

using PVA::GUI::TabData;

constexpr engine::Color kDefault{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kSelected{0, 0, 1, 1};

// A 600-wide strip centred on the screen: tabs laid out side by side in its panel, the plank a
// sibling of the panel.
class Tabs : public ThemeTests::KitScene {
protected:
    Tabs()
    {
        auto& strip = Object("Strip", nullptr, {600, 100});
        strip.SetActive(false);
        group_ = &strip.AddComponent<PVA::GUI::ToggleGroup>();
        group_->AllowSwitchOff = true; // authored so; the strip withdraws it after the first choice
        auto& panel = Object("Panel", &strip, {600, 100});
        panel.AddComponent<engine::HorizontalLayoutGroup>();
        auto& plank = Object("Plank", &strip, {10, 6});
        plank.AddComponent<engine::Image>();
        auto& tab = Object("TabTemplate", &strip, {100, 100});
        tab.SetActive(false);
        tab.AddComponent<engine::Image>();
        tab.AddComponent<PVA::GUI::Toggle>().SetGroup(group_);
        tab.AddComponent<PVA::GUI::UiRippleVfx>();
        Object("Icon", &tab, {40, 40}).AddComponent<engine::Image>();
        Object("Label", &tab, {100, 40}).AddComponent<PVA::GUI::UiLabel>();
        auto& tabView = tab.AddComponent<PVA::GUI::UiTab>();
        strip_ = &strip.AddComponent<PVA::GUI::UiTabsPanel>();
        strip_->_tabTemplate = tabView;
        strip_->_panel = panel;
        strip_->_selectedPlank = plank;
        strip_->_defaultColor = kDefault;
        strip_->_selectedColor = kSelected;
        strip.SetActive(true);
        selected_ = strip_->SubscribeToSelected([this](PVA::GUI::UiTab& t) { chosen_.push_back(t.Label()->GetText()); });
    }
    void Fill(const std::vector<std::string>& labels)
    {
        args_.clear();
        for (const auto& label : labels) {
            args_.push_back(TabData{label, nullptr, label});
        }
        strip_->Initialize(&args_);
        Frame();
    }
    PVA::GUI::UiTab& Tab(int i) const { return *strip_->Tabs().at(static_cast<std::size_t>(i)).Get(); }
    engine::SceneObject& Plank() const { return *strip_->_selectedPlank.Get(); }
    // The centre of tab i on screen.
    static engine::Vector2 At(int i) { return {340 + 200.0f * static_cast<float>(i), 960}; }

    PVA::GUI::ToggleGroup* group_ = nullptr;
    PVA::GUI::UiTabsPanel* strip_ = nullptr;
    std::vector<TabData> args_;
    std::vector<std::string> chosen_;
    engine::Subscription selected_;
};

TEST_F(Tabs, InitializeShowsOneTabPerDataInOrderWithNoneChosenAndThePlankHidden)
{
    Fill({"All", "Mine", "Shared"});
    ASSERT_EQ(strip_->Tabs().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Tab(i).Owner().SiblingIndex(), i);
        EXPECT_EQ(Tab(i).Label()->GetText(), args_[static_cast<std::size_t>(i)].Label);
        EXPECT_FALSE(Tab(i).GetToggle()->IsOn());
        EXPECT_EQ(Tab(i).Icon()->GetColor(), kDefault);
        EXPECT_TRUE(Tab(i).Vfx()->IsEnabled());
    }
    EXPECT_FALSE(Plank().ActiveSelf());
    Frame(); // laid out
    EXPECT_FLOAT_EQ(Plank().Transform().SizeDelta().x, 200); // the first tab's width

    Fill({"B", "A"});
    ASSERT_EQ(strip_->Tabs().size(), 2u);
    EXPECT_EQ(Tab(0).Owner().SiblingIndex(), 0);
    EXPECT_EQ(Tab(1).Owner().SiblingIndex(), 1);
    EXPECT_EQ(Tab(1).Label()->GetText(), "A");
    EXPECT_EQ(strip_->_panel->ChildCount(), 3); // the third went back to the pool
}

TEST_F(Tabs, TappingATabColoursItSlidesThePlankUnderItAndTellsTheOwner)
{
    Fill({"All", "Mine", "Shared"});
    harness_.Tap(At(1));
    EXPECT_EQ(chosen_, std::vector<std::string>{"Mine"});
    EXPECT_EQ(Tab(1).Label()->GetColor(), kSelected);
    EXPECT_TRUE(Plank().ActiveSelf());
    Run(0.21);
    EXPECT_NEAR(Plank().Transform().LocalPosition().x, 0, 1e-3);

    harness_.Tap(At(2));
    EXPECT_EQ(Tab(1).Label()->GetColor(), kDefault);
    EXPECT_EQ(Tab(2).Icon()->GetColor(), kSelected);
    Run(0.1);
    const float midway = Plank().Transform().LocalPosition().x;
    EXPECT_GT(midway, 50);
    EXPECT_LT(midway, 150);
    harness_.PointerDown(At(0));
    const float stopped = Plank().Transform().LocalPosition().x;
    EXPECT_GT(stopped, midway);
    // The tap stops the slide in progress where it is; the new one starts there, in the tap's frame.
    harness_.PointerUp(At(0));
    EXPECT_NEAR(Plank().Transform().LocalPosition().x, stopped - (stopped + 200) / 12, 1e-2);
    Run(0.21);
    EXPECT_NEAR(Plank().Transform().LocalPosition().x, -200, 1e-3);
    EXPECT_EQ(chosen_, (std::vector<std::string>{"Mine", "Shared", "All"}));
}

TEST_F(Tabs, TheChosenTabStaysOnWhenTappedAgainEvenIfTheGroupWasAuthoredToAllowOff)
{
    Fill({"All", "Mine"});
    harness_.Tap(At(0));
    harness_.Tap(At(0));
    EXPECT_TRUE(Tab(0).GetToggle()->IsOn());
    EXPECT_FALSE(group_->AllowSwitchOff);
    EXPECT_EQ(chosen_.size(), 1u);
}

TEST_F(Tabs, SelectChoosesTwoFramesLaterAndNotAfterTheStripWasRefilled)
{
    Fill({"All", "Mine", "Shared"});
    strip_->Select(2);
    Frame();
    EXPECT_TRUE(chosen_.empty());
    Frame();
    EXPECT_EQ(chosen_, std::vector<std::string>{"Shared"});
    EXPECT_THROW(strip_->Select(3), std::out_of_range);

    strip_->Select([](const TabData& d) { return std::any_cast<std::string>(d.Options) == "Mine"; });
    strip_->Dispose();
    Run(0.05);
    EXPECT_EQ(chosen_.size(), 1u);
    Fill({"All", "Mine"});
    EXPECT_EQ(strip_->GetIndex([](const TabData& d) { return d.Label == "Mine"; }), 1);
    EXPECT_EQ(strip_->GetIndex([](const TabData& d) { return d.Label == "None"; }), 0);
}

TEST_F(Tabs, NoListFailsAndAnEmptyListShowsNothingAndLeavesThePlankWidth)
{
    try {
        strip_->Initialize(nullptr);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "No args supplied!");
    }
    Fill({});
    EXPECT_TRUE(strip_->Tabs().empty());
    EXPECT_FLOAT_EQ(Plank().Transform().SizeDelta().x, 10);
}

TEST_F(Tabs, ADisabledStripTakesNoTapsAndHideEmptiesIt)
{
    Fill({"All", "Mine"});
    strip_->SetEnable(false);
    harness_.Tap(At(1));
    EXPECT_TRUE(chosen_.empty());
    strip_->Hide();
    EXPECT_FALSE(strip_->Owner().ActiveSelf());
    EXPECT_TRUE(strip_->Tabs().empty());
    Fill({"Again"});
    EXPECT_TRUE(strip_->Owner().ActiveSelf());
}

} // namespace
} // namespace TabsTest
