#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace pva_test {

// A path in the temporary folder that no other test uses, even when tests run in parallel
// (ctest runs each test in a process of its own).
inline std::filesystem::path UniqueTempPath(const std::string& stem)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? info->name() : "static";
    // A parameterised test's name ends in "/<value>": one file name, not a folder.
    std::replace(name.begin(), name.end(), '/', '_');
    return std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(::getpid()) + "-" + name);
}

} // namespace pva_test
