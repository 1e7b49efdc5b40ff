/*
 * Builds the shared QtPlatform in a GoogleTest global environment and lends it out by reference;
 * TestPlatform() throws before SetUp and after TearDown, when the pointer is null.
 */
#include "QtTestApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace engine::qt::testing {

namespace {

std::unique_ptr<QtPlatform> platform;

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // The window test runs this program again on an X display it started.
        const auto display = qEnvironmentVariableIsSet(XvfbChildVariable) ? QtPlatform::Display::Auto
                                                                         : QtPlatform::Display::Offscreen;
        // The handler opens nothing, so no test can launch a browser through the shared platform.
        platform = std::make_unique<QtPlatform>(display, [](const QUrl&) { return false; });
    }
    void TearDown() override { platform.reset(); }
};

// GoogleTest owns and deletes the environment.
[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace

QtPlatform& TestPlatform()
{
    if (!platform) {
        throw std::logic_error("the Qt test environment is not set up");
    }
    return *platform;
}

} // namespace engine::qt::testing
