#include "foundation/events/SignalEvent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace EventsTest {
namespace {

using ::testing::ElementsAre;

class TextSignal : public PVA::Core::SignalEvent<TextSignal, std::string> {};

struct Listener {
    std::vector<std::string>* Calls;
    void On(const std::string& text) { Calls->push_back(text); }
};

TEST(SignalEvent, ObjectsOfOneClassShareItsHandlers)
{
    std::vector<std::string> calls;
    Listener listener{&calls};
    const auto handler = TextSignal::Handler::FromMethod(&listener, &Listener::On);
    TextSignal().Listen(handler);
    TextSignal().Listen(handler);
    TextSignal().Fire("one");
    TextSignal().Unlisten(handler);
    TextSignal().Fire("two");
    TextSignal().Unlisten(handler);
    TextSignal().Fire("three");
    EXPECT_THAT(calls, ElementsAre("one", "one", "two"));
}

TEST(SignalEvent, AListenerThatLeavesDuringAFireSkipsNobody)
{
    std::vector<std::string> calls;
    struct SelfRemoving {
        std::vector<std::string>* Calls;
        void On(const std::string& text)
        {
            Calls->push_back("self " + text);
            TextSignal().Unlisten(TextSignal::Handler::FromMethod(this, &SelfRemoving::On));
        }
    } self{&calls};
    Listener next{&calls};
    TextSignal().Listen(TextSignal::Handler::FromMethod(&self, &SelfRemoving::On));
    TextSignal().Listen(TextSignal::Handler::FromMethod(&next, &Listener::On));
    TextSignal().Fire("x");
    TextSignal().Fire("y");
    EXPECT_THAT(calls, ElementsAre("self x", "x", "y"));
    TextSignal().Unlisten(TextSignal::Handler::FromMethod(&next, &Listener::On));
}

} // namespace
} // namespace EventsTest
