// Pulling a drawn layout down in view mode with a real finger, on a panel that scrolls: a drag
// that begins with the panel at either end of its scroll pulls (its position read with a
// tolerance), a drag with the panel scrolled to its middle only scrolls, and a drag on the panel
// itself at its bottom does not pull while its content is taller than it.
#include "app/installers/ComposedLayoutPointerFixture.h"
#include "foundation/android/AndroidMetrics.h"
#include "model/events/LayoutEvents.h"
#include "network/events/NetworkEvents.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/views/ControlView.h"
#include "shell/refresh/LayoutRefreshService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ComposedPullToRefreshTest {
namespace {

using PVA::Core::Models::GSize;
using PVA::Core::Models::Orientation;
using PVA::GUI::ControlFacade;

class ComposedPullToRefreshTest : public pva_test::ComposedLayoutPointerFixture {
protected:
    void SetUp() override
    {
        SetUpLayout(false);
        subscription_ = PVA::Core::Signals::LayoutRefreshEvent::SubscribeToken([this] { ++refreshes_; });
    }
    // The scenes panel scrolls up and down; its movie button runs through all six rows of its
    // content, twice the panel's height, so a finger finds the button at any scroll position.
    void PrepareLayout() override
    {
        const auto panel = Control("h-scenes");
        panel->ChangeScrollOrientation(Orientation::Vertical);
        panel->IsScrollable().SetValue(true);
        panel->ResizeInner({6, 6});
        Control("h-movie")->ResizeOuter({3, 6});
    }
    PVA::GUI::ControlView& PanelView() const { return *ControlFacade::Of(*Control("h-scenes"))->GetControlView(); }
    // A finger on `where` moved 300 dp down the screen in steps, and lifted.
    void PullDown(engine::Vector2 where) { Drag(where, {0, -300 * PVA::Core::AndroidMetrics::Density()}); }
    // A point at a share of the panel's width and height, from its lower left.
    engine::Vector2 OnPanel(float x, float y) const
    {
        const auto corners = PanelView().Owner().Transform().GetWorldCorners();
        return {corners[0].x + (corners[2].x - corners[0].x) * x, corners[0].y + (corners[2].y - corners[0].y) * y};
    }
    // Ends a refresh the way the desktop does, by sending the layout, and waits for the spinner.
    void EndRefresh(PVA::GUI::LayoutRefreshService& service)
    {
        PVA::Core::Signals::NetworkLayoutReceivedEvent::Invoke();
        for (int i = 0; i < 120 && service.IsRefreshing(); ++i) {
            Frame();
        }
    }

    int refreshes_ = 0;
    engine::Subscription subscription_;
};

TEST_F(ComposedPullToRefreshTest, APullStartsAtEitherEndOfAScrolledPanelAndNotInItsMiddle)
{
    auto& service = container_->Resolve<PVA::GUI::LayoutRefreshService>();
    ASSERT_EQ(container_->Resolve<PVA::Core::Controllers::AppModeStateController>().CurrentState()->GetAppModeType(),
              PVA::Core::States::AppModeType::View);
    ASSERT_NE(ControlFacade::Of(*Control("h-scenes")), nullptr) << "the panel is drawn";
    ASSERT_TRUE(PanelView().IsScrollRectEnabled()) << "the panel scrolls";
    ASSERT_GT(PanelView().ScrollContentSize().y, PanelView().ScrollViewportSize().y + 1) << "its content is taller than it";
    struct Case {
        const char* name;
        float position;  // 1: scrolled to the top, 0: to the bottom
        bool onPanel;    // the finger on the panel's own ground, not on its button
        int refreshes;
    };
    const std::vector<Case> cases{
        {"at the top, on the button", 1, false, 1},
        {"at the bottom, on the button", 0, false, 1},
        {"a hair short of the bottom, on the button", 0.0004F, false, 1},
        {"in the middle, on the button", 0.5F, false, 0},
        {"in the middle, on the panel", 0.5F, true, 0},
        {"at the bottom, on the panel that scrolls", 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        refreshes_ = 0;
        PanelView().NormalizeScrollPos(Orientation::Vertical, c.position);
        Frame();
        ASSERT_NEAR(PanelView().GetScrollNormalizedPos(Orientation::Vertical), c.position, 0.001F) << "the panel is scrolled there";
        // The button fills the left half; the right half's lower part is the panel's ground.
        PullDown(c.onPanel ? OnPanel(0.8F, 0.25F) : OnPanel(0.25F, 0.5F));
        EXPECT_EQ(refreshes_, c.refreshes);
        EXPECT_EQ(service.IsRefreshing(), c.refreshes > 0);
        EndRefresh(service);
        ASSERT_FALSE(service.IsRefreshing());
    }
}

} // namespace
} // namespace ComposedPullToRefreshTest
