// What the composed app reports to the stand-in desktop besides the layout traffic: its logged
// errors as "AX" records and a screenshot of the drawn widget.
#include "StubSampleApp.h"
#include "app/widgets/WidgetScreenshotService.h"
#include "engine/log/PlatformLog.h"
#include "network/events/NetworkEvents.h"
#include "foundation/logging/AppLogger.h"
#include "network/ActionCommandParser.h"
#include "presentation/rendering/LayoutRenderingService.h"

#include <gtest/gtest.h>

namespace ReportsToStubTest {
namespace {

// The screen as the platform would give it, and a gallery that keeps nothing.
class FakeScreen final : public PVA::Core::IScreenshotPlatform {
public:
    std::vector<std::uint8_t> CaptureScreenJpeg() override { return {0xFF, 0xD8, 0xFF, 0xE0, 'j', 'p', 'g'}; }
    void SaveToGallery(const std::vector<std::uint8_t>&, const std::string&, const std::string& name) override { saved.push_back(name); }
    std::vector<std::string> saved;
};

class ReportsToStubTest : public pva_test::StubSampleApp {
protected:
    void SetUp() override
    {
        ComposedAppTest::SetUp();
        Start(Samples().front(), "pvw-stub-reports-requests.jsonl");
        engine::PlatformLog::SetEnabled(true);  // as the app runs by default; the composition switched it off
        auto& renderer = container_->Resolve<PVA::GUI::LayoutRenderingService>();
        ASSERT_TRUE(RunUntil([&] { return renderer.GetLayoutModel() != nullptr && stub_->CountOf(Message::ClientToServer_EventSet) > 0; }));
    }
};

TEST_F(ReportsToStubTest, ALoggedErrorReachesTheDesktopAsAnAxRecord)
{
    MerrowinLab::Utils::AppLogger::PrintError("a failure worth a record");
    MerrowinLab::Utils::AppLogger::PrintWarning("only a warning");
    ASSERT_TRUE(RunUntil([&] { return !stub_->Reports().ErrorLogs().empty(); }));
    const auto logs = stub_->Reports().ErrorLogs();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].ErrorCode, "AX");
    EXPECT_NE(logs[0].Message.find("a failure worth a record \n "), std::string::npos) << logs[0].Message;
    EXPECT_GT(logs[0].LineCount, 10000u);
}

TEST_F(ReportsToStubTest, TheScreenshotCommandSendsTheDrawnWidgetsPicture)
{
    FakeScreen screen;
    // The app's own sources; the stub's sample grants no screenshot right, so the right is given here.
    auto sources = PVA::Core::WidgetScreenshotService::AppSources([this] { return scene_.ScreenSize().y; });
    sources.CanSend = [](const std::string&) { return true; };
    PVA::Core::WidgetScreenshotService service(scheduler_, &screen, sources);
    PVA::Core::Signals::ActionCommandEvent::Invoke(PVA::Core::Signals::ActionCommandEventSignalData(
        {"", "", PVA::Network::ActionCommandParser::CommandType::TakeScreenshot}, nullptr, ""));
    ASSERT_TRUE(RunUntil([&] { return !stub_->Reports().Screenshots().empty(); }));
    const auto shot = stub_->Reports().Screenshots().front();
    EXPECT_TRUE(shot.IsJpeg);
    EXPECT_FALSE(shot.WidgetUID.empty());
    EXPECT_LT(shot.Left, shot.Right);
    EXPECT_LT(shot.Bottom, shot.Top) << "Top holds the lower edge, counted from the top of the screen";
    EXPECT_LE(shot.Top, static_cast<std::uint32_t>(scene_.ScreenSize().y));
    EXPECT_EQ(screen.saved.size(), 1u);
}

} // namespace
} // namespace ReportsToStubTest
