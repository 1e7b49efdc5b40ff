/*
 * Checks how LayoutController turns a tree of layout, widget and control models into facades over
 * several frames. The fixture builds the models, CreateLayout makes the first facades at once, and
 * each scene.Step lets the rest of the walk go on. Progress is read by counting the children of a
 * panel's facade, so the expected numbers follow from a limit of ten children per parent per
 * frame. The cases cover one flat walk, a second build that cuts off the first, nested panels, and
 * hidden controls.
 */
#include "support/PresentationStack.h"

#include "model/layouts/ApplicationLayoutModel.h"
#include "model/widgets/WidgetModel.h"
#include "model/widgets/WidgetTestKit.h"

#include <gtest/gtest.h>

#include <memory>

namespace LayoutControllerTest {
namespace {

using namespace PVA::Core::Models;

class LayoutControllerTest : public ::testing::Test {
protected:
    // A layout of two widgets, each a main panel with `children` buttons.
    std::shared_ptr<ApplicationLayoutModel> Layout(int children)
    {
        auto layout = std::make_shared<ApplicationLayoutModel>();
        layout->SetUid("L");
        for (int w = 0; w < 2; ++w) {
            auto widget = WidgetTest::NewWidget("w" + std::to_string(w), static_cast<float>(w));
            widget->SetParent(layout);
            layout->AddChild(widget);
            auto main = stack.controlModels.Create(ControlType::MainPanel, widget, widget, PVA::Control::Dynamic::ControlRole::None);
            main->SetUid("m" + std::to_string(w));
            main->ResizeInner({5, 5});
            for (int i = 0; i < children; ++i) {
                auto button = stack.controlModels.Create(ControlType::Button, widget, main, PVA::Control::Dynamic::ControlRole::None);
                button->SetUid("b" + std::to_string(w) + "_" + std::to_string(i));
                // Fills rows of five, starting at cell 1: button 7 goes to column 7 % 5 + 1 = 3,
                // row 7 / 5 + 1 = 2. With 25 buttons this fills the 5 x 5 inner size exactly.
                button->Position().SetValue({static_cast<float>(i % 5 + 1), static_cast<float>(i / 5 + 1)});
            }
        }
        // Comes last, when both widgets and their buttons are in the tree.
        stack.RefreshCells(*layout);
        return layout;
    }
    // A main panel without a facade counts as 0, the same as one whose facade has no children yet.
    static std::size_t FacadesUnder(const std::shared_ptr<IWidget>& widget)
    {
        const auto facade = PVA::GUI::ControlFacade::Of(*std::static_pointer_cast<ControlModel>(widget->GetMainPanel()));
        return facade ? facade->Children().size() : 0;
    }

    PresentationSupport::PresentationStack stack;
};

TEST_F(LayoutControllerTest, WidgetsAndTheirFirstLevelComeAtOnceTheRestTenPerParentPerFrame)
{
    // 25 children need three batches, 10 + 10 + 5, so the walk spans the build and two more
    // frames.
    auto layout = Layout(25);
    const auto facade = stack.layoutController.CreateLayout(layout, stack.layer);
    ASSERT_NE(facade, nullptr);
    EXPECT_EQ(facade->Children().size(), 2u);
    for (const auto& widget : layout->Children()) {
        ASSERT_NE(widget->Facade(), nullptr);
        EXPECT_EQ(FacadesUnder(widget), 10u) << "the first ten children at once";
    }
    stack.scene.Step();
    EXPECT_EQ(FacadesUnder(layout->Children()[0]), 20u);
    stack.scene.Step();
    EXPECT_EQ(FacadesUnder(layout->Children()[0]), 25u);
    // The second widget is just as far as the first: the limit counts per parent and is not shared
    // between them.
    EXPECT_EQ(FacadesUnder(layout->Children()[1]), 25u);
    facade->Dispose();
}

TEST_F(LayoutControllerTest, ASecondBuildStopsTheFirstWalkAndKeepsWhatItMade)
{
    auto first = Layout(25);
    const auto firstFacade = stack.layoutController.CreateLayout(first, stack.layer);
    auto second = Layout(3);
    const auto secondFacade = stack.layoutController.CreateLayout(second, stack.layer);
    // Two frames were enough for 25 children in the test above, so after three a first walk still
    // running would show 25 and not 10.
    stack.scene.Step(3);
    EXPECT_EQ(FacadesUnder(first->Children()[0]), 10u) << "the first walk stopped at its next check";
    // Three children fit into the first batch, so this walk needs no later frame.
    EXPECT_EQ(FacadesUnder(second->Children()[0]), 3u);
    firstFacade->Dispose();
    secondFacade->Dispose();
}

TEST_F(LayoutControllerTest, ANestedPanelFinishesItsOwnWalkBeforeItsParentGoesOn)
{
    // The main panel holds an outer panel (an inner panel of 3 and 11 buttons), then 2 buttons.
    auto layout = Layout(0);
    // Layout(0) leaves the main panel empty, so its children are just those attached below, in the
    // order of attachment.
    const auto main = layout->Children()[0]->GetMainPanel();
    auto outer = WidgetTest::NewTyped("outer", ControlType::Panel);
    ModelTest::Attach(main, outer);
    auto inner = WidgetTest::NewTyped("inner", ControlType::Panel);
    ModelTest::Attach(outer, inner);
    for (int i = 0; i < 3; ++i) {
        ModelTest::Attach(inner, WidgetTest::NewTyped("i" + std::to_string(i), ControlType::Button));
    }
    for (int i = 0; i < 11; ++i) {
        ModelTest::Attach(outer, WidgetTest::NewTyped("o" + std::to_string(i), ControlType::Button));
    }
    for (int i = 0; i < 2; ++i) {
        ModelTest::Attach(main, WidgetTest::NewTyped("m" + std::to_string(i), ControlType::Button));
    }
    const auto facadesOf = [](const std::shared_ptr<IEntityModel>& model) {
        const auto facade = PVA::GUI::ControlFacade::Of(*std::static_pointer_cast<ControlModel>(model));
        return facade ? facade->Children().size() : 0;
    };
    const auto facade = stack.layoutController.CreateLayout(layout, stack.layer);
    EXPECT_EQ(facadesOf(inner), 3u) << "a leaf-only panel is made at once";
    // The first batch of the outer panel is the inner panel and 9 of its 11 buttons.
    EXPECT_EQ(facadesOf(outer), 10u) << "ten per parent per frame, the inner panel counting as one";
    EXPECT_EQ(facadesOf(main), 1u) << "the main panel waits for the outer panel's walk";
    stack.scene.Step();
    // The two buttons left over bring the outer panel to 12. Its walk is then done, and the main
    // panel gets its 2 buttons in the same frame: 1 + 2 = 3.
    EXPECT_EQ(facadesOf(outer), 12u);
    EXPECT_EQ(facadesOf(main), 3u);
    for (const std::string uid : {"i2", "o10", "m1"}) {
        EXPECT_NE(std::static_pointer_cast<ControlModel>(layout->FindChildByUID(uid))->Facade(), nullptr) << uid;
    }
    facade->Dispose();
}

TEST_F(LayoutControllerTest, AHiddenControlAndItsSubtreeGetNoFacade)
{
    auto layout = Layout(2);
    auto hidden = WidgetTest::NewTyped("hidden", ControlType::Panel);
    ModelTest::Attach(layout->Children()[0]->GetMainPanel(), hidden);
    ModelTest::Attach(hidden, WidgetTest::NewTyped("inside", ControlType::Button));
    WidgetTest::AddAttribute(hidden, PropertyType::General, AttributeType::Hidden, true);
    const auto facade = stack.layoutController.CreateLayout(layout, stack.layer);
    // The extra frame gives a facade that was merely put off the time to appear.
    stack.scene.Step();
    EXPECT_EQ(hidden->Facade(), nullptr);
    EXPECT_EQ(std::static_pointer_cast<ControlModel>(layout->FindChildByUID("inside"))->Facade(), nullptr);
    // The main panel has three children in the model; only its two buttons are counted here.
    EXPECT_EQ(FacadesUnder(layout->Children()[0]), 2u);
    facade->Dispose();
}

} // namespace
} // namespace LayoutControllerTest
