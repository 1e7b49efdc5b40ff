/*
 * Checks that edits made to a master in editor mode are repeated on its copies, and which changes
 * must stay local. The fixture fills a cluster of one master and two copies, then a test edits an
 * attribute or raises a grid event by hand. Attribute edits end as commands in RecordedCommands,
 * whereas grid changes are read back from the copies' models. Switching the cloneable flag off
 * takes another route and ends the cluster.
 */
#include "runtime/dynamic/DynamicRuntimeKit.h"

#include "foundation/app/AppModeType.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/events/ControlEvents.h"
#include "plugins/IAttributeValueCommands.h"
#include "runtime/dynamic/CloneableControlAttributeChangeHandler.h"
#include "runtime/dynamic/DynamicControlAttributeManager.h"

#include <gtest/gtest.h>

namespace {

using namespace DynamicTest;

// Stands in for the sender of value commands. The two lists run in parallel, one entry in each per
// command, and a value that is not a string is recorded as an empty text.
struct RecordedCommands final : PVA::Network::IAttributeValueCommands {
    void SetAttributeValue(const std::shared_ptr<IAttribute>& attribute, DynamicValue value) override
    {
        targets.push_back(attribute->Control()->Uid());
        values.push_back(value.As<std::string>().value_or(""));
    }
    std::vector<std::string> targets;
    std::vector<std::string> values;
};

std::shared_ptr<IAttribute> TextAttribute(const std::shared_ptr<ControlModel>& control)
{
    return control->GetPropertyEditable(PropertyType::Text)->GetAttribute(AttributeType::Text);
}

class DynamicEditorPropagationTest : public ::testing::Test {
protected:
    DynamicEditorPropagationTest()
    {
        // The members are already constructed when this body runs, so the attribute manager and
        // the flag handler exist before the first copy is made.
        runtime.Push(tree.label, Items({"1", "2", "3"}));
        runtime.Frames(12);
    }
    // Index 0 is the master, so the copies are 1 and 2.
    std::shared_ptr<ControlModel> Copy(int index) const { return tree.mainPanel->Children()[static_cast<std::size_t>(index)]; }

    DynamicRuntime runtime;
    ClusterTree tree;
    RecordedCommands commands;
    std::optional<PVA::Core::States::AppModeType> mode = PVA::Core::States::AppModeType::Editor;
    // The mode is read through the lambda at the time of the call, which lets a test switch to
    // view mode midway. commands and mode are declared earlier because this object refers to both.
    DynamicControlAttributeManager attributes{commands, [this] { return mode; }};
    CloneableControlAttributeChangeHandler cloneableOff{runtime.lifeCycle, runtime.removeSystem};
};

TEST_F(DynamicEditorPropagationTest, AnEditOfTheMastersLabelReachesItAndEveryCopyAsOneCommandEach)
{
    ASSERT_EQ(tree.mainPanel->Children().size(), 3u);
    attributes.OnAttributeEdited(TextAttribute(tree.label), DynamicValue(std::string("edited")));
    // The master's own label comes first, then the matching label in each copy: three commands for
    // one edit.
    EXPECT_EQ(commands.targets, (std::vector<std::string>{"cell-label", Copy(1)->Children()[0]->Uid(), Copy(2)->Children()[0]->Uid()}));
    EXPECT_EQ(commands.values, (std::vector<std::string>(3, "edited")));

    commands.targets.clear();
    mode = PVA::Core::States::AppModeType::View;
    attributes.OnAttributeEdited(TextAttribute(tree.label), DynamicValue(std::string("in view")));
    tree.label->Move({3, 3});
    PVA::Core::Signals::ControlGridPropertyChangedEvent::Invoke({tree.label, GridPropType::Position});
    EXPECT_TRUE(commands.targets.empty()) << "nothing is repeated in view mode";
    EXPECT_NE(Copy(1)->Children()[0]->Position().Value(), (engine::Vector2{3, 3}));
}

TEST_F(DynamicEditorPropagationTest, TheCloneableFlagItselfAndControlsOutsideClustersAreNotPropagated)
{
    // The flag marks the master itself. Repeating it would send the change to the copies, which is
    // why no command may appear here.
    const auto cloneable = WidgetTest::AddAttribute(tree.master, PropertyType::General, AttributeType::Cloneable, DynamicValue(true));
    attributes.OnAttributeEdited(cloneable, DynamicValue(false));
    auto loose = WidgetTest::NewTyped("loose", ControlType::Label);
    attributes.OnAttributeEdited(WidgetTest::AddAttribute(loose, PropertyType::Text, AttributeType::Text, DynamicValue(std::string("x"))),
                                 DynamicValue(std::string("y")));
    EXPECT_TRUE(commands.targets.empty());
}

TEST_F(DynamicEditorPropagationTest, GridChangesOfAMastersChildFollowOnTheCopiesButTheMastersOwnCellDoesNot)
{
    using PVA::Core::Signals::ControlGridPropertyChangedEvent;
    tree.label->Move({2, 2});
    ControlGridPropertyChangedEvent::Invoke({tree.label, GridPropType::Position});
    EXPECT_EQ(Copy(1)->Children()[0]->Position().Value(), (engine::Vector2{2, 2}));
    EXPECT_EQ(Copy(2)->Children()[0]->Position().Value(), (engine::Vector2{2, 2}));

    // Remembered before the master moves. Master and copies each occupy their own cell, so
    // repeating the master's position would stack them on {5, 5}.
    const auto copyCell = Copy(1)->Position().Value();
    tree.master->Move({5, 5});
    ControlGridPropertyChangedEvent::Invoke({tree.master, GridPropType::Position});
    EXPECT_EQ(Copy(1)->Position().Value(), copyCell);

    // Size, unlike position, is shared: the copies follow the master's outer size.
    tree.master->ResizeOuter({2, 1});
    ControlGridPropertyChangedEvent::Invoke({tree.master, GridPropType::OuterSize});
    EXPECT_EQ(Copy(2)->OuterSize().Value(), (GSize{2, 1}));

    Copy(1)->ResizeOuter({1, 1});
    ControlGridPropertyChangedEvent::Invoke({Copy(1), GridPropType::OuterSize});
    EXPECT_EQ(Copy(2)->OuterSize().Value(), (GSize{2, 1})) << "a copy's change is never repeated";
}

TEST_F(DynamicEditorPropagationTest, SwitchingTheCloneableFlagOffDeletesTheCopiesAndEndsTheCluster)
{
    // Held here because the store lets go of the cluster, and IsDisposed has to be read
    // afterwards.
    const auto cluster = runtime.Cluster("cell");
    // The setter is the sole trigger; no frame runs before the checks, so copies and cluster must
    // be gone when it returns.
    tree.master->SetCloneable(false);
    EXPECT_FALSE(runtime.Cluster("cell"));
    EXPECT_TRUE(cluster->IsDisposed());
    EXPECT_EQ(tree.mainPanel->Children().size(), 1u);
    EXPECT_FALSE(tree.master->DynamicData());
}

} // namespace
