#pragma once

#include "model/layouts/LayoutFixtureBuilder.h"
#include "support/PresentationStack.h"

#include <map>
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

    // A layout written inline, with its controls by uid.
    std::shared_ptr<LayoutModel> LoadText(const char* json, std::map<std::string, std::shared_ptr<ControlModel>>& models)
    {
        auto layout = builder.Build(nlohmann::json::parse(json));
        RefreshCells(*layout);
        layout->ChildControls_Iterate([&models](const std::shared_ptr<ControlModel>& control) { models[control->Uid()] = control; });
        return layout;
    }

    ModelTest::LayoutFixtureBuilder builder;
};

} // namespace PresentationTest
