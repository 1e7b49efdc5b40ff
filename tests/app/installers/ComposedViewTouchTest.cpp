// A finger on the drawn layout, in the composed app: a tap on a widget switched off shows the
// "Widget disabled" hint.
#include "app/installers/ComposedLayoutPointerFixture.h"
#include "model/widgets/WidgetTestKit.h"
#include "engine/scene/Canvas.h"
#include "presentation/views/WidgetView.h"
#include "presentation/facades/WidgetFacade.h"
#include "shell/hints/PopupHintController.h"
#include "shell/hints/PopupHintView.h"
#include "toolkit/gui/UiLabel.h"

#include <gtest/gtest.h>

namespace ComposedViewTouchTest {
namespace {

using PVA::Core::Models::AttributeType;
using PVA::Core::Models::PropertyType;

class DisabledWidgetTest : public pva_test::ComposedLayoutPointerFixture {
protected:
    void SetUp() override { Open(false); }
    void Open(bool editor)
    {
        SetUpLayout(editor);
        PutConnectionScreenAway();
        CloseToasts();
    }
    std::shared_ptr<PVA::Core::Models::WidgetModel> Home() const
    {
        for (const auto& widget : layout_->Children()) {
            if (widget->Uid() == "w-home") {
                return std::static_pointer_cast<PVA::Core::Models::WidgetModel>(widget);
            }
        }
        return nullptr;
    }
    void PrepareLayout() override
    {
        WidgetTest::AddAttribute(Home(), PropertyType::General, AttributeType::Enabled, false);
    }
};

TEST_F(DisabledWidgetTest, ATapOnAWidgetSwitchedOffShowsTheWidgetDisabledHint)
{
    auto& hints = container_->Resolve<PVA::GUI::PopupHintController>();
    ASSERT_FALSE(hints.IsShowing());
    const auto facade = Home()->Facade();
    ASSERT_NE(facade, nullptr);
    const auto* view = dynamic_cast<PVA::GUI::WidgetView*>(facade->View());
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->Block->ActiveInHierarchy()) << "the widget switched off is covered by its block";
    // A drag over the widget is no tap: it asks nothing.
    Drag(Centre("Button_h-lights"), {0, -200});
    Frames(3);
    EXPECT_FALSE(hints.IsShowing());
    Tap(Centre("Button_h-lights"));
    ASSERT_TRUE(hints.IsShowing()) << "the tap reaches the widget's block and asks for the hint";
    EXPECT_EQ(hints.View().Title->GetText(), "Widget disabled");
    EXPECT_EQ(hints.View().Message->GetText(), "This widget is switched off on the computer.");
}

// Drawn in the editor, the widget's block goes on the editor's sorting layer; in view mode on the app's.
class EditorDisabledWidgetTest : public DisabledWidgetTest {
protected:
    void SetUp() override { Open(true); }
};

std::string BlockLayer(const PVA::Core::Models::WidgetModel& widget)
{
    const auto* view = dynamic_cast<PVA::GUI::WidgetView*>(widget.Facade()->View());
    return view->Block->GetComponent<engine::Canvas>()->SortingLayerName();
}

TEST_F(DisabledWidgetTest, TheBlockIsOnTheAppsLayerInViewMode) { EXPECT_EQ(BlockLayer(*Home()), "PVA"); }
TEST_F(EditorDisabledWidgetTest, TheBlockIsOnTheEditorsLayerInTheEditor) { EXPECT_EQ(BlockLayer(*Home()), "Editor"); }

} // namespace
} // namespace ComposedViewTouchTest
