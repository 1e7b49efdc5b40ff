/*
 * Checks the control factory against a table that pairs control types with the exact model class
 * each must yield. The fixture builds a new container, factory, widget and parent control for
 * every case, so child counts start at zero. A derived suite reuses that fixture with its own
 * table of types that end in the logged fallback. One plain test covers a widget as parent and a
 * call with no parents at all.
 */
#include "model/widgets/WidgetTestKit.h"

#include "engine/container/Container.h"
#include "model/controls/factory/ControlModelCustomFactory.h"
#include "model/controls/kinds/ControlKinds.h"

#include <gtest/gtest.h>

#include <typeindex>

using namespace ModelTest;
using namespace WidgetTest;
using PVA::Control::Dynamic::ControlRole;

namespace {

// A std::type_info can't be copied into a table, so the expected class is kept as a type_index,
// which converts from typeid and compares by value.
struct KindCase {
    ControlType type;
    std::type_index kind;
};

class ControlFactoryTest : public ::testing::TestWithParam<KindCase> {
protected:
    engine::Container container;
    // Takes the container in its initializer, so container must stay declared above it.
    ControlModel::CustomFactory factory{container, nullptr};
    std::shared_ptr<WidgetModel> widget = NewWidget("w");
    std::shared_ptr<DefaultControlModel> parent = NewControl("parent");
};

} // namespace

TEST_P(ControlFactoryTest, MakesTheKindAndAttachesIt)
{
    // Starts from 2, so the 3 expected below shows that the child takes its parent's level plus
    // one.
    parent->NestingLevel().SetValue(2);
    const auto control = factory.Create(GetParam().type, widget, parent, ControlRole::Master);
    ASSERT_NE(control, nullptr);
    // typeid of the dereferenced pointer gives the runtime class, so a subclass or base of the
    // expected kind fails too.
    EXPECT_EQ(std::type_index(typeid(*control)), GetParam().kind);
    EXPECT_EQ(control->GetControlType(), GetParam().type);
    EXPECT_EQ(control->Uid(), "");
    EXPECT_EQ(control->ControlRole(), ControlRole::Master);
    EXPECT_EQ(control->GetParentWidget(), widget);
    EXPECT_EQ(control->ParentControl(), parent);
    EXPECT_EQ(control->NestingLevel().Value(), 3);
    ASSERT_EQ(parent->GetChildrenCount(), 1);
    EXPECT_EQ(parent->Children()[0], control);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ControlFactoryTest,
    ::testing::Values(KindCase{ControlType::MainPanel, typeid(MainPanelModel)}, KindCase{ControlType::Panel, typeid(PanelModel)},
                      KindCase{ControlType::Button, typeid(ButtonModel)}, KindCase{ControlType::Label, typeid(LabelModel)},
                      KindCase{ControlType::ProgressBar, typeid(ProgressBarModel)},
                      KindCase{ControlType::BarGraph, typeid(BarGraphModel)}, KindCase{ControlType::Slider, typeid(SliderModel)},
                      KindCase{ControlType::Checkbox, typeid(CheckboxModel)},
                      KindCase{ControlType::Radiobutton, typeid(RadiobuttonModel)},
                      KindCase{ControlType::InputField, typeid(InputFieldModel)},
                      KindCase{ControlType::Toggle, typeid(ToggleModel)}, KindCase{ControlType::Switch, typeid(SwitchModel)},
                      KindCase{ControlType::RadioButtonGroup, typeid(RadioButtonGroupModel)},
                      KindCase{ControlType::ToggleSwitch, typeid(ToggleSwitchModel)},
                      KindCase{ControlType::KeyboardInputEmulator, typeid(KeyboardInputEmulatorModel)},
                      KindCase{ControlType::TouchpadInputEmulator, typeid(TouchpadInputEmulatorModel)},
                      KindCase{ControlType::Tabs, typeid(TabsModel)}, KindCase{ControlType::Tab, typeid(TabModel)},
                      KindCase{ControlType::ToggleBar, typeid(ToggleBarModel)}, KindCase{ControlType::Stepper, typeid(StepperModel)},
                      KindCase{ControlType::Line, typeid(LineModel)}));

// Every TEST_P of a suite runs with every table instantiated for it, so the fallback cases need a
// suite of their own.
class UnsupportedTypeTest : public ControlFactoryTest {};

TEST_P(UnsupportedTypeTest, FallsBackToAnUnattachedDefaultControl)
{
    engine::LogCapture log;
    // Asks for Slave with a real widget and parent, so the None role and null links checked below
    // show that the fallback drops all three arguments.
    const auto control = factory.Create(GetParam().type, widget, parent, ControlRole::Slave);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(std::type_index(typeid(*control)), GetParam().kind);
    EXPECT_TRUE(Logged(log, "Control type " + EnumText(GetParam().type) + " is not supported in ControlModel factory."));
    EXPECT_EQ(parent->GetChildrenCount(), 0);
    EXPECT_EQ(control->ParentControl(), nullptr);
    EXPECT_EQ(control->GetParentWidget(), nullptr);
    EXPECT_EQ(control->ControlRole(), ControlRole::None);
}

INSTANTIATE_TEST_SUITE_P(Unsupported, UnsupportedTypeTest,
                         ::testing::Values(KindCase{ControlType::Widget, typeid(DefaultControlModel)},
                                           KindCase{ControlType::None, typeid(DefaultControlModel)},
                                           KindCase{ControlType::ScrollPanel, typeid(DefaultControlModel)},
                                           KindCase{ControlType::ClipboardManagerContentFilterPanel, typeid(DefaultControlModel)},
                                           KindCase{static_cast<ControlType>(99), typeid(DefaultControlModel)}));

// Not part of either table, so GetParam must not be called in here.
TEST_F(ControlFactoryTest, WidgetParentAndSlaveRole)
{
    // The widget is passed twice, as owner and as parent. The new panel sits at level 1 and
    // becomes the widget's main panel, although its type is Panel and not MainPanel.
    const auto control = factory.Create(ControlType::Panel, widget, widget, ControlRole::Slave);
    EXPECT_EQ(control->ControlRole(), ControlRole::Slave);
    EXPECT_EQ(control->NestingLevel().Value(), 1);
    EXPECT_EQ(widget->GetMainPanel(), control);
    const auto loose = factory.Create(ControlType::Button, nullptr, nullptr, ControlRole::None);
    EXPECT_EQ(loose->GetParent(), nullptr);
    // Has no result to check; an exception thrown here would fail the test.
    factory.Validate();
}
