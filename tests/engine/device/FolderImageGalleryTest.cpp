/*
 * Checks the folder-backed image gallery against real files in a temporary directory. Write
 * creates a file with a controlled age, and Pick runs one complete request: it asks for an image,
 * verifies that the answer is held back, runs one scheduler frame and returns the path received.
 * The tests cover which file is chosen, what cancelling looks like, and how overlapping requests
 * and a destroyed gallery behave.
 */
#include "engine/device/FolderImageGallery.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Permission = engine::IImageGallery::Permission;

class FolderImageGalleryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name is part of the path, so tests of this fixture do not share a folder.
        // Removing it first clears what an aborted run may have left.
        folder_ = fs::temp_directory_path() / ("pva_gallery_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // A file with its modification time `age` seconds before the first one's.
    void Write(const std::string& name, int age = 0)
    {
        std::ofstream(folder_ / name) << "x";
        // Set after the writing stream has closed, because writing would change the time again.
        fs::last_write_time(folder_ / name, base_ - std::chrono::seconds(age));
    }
    std::optional<std::string> Pick(engine::FolderImageGallery& gallery)
    {
        std::optional<std::string> picked;
        // EXPECT is used because a failing ASSERT returns without a value, which this function's
        // return type does not allow.
        EXPECT_EQ(gallery.PickImage("Select image", "image/*", [&picked](const std::string& path) { picked = path; }), Permission::Granted);
        EXPECT_TRUE(gallery.IsPickerBusy());
        EXPECT_FALSE(picked) << "the answer comes in the next frame, not before the call returns";
        scheduler_.RunFrame();
        EXPECT_FALSE(gallery.IsPickerBusy());
        return picked;
    }

    fs::path folder_;
    // Taken once per test, so files written with the same age get exactly equal times and the tie
    // is real.
    fs::file_time_type base_ = fs::file_time_type::clock::now();
    // Declared before the scheduler, which is constructed from it; members are initialised in
    // declaration order.
    engine::ManualClock clock_;
    engine::Scheduler scheduler_{clock_};
};

TEST_F(FolderImageGalleryTest, APickChoosesTheNewestPictureOfTheFolder)
{
    const struct {
        const char* name;
        std::vector<std::pair<std::string, int>> files;
        std::string chosen;
    } cases[] = {
        {"the newest of three", {{"old.png", 30}, {"new.JPG", 1}, {"older.jpeg", 60}}, "new.JPG"},
        {"other files are no pictures", {{"photo.png", 30}, {"notes.txt", 0}, {"clip.gif", 0}}, "photo.png"},
        {"equal times by name", {{"b.png", 5}, {"a.png", 5}}, "a.png"},
        {"no picture: a cancelled pick", {{"notes.txt", 0}}, ""},
    };
    for (const auto& c : cases) {
        // Files of the previous case would otherwise compete, for example new.JPG with its age of
        // only 1 second.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (const auto& [name, age] : c.files) {
            Write(name, age);
        }
        engine::FolderImageGallery gallery(scheduler_, folder_);
        const auto picked = Pick(gallery);
        // No value means the callback never ran, whereas an empty string is the answer for a
        // cancelled pick.
        ASSERT_TRUE(picked) << c.name;
        EXPECT_EQ(*picked, c.chosen.empty() ? std::string() : (folder_ / c.chosen).string()) << c.name;
    }
}

TEST_F(FolderImageGalleryTest, AMissingFolderCancelsASecondPickWhileOpenIsRefusedAndPermissionIsGranted)
{
    engine::FolderImageGallery missing(scheduler_, folder_ / "none");
    EXPECT_EQ(Pick(missing), std::optional<std::string>(""));

    Write("a.png");
    engine::FolderImageGallery gallery(scheduler_, folder_);
    int answers = 0;
    ASSERT_EQ(gallery.PickImage("Select image", "image/*", [&answers](const std::string&) { ++answers; }), Permission::Granted);
    // Adds 10 rather than 1, so a wrongly answered second request would show up as 11 instead of
    // 1.
    EXPECT_EQ(gallery.PickImage("Select image", "image/*", [&answers](const std::string&) { answers += 10; }), Permission::Denied)
        << "one picker at a time";
    std::vector<Permission> permissions;
    gallery.RequestReadImagesPermission([&permissions](Permission p) { permissions.push_back(p); });
    gallery.RequestReadImagesPermission([&permissions](Permission p) { permissions.push_back(p); });
    scheduler_.RunFrame();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(permissions, (std::vector<Permission>{Permission::Granted, Permission::Granted})) << "every request is answered";

    // Dropped with the gallery: a pick still open never answers.
    {
        engine::FolderImageGallery gone(scheduler_, folder_);
        ASSERT_EQ(gone.PickImage("Select image", "image/*", [&answers](const std::string&) { ++answers; }), Permission::Granted);
    }
    // The gallery was destroyed with its pick still waiting for this frame. The count must stay at
    // 1 from the earlier pick.
    scheduler_.RunFrame();
    EXPECT_EQ(answers, 1);
}

} // namespace
