/*
 * Runs the screenshot service against a fake screen, a manual clock and a real scheduler, so its
 * delay passes frame by frame without real waiting. A capture is requested, `Run` moves time past
 * the delay, and the outcome shows up in three recorders: saved pictures, toasts and sent infos.
 * What the service learns about the widget, panel, screen height, orientation and sharing right
 * comes through the callbacks in `sources`. Those callbacks read fixture fields when called, so a
 * test steers the service by setting the fields before time runs.
 */
#include "app/widgets/WidgetScreenshotService.h"

#include "engine/log/LogCapture.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "link/info/WidgetInfo.h"
#include "link/info/WidgetScreenShotInfo.h"
#include "model/widgets/WidgetModel.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using PVA::Core::IScreenshotPlatform;
using PVA::Core::WidgetScreenshotService;
using PVA::Core::States::ApplicationOrientation;
using PVA::Installers::ToastContextType;

// Keeps what it is asked to do in plain fields, so a test can read the effects without a device or
// a gallery.
class FakeScreen final : public IScreenshotPlatform {
public:
    std::vector<std::uint8_t> CaptureScreenJpeg() override
    {
        // The count lets a test prove that no picture was taken before the delay was over.
        ++captures;
        // Fixed bytes, so the test can compare the sent picture byte for byte.
        return {0xFF, 0xD8, 0xFF, 0xE0};
    }
    void SaveToGallery(const std::vector<std::uint8_t>& jpeg, const std::string& album, const std::string& name) override
    {
        // Throws before anything is recorded, so a failed save leaves `saved` empty. The exception
        // text is later looked for in the log.
        if (failSave) {
            throw std::runtime_error("gallery full");
        }
        // One line per save in the form album/name size; with the four fake bytes it ends in " 4".
        saved.push_back(album + "/" + name + " " + std::to_string(jpeg.size()));
    }
    int captures = 0;
    bool failSave = false;
    std::vector<std::string> saved;
};

class WidgetScreenshotServiceTest : public ::testing::Test {
protected:
    WidgetScreenshotServiceTest()
    {
        widget->SetUid("w1");
        widget->SetName("Mixer");
        widget->SetMetadataUid("meta1");
        // The 7 and the "12" come back in the sent info as `UIVersionPVA` and `WidgetVersion`.
        widget->SetLegacyData(std::make_shared<NetworkCore::WidgetInfo>(7, "w1", "Mixer", "12", "", "", "", 1.0f, "", std::vector<std::string>{}, ""));
        sources.CurrentWidget = [this] { return widget; };
        // A panel whose top edge is 100 pixels below the top of a 2000-pixel screen and whose
        // bottom edge is 900 pixels below it.
        sources.MainPanelCorners = [this]() -> std::optional<std::array<engine::Vector2, 4>> {
            if (!hasPanel) {
                return std::nullopt;
            }
            // Here y counts up from the bottom of the screen: 2000 - 1900 = 100 and 2000 - 1100 =
            // 900 give the distances from the top. The fractions in x show that coordinates are
            // cut, not rounded: 20.7 is sent as 20.
            return std::array<engine::Vector2, 4>{engine::Vector2{20.7f, 1100}, {20.7f, 1900}, {1060.2f, 1900}, {1060.2f, 1100}};
        };
        sources.ScreenHeight = [] { return 2000.0f; };
        sources.Orientation = [this] { return orientation; };
        // The uid check runs inside the callback, so asking about another widget fails the test at
        // that point.
        sources.CanSend = [this](const std::string& uid) {
            EXPECT_EQ(uid, "w1");
            return mayShare;
        };
        sources.Send = [this](const NetworkCore::WidgetScreenShotInfo& info) { sent.push_back(info); };
        // The subscription is kept in the last member, which is destroyed first, so `toasted`
        // outlives the callback that writes to it.
        toasts = PVA::Core::Signals::CreateToastEvent::SubscribeToken(
            [this](const PVA::Core::Signals::CreateToastEventSignalData& data) { toasted.emplace_back(data.ContextType, data.Message); });
    }
    // Runs frames of 1/60 s for the given time.
    void Run(std::chrono::milliseconds time)
    {
        // Whole 16 ms frames are run, so the time is rounded up: 60 ms takes 4 frames and moves
        // the clock 64 ms. The clock moves before the frame, so each frame already sees its new
        // time.
        for (auto elapsed = std::chrono::milliseconds(0); elapsed < time; elapsed += std::chrono::milliseconds(16)) {
            clock.Advance(std::chrono::milliseconds(16));
            scheduler.RunFrame();
        }
    }

    engine::ManualClock clock;
    // Takes the clock by name in its initialiser, so `clock` must stay declared above it.
    engine::Scheduler scheduler{clock};
    FakeScreen screen;
    std::shared_ptr<PVA::Core::Models::WidgetModel> widget = std::make_shared<PVA::Core::Models::WidgetModel>();
    bool hasPanel = true;
    bool mayShare = true;
    ApplicationOrientation orientation = ApplicationOrientation::L;
    WidgetScreenshotService::Sources sources;
    std::vector<NetworkCore::WidgetScreenShotInfo> sent;
    std::vector<std::pair<ToastContextType, std::string>> toasted;
    engine::Subscription toasts;
};

TEST_F(WidgetScreenshotServiceTest, TheScreenIsTakenHalfASecondLaterAndSentWithThePanelsPlace)
{
    WidgetScreenshotService service(scheduler, &screen, sources);
    service.CaptureScreenshot();
    // 480 ms is exactly 30 frames, which ends just short of the half second.
    Run(std::chrono::milliseconds(480));
    EXPECT_EQ(screen.captures, 0) << "not before half a second";
    // Four more frames bring the clock to 544 ms, past the due time.
    Run(std::chrono::milliseconds(60));
    ASSERT_EQ(sent.size(), 1u);
    const auto& info = sent[0];
    EXPECT_EQ(info.WidgetUID(), "w1");
    EXPECT_EQ(info.WidgetVersion(), "12");
    EXPECT_EQ(info.WidgetMetadataUID(), "meta1");
    EXPECT_EQ(info.WidgetScreenshotOrientation(), "L");
    EXPECT_EQ(info.UIVersionPVA(), 7u);
    // Order is left, top, right, bottom. The top field carries 900, from the corners at y 1100,
    // and the bottom field 100, from those at y 1900.
    EXPECT_EQ((std::vector<std::uint32_t>{info.WidgetCoordinateLeft(), info.WidgetCoordinateTop(), info.WidgetCoordinateRight(),
                  info.WidgetCoordinateBottom()}),
        (std::vector<std::uint32_t>{20, 900, 1060, 100}));
    EXPECT_EQ(info.ScreenShotBytes(), std::string("\xFF\xD8\xFF\xE0", 4));
    ASSERT_EQ(screen.saved.size(), 1u);
    // Only the start of the entry is pinned, up to the space after the widget's name; what follows
    // in the name is left open.
    EXPECT_EQ(screen.saved[0].rfind("Pavox/Mixer ", 0), 0u);
    EXPECT_EQ(toasted, (std::vector<std::pair<ToastContextType, std::string>>{{ToastContextType::GeneralSuccess, "Screenshot saved to Gallery"}}));
}

TEST_F(WidgetScreenshotServiceTest, WhatIsSavedShownAndSentInEachCase)
{
    // The first four values after the name set up the case, the rest are what must come out.
    // `orientationSent` is read only when something is sent.
    struct Case {
        const char* name;
        bool hasPanel;
        bool mayShare;
        bool failSave;
        ApplicationOrientation orientation;
        std::size_t saved;
        std::size_t toasts;
        std::size_t sent;
        const char* orientationSent;
    };
    const std::vector<Case> cases = {
        {"portrait", true, true, false, ApplicationOrientation::P, 1, 1, 1, "P"},
        {"without the right: saved and shown, not sent", true, false, false, ApplicationOrientation::L, 1, 1, 0, ""},
        {"a failed save says so and still sends", true, true, true, ApplicationOrientation::L, 0, 1, 1, "L"},
        {"no main panel: nothing but an error line", false, true, false, ApplicationOrientation::L, 0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigning a new fake clears the earlier captures and saves, while the address handed to
        // the service stays the same.
        screen = FakeScreen();
        screen.failSave = c.failSave;
        hasPanel = c.hasPanel;
        mayShare = c.mayShare;
        orientation = c.orientation;
        sent.clear();
        toasted.clear();
        // A new capture for each case, so the log checks below look at the lines of this case.
        engine::LogCapture log;
        // The scheduler and clock are shared by the cases and keep their time, so each case runs a
        // further 600 ms instead of starting from zero.
        WidgetScreenshotService service(scheduler, &screen, sources);
        service.CaptureScreenshot();
        Run(std::chrono::milliseconds(600));
        EXPECT_EQ(screen.saved.size(), c.saved);
        ASSERT_EQ(toasted.size(), c.toasts);
        if (c.toasts) {
            using Said = std::pair<ToastContextType, std::string>;
            // A failed save still gives one toast, so the count alone can't tell success from
            // failure; the type and text do.
            const Said wanted = c.failSave ? Said(ToastContextType::GeneralError, "The screenshot could not be saved to the Gallery")
                                           : Said(ToastContextType::GeneralSuccess, "Screenshot saved to Gallery");
            EXPECT_EQ(toasted[0], wanted);
        }
        ASSERT_EQ(sent.size(), c.sent);
        if (c.sent) {
            EXPECT_EQ(sent[0].WidgetScreenshotOrientation(), c.orientationSent);
        }
        const auto texts = log.Texts();
        const auto has = [&texts](const std::string& part) {
            return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
        };
        // These compare for equality, so each line must be present in its own case and absent from
        // the others.
        EXPECT_EQ(has("CaptureAndCrop: User cannot send screenshot to PVW. Skipping network send."), !c.mayShare);
        EXPECT_EQ(has("CaptureAndCrop: Widget main panel RectTransform is null. Cannot take screenshot."), !c.hasPanel);
        EXPECT_EQ(has("gallery full"), c.failSave);
    }
}

} // namespace
