// The gallery request of the icon picker and the image browser: on older systems the gallery
// opens at once; on Android 12 and later a gallery that should ask first gets the read permission
// asked, and opens once it is granted; each permission case is logged by its first answer.
#include "engine/log/LogCapture.h"
#include "foundation/utils/PlatformInfo.h"
#include "shell/iconpicker/ImageFromGallerySelector.h"
#include "support/ScriptedGallery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace ImageFromGallerySelectorTest {
namespace {

using Permission = engine::IImageGallery::Permission;

// Requests pictures from a scripted gallery and checks how often it opens, which permission
// requests it receives and what is logged. Each case sets the scripted answers and the SDK level
// before it builds a selector, because the request reads both. The test then plays the system's
// part by calling the stored permission callback and choosing a picture. The gallery and the log
// capture are shared by the rows of the table, so each row clears them first.
class ImageFromGallerySelectorTest : public ::testing::Test {
protected:
    // The SDK level is static, so without this reset the last level set here would carry over into
    // later tests of the same process.
    ~ImageFromGallerySelectorTest() override { PVA::Core::States::PlatformInfo::SetSDKLevel(0); }
    // Cuts each captured text from the marker onwards, so whatever the logger puts before it does
    // not matter, and texts without the marker are dropped.
    std::vector<std::string> PermissionLines() const
    {
        std::vector<std::string> lines;
        for (const auto& text : log_.Texts()) {
            if (const auto at = text.find("Permission result: "); at != std::string::npos) {
                lines.push_back(text.substr(at));
            }
        }
        return lines;
    }

    pva_test::ScriptedGallery gallery_;
    engine::LogCapture log_;
};

TEST_F(ImageFromGallerySelectorTest, EachSystemAndAnswerOpensTheGalleryAsOftenAsItShould)
{
    const struct {
        const char* name;
        int apiLevel;
        std::vector<Permission> answers;
        std::optional<Permission> permission;  // the answer to a permission request, when one is made
        std::size_t opened;
        std::vector<std::string> logged;
    } cases[] = {
        {"API 30 asks for no permission, whatever the answer", 30, {Permission::ShouldAsk}, std::nullopt, 0, {}},
        {"API 30 granted", 30, {Permission::Granted}, std::nullopt, 1, {}},
        {"API 33 granted", 33, {Permission::Granted}, std::nullopt, 1, {}},
        {"API 33 asks first, then opens once", 33, {Permission::ShouldAsk, Permission::Granted}, Permission::Granted, 1,
         {"Permission result: ShouldAsk"}},
        {"API 33 asked and refused", 33, {Permission::ShouldAsk}, Permission::Denied, 0, {"Permission result: ShouldAsk"}},
        {"API 31 denied outright", 31, {Permission::Denied}, std::nullopt, 0, {"Permission result: Denied"}},
    };
    for (const auto& c : cases) {
        gallery_.answers = c.answers;
        gallery_.open.clear();
        gallery_.permissionRequests.clear();
        log_.Clear();
        PVA::Core::States::PlatformInfo::SetSDKLevel(c.apiLevel);
        std::vector<std::string> picked;
        // The selector is a temporary that is gone when this statement ends, so the permission and
        // picture callbacks run later without it. The picked list is captured by reference and
        // lives to the end of the iteration.
        PVA::GUI::ImageFromGallerySelector([&picked](const std::string& path) { picked.push_back(path); }).Request();
        EXPECT_EQ(gallery_.permissionRequests.size(), c.permission ? 1u : 0u) << c.name;
        // A failed EXPECT does not stop the test, so the second condition keeps front() from
        // reading an empty vector.
        if (c.permission && !gallery_.permissionRequests.empty()) {
            EXPECT_TRUE(gallery_.open.empty()) << c.name << ": the permission comes before the gallery";
            gallery_.permissionRequests.front()(*c.permission);
        }
        EXPECT_EQ(gallery_.open.size(), c.opened) << c.name;
        EXPECT_EQ(PermissionLines(), c.logged) << c.name;
        if (!gallery_.open.empty()) {
            gallery_.Choose("/pictures/cat.png");
            EXPECT_EQ(picked, std::vector<std::string>{"/pictures/cat.png"}) << c.name;
        }
    }
    // The titles are not cleared between rows, so this checks each opening made by the whole
    // table.
    EXPECT_TRUE(std::all_of(gallery_.titles.begin(), gallery_.titles.end(), [](const auto& t) { return t == "Select image|image/*"; }));
}

TEST_F(ImageFromGallerySelectorTest, ABusyGalleryOrNoneIgnoresTheRequest)
{
    PVA::GUI::ImageFromGallerySelector([](const std::string&) {}).Request();
    ASSERT_EQ(gallery_.open.size(), 1u);
    // Nothing has been chosen since the first request, so the gallery still counts as open.
    PVA::GUI::ImageFromGallerySelector([](const std::string&) {}).Request();
    EXPECT_EQ(gallery_.open.size(), 1u) << "a second request while the gallery is open";
    EXPECT_EQ(gallery_.titles.size(), 1u);

    PVA::Core::AndroidBridge::SetGallery(nullptr);
    PVA::GUI::ImageFromGallerySelector([](const std::string&) {}).Request();
    EXPECT_EQ(gallery_.titles.size(), 1u);
    PVA::Core::AndroidBridge::SetGallery(&gallery_);
}

} // namespace
} // namespace ImageFromGallerySelectorTest
