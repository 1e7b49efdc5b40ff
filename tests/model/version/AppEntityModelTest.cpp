/*
 * Checks how AppEntityModel turns dotted versions into a plain digit form and back, and how it
 * offers updates. An announced version travels through an event to the model, which compares it
 * with the application's own and, if it is newer, raises a toast whose action opens a page. The
 * fixture records toasts and opened addresses in lists instead of showing or opening anything. The
 * model listens only while it is alive and not disposed, so each test keeps its own shared pointer
 * to it.
 */
#include "engine/loop/Application.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/utils/NotImplementedException.h"
#include "model/version/AppEntityModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace AppEntityModelTest {
namespace {

using PVA::Core::Models::AppEntityModel;
namespace Signals = PVA::Core::Signals;

// One table row, shared by both directions of the conversion.
struct Conversion {
    std::string input;
    std::string expected;
};

class NetworkVersion : public ::testing::TestWithParam<Conversion> {};

// The major part stands as it is and the others are filled with zeros: 1.2.3 gives 1, 002 and
// 0003, so "10020003". The table also fixes the edges: a fourth part is dropped, a minor part
// longer than three digits is not cut, "2.1" gets no patch digits, and "7" and "" come back
// unchanged.
TEST_P(NetworkVersion, PadsMinorToThreeAndPatchToFourDigits)
{
    EXPECT_EQ(AppEntityModel::ToNetworkVersion(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, NetworkVersion,
                         ::testing::Values(Conversion{"1.2.3", "10020003"}, Conversion{"10.2.3", "100020003"},
                                           Conversion{"1.20.300", "10200300"}, Conversion{"1.2.3.4", "10020003"},
                                           Conversion{"10.10.1050", "100101050"}, Conversion{"1.2345.1", "123450001"},
                                           Conversion{"2.1", "2001"}, Conversion{"7", "7"}, Conversion{"", ""}));

class DisplayVersion : public ::testing::TestWithParam<Conversion> {};

// The digits are read from the right: in 100101050 the last four are the patch 1050, the three
// before them the minor 010, and the rest the major 10. Seven digits, as in 1002003, leave nothing
// for the major part, so such input is returned unchanged, as are dotted text and words.
TEST_P(DisplayVersion, KeepsEveryMeaningfulZero)
{
    EXPECT_EQ(AppEntityModel::ConvertVersionForUi(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, DisplayVersion,
                         ::testing::Values(Conversion{"100101050", "10.10.1050"}, Conversion{"100000075", "10.0.75"},
                                           Conversion{"100020003", "10.2.3"}, Conversion{"100120345", "10.12.345"},
                                           Conversion{"10020003", "1.2.3"}, Conversion{"1002003", "1002003"},
                                           Conversion{"10.2.3", "10.2.3"}, Conversion{"abc", "abc"},
                                           Conversion{"", ""}));

TEST(AppEntityModelNetworkForm, ComesFromTheCurrentApplication)
{
    engine::ManualClock clock;
    engine::Scheduler scheduler(clock);
    engine::Application application(scheduler, nullptr, "10.10.1050");
    // The current application is a shared pointer to a local object here, so it has to be cleared
    // before this test ends.
    engine::Application::SetCurrent(&application);
    EXPECT_EQ(AppEntityModel::GetPvaVersionForNetwork(), "100101050");
    engine::Application::SetCurrent(nullptr);
    // With no current application the result is an empty string, not an error.
    EXPECT_EQ(AppEntityModel::GetPvaVersionForNetwork(), "");
}

class AppEntityModelTest : public ::testing::Test {
protected:
    // Replaces the opening of addresses with a recorder; returning true reports success to the
    // caller.
    void SetUp() override
    {
        application.SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }

    std::shared_ptr<AppEntityModel> Make() { return std::make_shared<AppEntityModel>(application); }

    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    // Its version is the one that announcements are measured against.
    engine::Application application{scheduler, nullptr, "1.2.3"};
    std::vector<std::string> opened;
    std::vector<Signals::CreateToastEvent::SignalData> toasts;
    // Declared last so that it is destroyed first: the callback writes to toasts and must not
    // outlive that list.
    engine::Subscription toastsToken = Signals::CreateToastEvent::SubscribeToken(
        [this](const Signals::CreateToastEvent::SignalData& data) { toasts.push_back(data); });
};

struct Announcement {
    std::string latest;
    bool toast;
};

// Takes the parameter through WithParamInterface because the fixture already derives from Test;
// TestWithParam would bring in a second Test base.
class UpdatePrompt : public AppEntityModelTest, public ::testing::WithParamInterface<Announcement> {};

// Versions are compared as numbers. As text, "100000075" would sort before "10020003" and version
// 10.0.75 would be missed. Announcements that are not plain digits, such as "1.3.0" or "abc",
// raise no toast.
TEST_P(UpdatePrompt, OnlyANewerVersionIsOffered)
{
    // The variable looks unused but keeps the listener alive while the event is raised.
    const auto entity = Make();
    PVA::Core::LatestAppVersionReceivedEvent::Invoke(GetParam().latest);
    // Fatal, since the checks below read the first toast.
    ASSERT_EQ(toasts.size(), GetParam().toast ? 1u : 0u);
    if (GetParam().toast) {
        EXPECT_EQ(toasts[0].ContextType, PVA::Installers::ToastContextType::NewAppVersionAvailable);
        EXPECT_EQ(toasts[0].Message, std::string(AppEntityModel::UpdateMessage) +
                                         AppEntityModel::ConvertVersionForUi(GetParam().latest));
        ASSERT_TRUE(toasts[0].Action);
    }
}

// The app is 1.2.3, which is 10020003.
INSTANTIATE_TEST_SUITE_P(Table, UpdatePrompt,
                         ::testing::Values(Announcement{"10020004", true}, Announcement{"100000075", true},
                                           Announcement{"10020003", false}, Announcement{"10010009", false},
                                           Announcement{"0", false}, Announcement{"", false},
                                           Announcement{"1.3.0", false}, Announcement{"abc", false}));

TEST_F(AppEntityModelTest, UpdateButtonOpensTheStoreOrTheDownloadPage)
{
    const auto entity = Make();
    entity->OnUpdateAppClicked();
    // The same model is clicked before and after this change, so the installer has to be looked up
    // at each click, not once at construction.
    application.SetInstallerPackageName(AppEntityModel::PlayStorePackage);
    entity->OnUpdateAppClicked();
    EXPECT_EQ(opened, (std::vector<std::string>{AppEntityModel::DownloadPage, AppEntityModel::StoreLink}));
}

TEST_F(AppEntityModelTest, ToastButtonAfterTheEntityIsGoneOpensNothing)
{
    auto entity = Make();
    // The digits stand for 2.0.0, which is newer than the fixture's 1.2.3.
    PVA::Core::LatestAppVersionReceivedEvent::Invoke("20000000");
    ASSERT_EQ(toasts.size(), 1u);
    toasts[0].Action();
    EXPECT_EQ(opened.size(), 1u);
    // Drops the only strong reference the test holds. The toast outlives the model, so its action
    // must neither keep the model alive nor reach into it once it is gone.
    entity.reset();
    toasts[0].Action();
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(AppEntityModelTest, DisposedEntityIgnoresAnnouncements)
{
    const auto entity = Make();
    entity->Dispose();
    PVA::Core::LatestAppVersionReceivedEvent::Invoke("20000000");
    EXPECT_TRUE(toasts.empty());
    // Dispose ends the listening but does not set this flag, so the flag cannot tell whether the
    // model still reacts.
    EXPECT_FALSE(entity->IsDisposed());
}

TEST_F(AppEntityModelTest, HoldsVersionsAndHasNoTree)
{
    const auto entity = Make();
    EXPECT_EQ(entity->PvaVersion(), "1.2.3");
    // Unlike the application's version, this one is absent until somebody sets it.
    EXPECT_FALSE(entity->PvwVersion().has_value());
    entity->SetPvwVersion("4.5.6");
    EXPECT_EQ(entity->PvwVersion(), std::optional<std::string>("4.5.6"));
    EXPECT_EQ(entity->GetEntityType(), PVA::Core::Models::EntityType::Application);
    // The model is an entity without children or parent, and the tree calls throw instead of
    // returning empty results. Code that walks entities in general has to leave it out.
    EXPECT_THROW(entity->GetChildrenCount(), MerrowinLab::NotImplementedException);
    EXPECT_THROW(entity->AddChild(nullptr), MerrowinLab::NotImplementedException);
    EXPECT_THROW(entity->GetParent(), MerrowinLab::NotImplementedException);
}

} // namespace
} // namespace AppEntityModelTest
