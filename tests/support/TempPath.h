#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace pva_test {

// A path in the temporary folder that no other test uses, even when tests run in parallel
// (ctest runs each test in a process of its own).
inline std::filesystem::path UniqueTempPath(const std::string& stem)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::temp_directory_path() /
           (stem + "-" + std::to_string(::getpid()) + "-" + (info ? info->name() : "static"));
}

} // namespace pva_test
