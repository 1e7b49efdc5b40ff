#pragma once
// The composed app against the stand-in desktop, the stub sending one of its sample layouts on
// connect: composed when the test calls Start(sample, requestLog), after it chose the display.
#include "StubbedAppTest.h"

namespace pva_test {

class StubSampleApp : public StubbedAppTest {
protected:
    StubSampleApp() : StubbedAppTest({}, "pva-sample-assets", Composed::ByStart) {}
};

} // namespace pva_test
