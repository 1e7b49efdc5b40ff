/*
 * Checks that the data path getters answer the fixture's temporary folder, and that the Android
 * one falls back to the current directory, with a warning, once the folder cannot be created.
 */
#include "LoggingTestSupport.h"

#include "foundation/utils/IOUtils.h"

namespace PVA::LoggingTests {
namespace {

using PVA::Core::Utils::IOUtils;

class IOUtilsTest : public LoggingFixture {};

TEST_F(IOUtilsTest, DataPathIsTheDataFolder)
{
    EXPECT_EQ(IOUtils::GetDataPath(), dataFolder_.string());
    EXPECT_EQ(IOUtils::GetAndroidDataPath(), dataFolder_.string());
    EXPECT_EQ(IOUtils::GetIOSDataPath(), dataFolder_.string());
}

TEST_F(IOUtilsTest, FallsBackToTheCurrentDirectoryWithAWarning)
{
    // A folder that cannot exist: its parent is a file.
    WriteAll(dataFolder_ / "file", "x");
    engine::DataFolder::SetPath(dataFolder_ / "file" / "data");
    engine::LogCapture capture;
    EXPECT_EQ(IOUtils::GetAndroidDataPath(), std::filesystem::current_path().string());
    // The warning is looked for in the last entry, so earlier captured lines do not matter. The
    // check for emptiness has to be an ASSERT, because back() on an empty list is undefined.
    const auto entries = capture.Entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().level, engine::LogLevel::Warning);
    EXPECT_NE(entries.back().message.find("using the current directory"), std::string::npos);
}

} // namespace
} // namespace PVA::LoggingTests
