/*
 * Keeps one offscreen Qt platform alive from before the first test until after the last, and
 * throws std::logic_error when it is asked for outside that span.
 */
#include "TextTestSupport.h"

#include <memory>
#include <stdexcept>

namespace engine::testing {

namespace {

std::unique_ptr<qt::QtPlatform> platform;

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        platform = std::make_unique<qt::QtPlatform>(qt::QtPlatform::Display::Offscreen, [](const QUrl&) { return false; });
    }
    void TearDown() override
    {
        TextMeasurers::Reset();
        platform.reset();
    }
};

// Registered during static initialisation; GoogleTest owns and deletes the environment.
[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace

qt::QtPlatform& TextTestPlatform()
{
    if (!platform) {
        throw std::logic_error("the Qt test environment is not set up");
    }
    return *platform;
}

} // namespace engine::testing
