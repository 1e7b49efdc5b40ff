#pragma once

#include "model/layouts/LayoutFixtureBuilder.h"
#include "support/PresentationStack.h"

#include <memory>
#include <string>

namespace PresentationTest {

using namespace PVA::Core::Models;
using PVA::Core::States::AppModeType;
using PVA::Core::States::ApplicationOrientation;

// The composed presentation with the model fixtures of the tests.
class PresentationHarness : public PresentationSupport::PresentationStack {
public:
    using PresentationStack::PresentationStack;

    // The model of a fixture, with every cell size computed from the screen down.
    std::shared_ptr<LayoutModel> Load(const std::string& fixture)
    {
        auto layout = builder.Build(ModelTest::ReadJsonFixture(fixture));
        RefreshCells(*layout);
        return layout;
    }

    ModelTest::LayoutFixtureBuilder builder;
};

} // namespace PresentationTest
