// The panels' drag pieces in the composed editor at the phone's density: a list reordered by
// dragging its grips with the finger, and a rectangle the finger moves freely between the bars.
#include "panels/PanelsFixture.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/GraphicRaycaster.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/ScrollRect.h"
#include "panels/framework/ContextMenuItemDragHandle.h"
#include "panels/framework/DragHandleView.h"
#include "panels/framework/PanelDraggableListItemGroup.h"
#include "panels/framework/PanelUiDragHandler.h"
#include "panels/overlay/EditorOverlayMenuController.h"
#include "panels/overlay/EditorOverlayMenuView.h"
#include "presentation/grid/ScreenHelper.h"
#include "shell/GuiRect.h"
#include "toolkit/theme/PanelsUiSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace PanelDragTest {
namespace {

using PVA::GUI::ContextMenuItemDragHandle;
using PVA::GUI::GuiRect;

// Six rows of the theme's row height in a viewport three rows high, over the editor's overlay.
// The owner's part of a swap is the test's: the other row goes to its new slot at once.
class DraggableListTest : public pva_test::PanelsFixture {
protected:
    // Six rows make the content twice as high as the three-row viewport, so there are three rows'
    // worth to scroll.
    static constexpr int Rows = 6;

    void SetUp() override
    {
        PanelsFixture::SetUp();
        container_->Resolve<PVA::GUI::EditorOverlayMenuController>().Show();
        auto& base = *container_->Resolve<PVA::GUI::EditorOverlayMenuView>().ContentRect();
        rowHeight_ = PVA::GUI::PanelsUiSettings::Instance()->GetContextMenuEditorPanelItemHeight();
        viewport_ = &GuiRect::Create(scene_, "ListViewport", base, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 3 * rowHeight_});
        viewport_->AddComponent<engine::Image>().SetColor({0.1f, 0.1f, 0.1f, 1});
        viewport_->AddComponent<engine::RectMask2D>();
        // Anchored to the viewport's top edge and as wide as it, since the width delta is 0. The
        // pivot at the top centre makes the rows hang downwards from y 0.
        auto& content = GuiRect::Create(scene_, "ListContent", *viewport_, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, Rows * rowHeight_});
        scroll_ = &viewport_->AddComponent<engine::ScrollRect>();
        scroll_->SetViewport(viewport_);
        scroll_->SetContent(&content);
        scroll_->SetHorizontal(false);
        list_ = &content.AddComponent<PVA::GUI::PanelDraggableListItemGroup>();
        list_->_scroll = scroll_;
        std::vector<ContextMenuItemDragHandle*> handles;
        for (int i = 0; i < Rows; ++i) {
            // Slots count down from the content's top: row 0 sits at y 0 and row 2 at minus two
            // row heights.
            const engine::Vector2 slot{0, -static_cast<float>(i) * rowHeight_};
            auto& row = GuiRect::Create(scene_, ("Row" + std::to_string(i)).c_str(), content, {0, 1}, {1, 1}, {0.5f, 1}, slot, {0, rowHeight_});
            row.AddComponent<engine::Image>().SetColor({0.2f, 0.2f, 0.2f, 1});
            auto& grip = PVA::GUI::DragHandleView::Create(scene_, row);
            // The handle sits on the grip, but its target is the row: the finger takes hold of the
            // small grip and the whole row moves.
            auto& handle = grip.Owner().AddComponent<ContextMenuItemDragHandle>();
            handle._target = engine::ObjectHandle(&row);
            // The slot has to be recorded as well as the position, because the swap handler below
            // places a row by its default position.
            handle.SetDefaultPosition(slot);
            handles.push_back(&handle);
        }
        list_->AddItems(handles);
        // On a swap the handler reads the other row's default position as its new slot and puts
        // the row there without animation. The names are noted in the order dragged row, then
        // passed row.
        swaps_ = list_->OnSwapMenuItems.Subscribe([this](ContextMenuItemDragHandle& item, ContextMenuItemDragHandle& other) {
            swapped_.emplace_back(Name(item), Name(other));
            other.TransformTarget()->SetAnchoredPosition(other.DefaultPosition());
        });
        Frames(2);
    }
    void TearDown() override
    {
        // The handler captures this test object, so its subscription ends before the fixture comes
        // down.
        swaps_.Dispose();
        PanelsFixture::TearDown();
    }
    static std::string Name(const ContextMenuItemDragHandle& handle) { return handle.TransformTarget()->Owner().Name(); }
    // The rows' names in the list's own order, which says nothing of where they are drawn.
    std::vector<std::string> Order() const
    {
        std::vector<std::string> names;
        for (const auto* item : list_->Items()) {
            names.push_back(Name(*item));
        }
        return names;
    }
    // The index counts in the list's current order, so after a swap the same index gives another
    // row. It is not checked against the list's size.
    ContextMenuItemDragHandle& Handle(int index) const { return *list_->Items()[static_cast<std::size_t>(index)]; }
    engine::Vector2 Grip(int index) const { return Centre(Handle(index).Owner()); }
    // The finger goes down on the grip and moves by `by` in steps of at most a third of a row.
    void Press(engine::Vector2 at)
    {
        finger_ = at;
        scene_.PointerDown(0, at);
        Frame();
    }
    // The move is split evenly with a frame after each step, so the list sees the positions in
    // between. A move of 1.6 rows is 4.8 thirds, hence five steps of 0.32 row.
    void Move(engine::Vector2 by)
    {
        const int steps = 1 + static_cast<int>(by.Magnitude() / (rowHeight_ / 3));
        // A copy, because finger_ is overwritten in the loop and each step is measured from where
        // the move began.
        const engine::Vector2 start = finger_;
        for (int step = 1; step <= steps; ++step) {
            finger_ = start + by * (static_cast<float>(step) / static_cast<float>(steps));
            scene_.PointerMove(0, finger_);
            Frames(1);
        }
    }
    void Lift()
    {
        scene_.PointerUp(0, finger_);
        Frame();
    }

    float rowHeight_ = 0;
    engine::SceneObject* viewport_ = nullptr;
    engine::ScrollRect* scroll_ = nullptr;
    PVA::GUI::PanelDraggableListItemGroup* list_ = nullptr;
    // The last pointer position, carried from Press through Move to Lift, so consecutive moves add
    // up.
    engine::Vector2 finger_;
    std::vector<std::pair<std::string, std::string>> swapped_;
    engine::Subscription swaps_;
};

// In row heights from the press, the finger goes to 1 above, then 0.6, 1.6 and again 0.6 below.
// That gives no swap, one, a second, and one back, which leaves Row0 in the second slot.
TEST_F(DraggableListTest, TheFirstRowGoesNoHigherAndDownwardsSwapsOncePerRowItPasses)
{
    ASSERT_GT(rowHeight_, 0);
    Press(Grip(0));
    Move({0, rowHeight_});
    ASSERT_EQ(list_->DraggedItem(), &Handle(0));
    // Half a row plus one unit: a row 80 high would have to be 41 away from its slot before it
    // swaps.
    EXPECT_FLOAT_EQ(list_->PositionChangeThreshold(), rowHeight_ / 2 + 1);
    EXPECT_TRUE(swapped_.empty()) << "nothing above the first row";
    auto* lifted = Handle(0).TransformTarget()->Owner().GetComponent<engine::Canvas>();
    ASSERT_NE(lifted, nullptr) << "the dragged row draws above the others";
    EXPECT_TRUE(lifted->OverrideSorting());
    EXPECT_EQ(lifted->SortingOrder(), ContextMenuItemDragHandle::DraggedSortingOrder);

    // Down past half a row from its slot: one swap; past the next row's half: one more.
    Move({0, -(rowHeight_ + rowHeight_ * 0.6f)});
    // The first full row of this move just undoes the upward one, so 0.6 row is left below the
    // slot: past one threshold and short of the next.
    EXPECT_EQ(swapped_, (std::vector<std::pair<std::string, std::string>>{{"Row0", "Row1"}}));
    Move({0, -rowHeight_});
    EXPECT_EQ(swapped_.size(), 2u);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Row1", "Row2", "Row0", "Row3", "Row4", "Row5"}));
    Move({0, rowHeight_});
    EXPECT_EQ(swapped_.back(), (std::pair<std::string, std::string>{"Row0", "Row2"})) << "and back up one row";
    EXPECT_EQ(Order(), (std::vector<std::string>{"Row1", "Row0", "Row2", "Row3", "Row4", "Row5"}));

    Lift();
    EXPECT_EQ(list_->DraggedItem(), nullptr);
    EXPECT_FALSE(viewport_->GetComponent<engine::RectMask2D>()->Enabled()) << "drawn unclipped for one frame";
    // Time for the released row to slide into its slot and for the viewport's mask to come back.
    Frames(12);
    EXPECT_TRUE(viewport_->GetComponent<engine::RectMask2D>()->Enabled());
    // Found by name, since the swaps have put Row1 at index 0.
    auto& row = *scene_.FindObject("Row0");
    EXPECT_EQ(row.Transform().AnchoredPosition(), (engine::Vector2{0, -rowHeight_})) << "slid into the second slot";
    EXPECT_EQ(row.GetComponent<engine::Canvas>(), nullptr) << "the lift is gone with the drag";
    EXPECT_EQ(row.GetComponent<engine::GraphicRaycaster>(), nullptr);
}

TEST_F(DraggableListTest, AFingerNearTheBottomOfTheViewportScrollsTheListDown)
{
    // A normalized position of 1 is the top of the list, and it falls as the list scrolls down.
    scroll_->SetVerticalNormalizedPosition(1);
    Frames(1);
    Press(Grip(1));
    // From the second of the three rows in view, 1.3 rows down brings the finger close to the
    // viewport's lower edge.
    Move({0, -rowHeight_ * 1.3f});
    // Kept to compare with the position five frames later, when the finger has not moved: the
    // scrolling must go on without new pointer events.
    const float near = scroll_->VerticalNormalizedPosition();
    EXPECT_LT(near, 1.0f) << "the rows further down come into view";
    Frames(5);
    EXPECT_LT(scroll_->VerticalNormalizedPosition(), near) << "on every frame the finger stays there";
    Lift();
    const float dropped = scroll_->VerticalNormalizedPosition();
    Frames(5);
    EXPECT_NEAR(scroll_->VerticalNormalizedPosition(), dropped, 0.01f) << "the scrolling ends with the drag";
}

TEST_F(DraggableListTest, MovesPastEitherEndOrOfRemovedRowsDoNothing)
{
    // The moves are called directly, with no drag under way. The first row has no neighbour above
    // and the last none below, so no swap is reported.
    list_->TryMoveMenuItemUp(Handle(0));
    list_->TryMoveMenuItemDown(Handle(Rows - 1));
    EXPECT_TRUE(swapped_.empty());
    // This reference stays with Row1 whatever index it has later, while Handle(1) means Row0 after
    // the swap.
    auto& second = Handle(1);
    const auto secondSlot = second.DefaultPosition();
    list_->TryMoveMenuItemUp(second);
    EXPECT_EQ(Order().front(), "Row1");
    EXPECT_EQ(second.DefaultPosition(), (engine::Vector2{0, 0})) << "the two rows' slots are swapped";
    EXPECT_EQ(Handle(1).DefaultPosition(), secondSlot);

    list_->RemoveItem(second);
    EXPECT_EQ(Order().front(), "Row0");
    EXPECT_EQ(second.OnBeginDragAction.Count(), 0u) << "a removed grip is let go";
    // The row object itself is destroyed, not taken out through the list. With Row1 already
    // removed, four of the six rows remain.
    scene_.Destroy(Handle(0).TransformTarget()->Owner());
    Frames(1);
    EXPECT_EQ(Order().size(), static_cast<std::size_t>(Rows - 2)) << "a destroyed row leaves the list";
    // Clearing also drops the swap event's subscribers, this test's own among them.
    list_->ClearItems();
    EXPECT_TRUE(Order().empty());
    EXPECT_EQ(list_->OnSwapMenuItems.Count(), 0u);
}

TEST_F(DraggableListTest, TheGripTakesTheThemesSizeAndDotColour)
{
    const auto& theme = *PVA::GUI::PanelsUiSettings::Instance();
    const auto* grip = Handle(0).Owner().GetComponent<PVA::GUI::DragHandleView>();
    ASSERT_NE(grip, nullptr);
    EXPECT_EQ(grip->Transform().SizeDelta().x, theme.GetDragHandleSize().width);
    // Asserted before the first and last dots are read, as an empty list has neither.
    ASSERT_EQ(grip->_dots.size(), static_cast<std::size_t>(PVA::GUI::DragHandleView::DotColumns * PVA::GUI::DragHandleView::DotRows));
    EXPECT_EQ(grip->_dots.front()->GetColor(), theme.GetDragHandleDotsColor());
    EXPECT_EQ(grip->_dots.back()->Transform().SizeDelta().x, theme.GetDragHandleDotsSize().width);
}

class FreeDragTest : public pva_test::PanelsFixture {};

TEST_F(FreeDragTest, TheFingerMovesTheRectangleByItsOwnMoveAndNotPastTheBars)
{
    container_->Resolve<PVA::GUI::EditorOverlayMenuController>().Show();
    auto& base = *container_->Resolve<PVA::GUI::EditorOverlayMenuView>().ContentRect();
    auto& card = GuiRect::Create(scene_, "Card", base, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 200});
    card.AddComponent<engine::Image>().SetColor({1, 1, 1, 1});
    auto& handler = card.AddComponent<PVA::GUI::PanelUiDragHandler>();
    engine::Vector2 moved;
    // Sums the reported deltas, so the total can be compared with how far the rectangle went.
    auto drags = handler.OnDragAction.Subscribe([&moved](engine::Vector2 delta) { moved = moved + delta; });
    Frames(2);
    const auto start = card.Transform().AnchoredPosition();
    Drag(Centre(card), {120, -80});
    // Screen pixels per GUI unit: at a ratio of 2, a finger move of 120 pixels would be 60 units.
    // The width's ratio serves for both axes.
    const auto ratio = PVA::GUI::ScreenHelper::Instance()->ScreenToGuiAspect().width;
    EXPECT_NEAR(card.Transform().AnchoredPosition().x - start.x, moved.x, 0.01f);
    EXPECT_NEAR(moved.x, 120 / ratio, 1.0f) << "the finger's move in GUI units";
    EXPECT_NEAR(card.Transform().AnchoredPosition().y - start.y, -80 / ratio, 1.0f);

    // Far more than the room above the card, so the limit at the top has to stop it.
    Drag(Centre(card), {0, 4000});
    const auto screen = scene_.ScreenSize();
    // Corner 1 is the top left one, so its y is the card's upper edge on the screen.
    const auto top = card.Transform().GetWorldCorners()[1].y;
    EXPECT_LT(top, screen.y) << "held below the top of the screen";
    EXPECT_GT(top, screen.y / 2) << "yet it went up";
}

} // namespace
} // namespace PanelDragTest
