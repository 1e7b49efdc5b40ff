/*
 * Builds small control trees by hand and checks how the model walks them, finds properties and
 * makes its grid slots per orientation. The two walks differ: GetAllChildren() puts direct
 * children before deeper ones, while IterateChildrenRecursive() goes down each branch first. Order
 * is checked by joining the one-letter uids.
 */
#include "network/models/NetworkEntityModel.h"
#include "network/models/NetworkWidgetModel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using namespace PVA::Core::Models;
using PVA::Core::States::ApplicationOrientation;
using PVA::Network::NetworkEntityModel;
using PVA::Network::NetworkEntityModelProperty;
using PVA::Network::NetworkWidgetModel;

// Children is assigned only when some were given, so a leaf keeps the member's default state
// instead of getting an empty list.
NetworkEntityModel Node(const std::string& uid, std::vector<NetworkEntityModel> children = {})
{
    NetworkEntityModel model;
    model.ControlUid = uid;
    model.ControlType = ControlType::Panel;
    if (!children.empty()) {
        model.Children = std::move(children);
    }
    return model;
}

// a( b( d e ) c( f ) )
NetworkEntityModel Tree()
{
    return Node("a", {Node("b", {Node("d"), Node("e")}), Node("c", {Node("f")})});
}

TEST(NetworkEntityModelTest, AllChildrenListsDirectChildrenFirstThenEachChildsDescendants)
{
    // The root itself is not listed: b and c come first, then d and e from b, then f from c.
    const auto tree = Tree();
    std::string order;
    for (const auto* child : tree.GetAllChildren()) {
        order += child->ControlUid;
    }
    EXPECT_EQ(order, "bcdef");
    EXPECT_TRUE(Node("x").GetAllChildren().empty());
}

TEST(NetworkEntityModelTest, IterationVisitsEachControlBeforeItsChildren)
{
    NetworkWidgetModel widget;
    widget.Children = {Tree(), Node("g")};
    std::string order;
    widget.IterateChildrenRecursive([&](NetworkEntityModel& model) { order += model.ControlUid; });
    // The whole branch of a, with b before d and e, and c before f, is finished before its sibling
    // g.
    EXPECT_EQ(order, "abdecfg");
}

TEST(NetworkEntityModelTest, PropertyLookupLooksIntoSubPropertiesBeforeTheNextProperty)
{
    NetworkEntityModel model;
    EXPECT_EQ(model.GetProperty(PropertyType::Text), nullptr);
    // Both the sub-property of the first property and the second property are of type Text, so the
    // result shows which is met first.
    model.Properties.emplace(2);
    auto& first = model.Properties->at(0);
    first.PropertyType = PropertyType::Action;
    first.SubProperties.resize(1);
    first.SubProperties[0].PropertyType = PropertyType::Text;
    model.Properties->at(1).PropertyType = PropertyType::Text;
    EXPECT_EQ(model.GetProperty(PropertyType::Text), &first.SubProperties[0]);
    EXPECT_EQ(model.GetProperty(PropertyType::Action), &first);

    first.Attributes.resize(2);
    first.Attributes[1].AttributeType = AttributeType::Action;
    EXPECT_EQ(first.GetAttribute(AttributeType::Action), &first.Attributes[1]);
    EXPECT_EQ(first.GetAttribute(AttributeType::Text), nullptr);
}

TEST(NetworkEntityModelTest, GridPropsSlotsAreMadeTaggedAndAnyIsRefused)
{
    auto model = Node("x");
    // This getter makes nothing, unlike GetGridProps(), which adds both slots even when one
    // orientation is asked for.
    EXPECT_EQ(model.GetNonDefaultGridProps(), nullptr);
    const auto landscape = model.GetGridProps(ApplicationOrientation::L);
    EXPECT_EQ(landscape->ForControl(), ControlType::Panel);
    ASSERT_EQ(model.GridProps->size(), 2u);
    // Without a running app the current orientation is landscape.
    EXPECT_EQ(model.GetGridProps(ApplicationOrientation::None), landscape);
    EXPECT_THROW(model.GetGridProps(ApplicationOrientation::Any), std::out_of_range);

    // The slots exist by now but still have their default size, so neither counts. Once portrait,
    // at index 1, has a size it is returned; when landscape gets one too, landscape wins.
    EXPECT_EQ(model.GetNonDefaultGridProps(), nullptr);
    model.GetGridProps(ApplicationOrientation::P)->SetOuterSize({2, 1});
    EXPECT_EQ(model.GetNonDefaultGridProps(), model.GridProps->at(1));
    landscape->SetOuterSize({1, 1});
    EXPECT_EQ(model.GetNonDefaultGridProps(), landscape);

    // A shorter list from the desktop: the missing slot is made like an absent one.
    model.GridProps->resize(1);
    EXPECT_NE(model.GetGridProps(ApplicationOrientation::P), nullptr);
}

} // namespace
