#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace pva_test {

// The test process's own folder in the temporary folder, removed when the process ends, so a run
// of thousands of tests leaves no files behind.
inline const std::filesystem::path& ProcessTempFolder()
{
    struct Folder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("pva-tests-" + std::to_string(::getpid()));
        Folder() { std::filesystem::create_directories(path); }
        ~Folder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder;
    return folder.path;
}

// A path that no other test uses, even when tests run in parallel (ctest runs each test in a
// process of its own).
inline std::filesystem::path UniqueTempPath(const std::string& stem)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? info->name() : "static";
    // A parameterised test's name ends in "/<value>": one file name, not a folder.
    std::replace(name.begin(), name.end(), '/', '_');
    return ProcessTempFolder() / (stem + "-" + name);
}

} // namespace pva_test
