#include "link/info/elements/ControlElementInfo.h"

#include <gtest/gtest.h>

namespace {

using namespace NetworkCore;
using Pavox::Network::Proto::TcpMessage;

// Counts the saves that reach the root.
class CountingRoot : public AInfo {
public:
    CountingRoot() : AInfo("root", "r") {}
    void Save() override { ++saves; }
    int saves = 0;
};

TEST(ControlElementTree, ChildrenKnowTheirParentAndSavesTravelUp)
{
    CountingRoot root;
    auto child = std::make_shared<AInfo>("child", "c");
    auto grandchild = std::make_shared<AInfo>("grandchild", "g");
    EXPECT_TRUE(root.AddChildElement(child));
    EXPECT_TRUE(child->AddChildElement(grandchild));
    EXPECT_EQ(grandchild->Parent(), child.get());
    grandchild->Save();
    EXPECT_EQ(root.saves, 1);

    EXPECT_FALSE(root.AddChildElement(child));  // listed already
    AInfo other("other", "o");
    EXPECT_FALSE(other.AddChildElement(grandchild));  // has a parent
    EXPECT_TRUE(other.ChildElements().empty());
    EXPECT_EQ(grandchild->Parent(), child.get());

    EXPECT_TRUE(child->RemoveChildElement(grandchild));
    EXPECT_EQ(grandchild->Parent(), nullptr);
    EXPECT_FALSE(child->RemoveChildElement(grandchild));
    EXPECT_TRUE(grandchild->SetParent(&other));
    EXPECT_FALSE(grandchild->SetParent(child.get()));
    grandchild->RemoveParent(child.get());
    EXPECT_EQ(grandchild->Parent(), &other);
    grandchild->RemoveParent(&other);
    EXPECT_EQ(grandchild->Parent(), nullptr);
}

TEST(ControlElementTree, CopyTakesNameAndChildrenOnly)
{
    AInfo source("name", "uid");
    auto child = std::make_shared<AInfo>("child", "c");
    source.AddChildElement(child);
    const AInfo copy(source);
    EXPECT_EQ(copy.Name(), "name");
    EXPECT_FALSE(copy.UId());
    EXPECT_EQ(copy.ChildElements().front(), child);
}

TEST(ControlElementInfo, FromTheWireWithDefaultsForAbsentRecords)
{
    TcpMessage::ControlElementsInfo proto;
    proto.set_name("n");
    proto.set_uid("u");
    proto.mutable_position()->set_x(-1);
    proto.mutable_position()->set_y(2);
    proto.mutable_size()->set_width(30);
    proto.mutable_size()->set_height(40);
    auto element = ControlElementInfo::Deserialize(&proto);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->Position().X(), -1);
    EXPECT_EQ(element->Size().Height(), 40);
    ASSERT_TRUE(element->Icon());
    EXPECT_EQ(element->Icon()->IconWidth(), 0u);
    EXPECT_EQ(element->Icon()->PassportHash(), "");
    EXPECT_EQ(element->ClipboardItem()->ContentType(), TcpMessage::None);
    EXPECT_FALSE(element->AssetItemId());

    proto.mutable_clipboarditem()->set_contenttype(TcpMessage::Text);
    proto.mutable_clipboarditem()->set_caption("cap");
    element = ControlElementInfo::Deserialize(&proto);
    EXPECT_EQ(element->ClipboardItem()->Caption(), "cap");
    EXPECT_EQ(ControlElementInfo::Deserialize(nullptr), nullptr);

    const ControlElementInfo bare(ARemoteControlInfo("n", "u", PositionInfo(1, 2), SizeInfo(3, 4)));
    EXPECT_FALSE(bare.Icon());
    EXPECT_EQ(bare.Size().Width(), 3);
}

} // namespace
