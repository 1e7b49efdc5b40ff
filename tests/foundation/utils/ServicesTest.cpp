/*
 * Walks a registry that holds one object per type through its whole life: lookup before
 * registration, registration, a refused second object, and removal. The registry is static and
 * hands back the very object it was given, so the steps build on each other and the test must
 * leave it empty.
 */
#include "foundation/utils/Services.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace UtilsTest {
namespace {

using MerrowinLab::NotImplementedException;
using MerrowinLab::Services;

struct LinkService {
    int Id = 0;
};
struct OtherService {};

TEST(Services, GetFailsUntilRegisteredThenGivesTheObject)
{
    // A try block is used instead of EXPECT_THROW because the message is checked as well.
    try {
        Services::Get<LinkService>();
        FAIL() << "an unregistered service was found";
    } catch (const NotImplementedException& error) {
        EXPECT_STREQ(error.what(), "Service not available!");
    }

    LinkService first{1};
    LinkService second{2};
    Services::RegisterService(first);
    EXPECT_EQ(&Services::Get<LinkService>(), &first);
    EXPECT_THROW(Services::RegisterService(second), std::invalid_argument);
    EXPECT_EQ(&Services::Get<LinkService>(), &first);
    EXPECT_THROW(Services::Get<OtherService>(), NotImplementedException);

    // Unregistering an object that is not the registered one has no effect.
    Services::UnregisterService(second);
    EXPECT_EQ(&Services::Get<LinkService>(), &first);
    // Needed for more than the check below: the registered object is a local, and the registry
    // outlives it.
    Services::UnregisterService(first);
    EXPECT_THROW(Services::Get<LinkService>(), NotImplementedException);
}

} // namespace
} // namespace UtilsTest
