/*
 * Covers behaviour that belongs to single control kinds: buttons inside tabs, lines, sliders,
 * progress bars, toggles and radio groups. Controls are built bare, and AddAttribute then supplies
 * the properties from which a kind reads its state, so several tests show the fallback first and
 * the stored value after it. The radio tests share a group of three buttons whose stored id and
 * shown selection can differ.
 */
#include "model/kinds/KindsTestKit.h"

#include <gtest/gtest.h>

namespace {

using namespace KindsTest;

TEST(ButtonKindTest, InsideTabsTheParentPlacesTheButton)
{
    // Keeps a current scheduler in place for the whole test; no frame is run.
    FrameFixture frames;
    auto tabs = Make<TabsModel>("tabs", nullptr);
    auto first = Make<ButtonModel>("b1");
    Attach(tabs, first);
    // The only button of the tabs has to stay. Adding a second one makes the first deletable, but
    // its position and size remain up to the tabs.
    EXPECT_FALSE(first->CanBeDeleted());
    auto second = Make<ButtonModel>("b2");
    Attach(tabs, second);
    EXPECT_TRUE(first->CanBeDeleted());
    EXPECT_FALSE(first->CanBeMoved());
    EXPECT_FALSE(first->CanBeResized());
    EXPECT_FALSE(first->IsHideOnDeleteInEditor());

    auto panel = Make<PanelModel>("panel");
    auto free = Make<ButtonModel>("b3");
    Attach(panel, free);
    EXPECT_TRUE(free->CanBeDeleted());
    EXPECT_TRUE(free->CanBeMoved());
    EXPECT_TRUE(free->CanBeResized());
    EXPECT_TRUE(free->IsHideOnDeleteInEditor());
    EXPECT_TRUE(Make<ButtonModel>("b4")->IsHideOnDeleteInEditor());
}

TEST(LineKindTest, TurnsAlongItsLongerSide)
{
    // The 1 by 3 line is the one that flips the stored Horizontal; a square line counts as
    // horizontal.
    const std::tuple<GSize, std::string> cases[] = {{GSize(3.0f, 1.0f), "Horizontal"},
                                                    {GSize(1.0f, 3.0f), "Vertical"},
                                                    {GSize(2.0f, 2.0f), "Horizontal"}};
    for (const auto& [size, expected] : cases) {
        auto line = Make<LineModel>("line");
        auto orientation = AddAttribute<OrientationAttribute>(line, PropertyType::Track, Orientation::Horizontal);
        EXPECT_TRUE(line->ResizeOuter(size));
        EXPECT_EQ(orientation->GetValue()->Value.ToString(), expected);
    }
    auto bare = Make<LineModel>("bare");
    auto empty = AddAttribute<OrientationAttribute>(bare, PropertyType::Track);
    // With no value stored, the resize must not put one in.
    bare->ResizeOuter(GSize(1.0f, 3.0f));
    EXPECT_FALSE(empty->GetValue()->Value.HasValue());
}

TEST(TrackKindTest, SliderAndProgressBarReadTheirTrack)
{
    auto slider = Make<SliderModel>("slider");
    EXPECT_EQ(slider->GetOrientation(), Orientation::Horizontal);
    EXPECT_EQ(slider->GetTicks(), 0);
    // An absent orientation reads as Horizontal, but the stored word "sideways" reads as Vertical.
    // The size loses its fraction, so 5.7 gives 5 ticks, not 6.
    AddAttribute<OrientationAttribute>(slider, PropertyType::Track, "sideways");
    AddAttribute<SizeAttribute>(slider, PropertyType::Track, GSize(5.7f, 5.7f));
    EXPECT_EQ(slider->GetOrientation(), Orientation::Vertical);
    EXPECT_EQ(slider->GetTicks(), 5);

    EXPECT_FALSE(slider->CanDisplayValueLabel());
    // The attribute's mere presence turns the label on; an explicit false turns it off again.
    auto label = AddAttribute<EnabledAttribute>(slider, PropertyType::ValueLabel);
    EXPECT_TRUE(slider->CanDisplayValueLabel());
    label->SetDefaultValue(Holder(false));
    EXPECT_FALSE(slider->CanDisplayValueLabel());

    auto bar = Make<ProgressBarModel>("bar");
    EXPECT_EQ(bar->GetValue(), 0);
    AddAttribute<NumericValueAttribute>(bar, PropertyType::Track, "42");
    EXPECT_EQ(bar->GetValue(), 42);
}

TEST(ToggleKindTest, FindsPartsDepthFirstAndReadsItsState)
{
    auto toggle = Make<ToggleModel>("toggle");
    auto panel = Make<PanelModel>("panel");
    auto inner = Make<LabelModel>("inner");
    auto outer = Make<LabelModel>("outer");
    Attach(toggle, panel);
    Attach(panel, inner);
    Attach(toggle, outer);
    // The panel was attached first and is searched to its bottom before the next child, so the
    // nested label wins over the toggle's own direct one.
    EXPECT_EQ(toggle->GetLabel(), inner);
    EXPECT_EQ(toggle->GetSwitch(), nullptr);
    EXPECT_EQ(toggle->GetSwitchState(), PVA::GUI::InteractableComponentStateType::Enabled);
    // Without a Foreground colour the result depends on the state, black for disabled and white
    // for enabled; the stored colour is used below for the selected state.
    EXPECT_EQ(toggle->GetCheckboxColor(PVA::GUI::InteractableComponentStateType::Disabled), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(toggle->GetCheckboxColor(PVA::GUI::InteractableComponentStateType::Enabled), engine::Color::White());
    AddAttribute<ColorAttribute>(toggle, PropertyType::Foreground, engine::Color{0.5f, 0, 0, 1});
    AddAttribute<SelectedAttribute>(toggle, PropertyType::State, true);
    EXPECT_EQ(toggle->GetSwitchState(), PVA::GUI::InteractableComponentStateType::Selected);
    EXPECT_EQ(toggle->GetCheckboxColor(PVA::GUI::InteractableComponentStateType::Selected), (engine::Color{0.5f, 0, 0, 1}));
}

class RadioGroupTest : public ::testing::Test {
protected:
    // Members are initialized before this body runs, even those declared below it. The order of
    // attaching sets the index of each button and which one is the master.
    RadioGroupTest()
    {
        for (const auto& radio : {first, second, third}) {
            Attach(group, radio);
        }
        selectedId = AddAttribute<CloneableSelectedIdAttribute>(group, PropertyType::Group, "1");
    }

    std::shared_ptr<RadioButtonGroupModel> group = Make<RadioButtonGroupModel>("group");
    std::shared_ptr<RadiobuttonModel> first = MakeRadio("r1", "1");
    std::shared_ptr<RadiobuttonModel> second = MakeRadio("r2", "2");
    std::shared_ptr<RadiobuttonModel> third = MakeRadio("r3", "3");
    std::shared_ptr<IAttribute> selectedId;
};

TEST_F(RadioGroupTest, IndexCountsTheVisibleButtonsWhenNoneIsSelected)
{
    // No switch is on although the stored id is 1, so the result is the count of visible buttons,
    // one past the last index. Real indexes start at 0, hence 1 for the second button.
    EXPECT_EQ(group->GetSelectedRadioButtonIndex(), 3);
    second->SetSelected(true);
    EXPECT_EQ(group->GetSelectedRadioButtonIndex(), 1);
}

TEST_F(RadioGroupTest, ViewSelectionLeavesTheStoredIdAlone)
{
    group->SelectOnlyViewRadiobutton(third);
    EXPECT_TRUE(third->IsSelected());
    EXPECT_FALSE(first->IsSelected());
    EXPECT_EQ(group->GetCloneableSelectedId(), "1");
}

TEST_F(RadioGroupTest, SelectingStoresTheIdAndShowsIt)
{
    // The last radio button added that is not a slave.
    EXPECT_EQ(group->MasterRadiobutton(), third);
    group->SelectFromID("2");
    EXPECT_EQ(group->GetCloneableSelectedId(), "2");
    EXPECT_TRUE(second->IsSelected());
    // Clears the shown selection but must leave the stored id.
    group->PrepareForSaveInPVW();
    EXPECT_FALSE(second->IsSelected());
    EXPECT_EQ(group->GetCloneableSelectedId(), "2");
}

} // namespace
