#include "foundation/events/EventBase.h"
#include "foundation/utils/TypeManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

// Two class names whose FNV-1a keys are equal (0x44525886).
namespace BusCollision {
class EventDOZXWS : public MerrowinLab::Events::EventBase<EventDOZXWS> {};
class EventWRKSJB : public MerrowinLab::Events::EventBase<EventWRKSJB> {};
} // namespace BusCollision

namespace EventsTest {
namespace {

using MerrowinLab::Utils::TypeManager;

TEST(EventRegistry, TwoClassesWithOneKeyFailLoudly)
{
    ASSERT_EQ(TypeManager::GetTypeIndex<BusCollision::EventDOZXWS>(),
              TypeManager::GetTypeIndex<BusCollision::EventWRKSJB>());
    ASSERT_EQ(TypeManager::GetTypeIndex<BusCollision::EventDOZXWS>(), static_cast<std::int32_t>(0x44525886));

    BusCollision::EventDOZXWS::Invoke();
    try {
        BusCollision::EventWRKSJB::Invoke();
        FAIL() << "the second class with the same key was accepted";
    } catch (const std::logic_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("BusCollision::EventDOZXWS"), std::string::npos) << message;
        EXPECT_NE(message.find("BusCollision::EventWRKSJB"), std::string::npos) << message;
    }
    // Every later use fails too; the first class keeps working.
    EXPECT_THROW(BusCollision::EventWRKSJB::Subscribe(+[] {}), std::logic_error);
    EXPECT_NO_THROW(BusCollision::EventDOZXWS::Invoke());
}

} // namespace
} // namespace EventsTest
