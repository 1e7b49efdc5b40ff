#pragma once

#include "link/info/GatewayParamItem.h"
#include "plugins/ControlMacrotypeDataDistributor.h"
#include "plugins/ControlMacrotypeDataFinder.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperCollection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace PluginsTest {

inline std::string FixtureText(const std::string& name)
{
    std::ifstream file(std::filesystem::path(PVA_SOURCE_DIR) / "tests" / "fixtures" / "macrotypes" / name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A real catalogue, parsed from a fixture; the shared list and the lookup caches start empty.
class CatalogueTest : public ::testing::Test {
protected:
    CatalogueTest()
    {
        Reset();
    }
    ~CatalogueTest() override
    {
        Reset();
    }

    static void Reset()
    {
        PVA::Network::ControlMacrotypeDataDistributor::ResetMacrotypes();
        PVA::Network::ControlMacrotypeDataFinder::ClearCaches();
    }

    void Load(const std::string& fixture = "catalogue.json") { manager.Parser().ParseAndStore(FixtureText(fixture)); }

    PVA::Network::ControlMacrotypeDataDistributor distributor;
    PVA::Network::ControlMacrotypeManager manager{distributor, "/macrotypes.json"};
};

// The gateway store starts and ends empty.
class StoreTest : public ::testing::Test {
protected:
    StoreTest() { Clear(); }
    ~StoreTest() override { Clear(); }
    static void Clear()
    {
        PVA::Network::GatewayParamItemWrapperCollection::ClearGatewayParams();
        PVA::Network::GatewayParamItemWrapperCollection::ClearGatewayParamsToRemove();
    }
};

// A record for the control side "name" with the given codes. Output ("PVA" in code) puts the
// control on the input side.
struct Record {
    NetworkCore::GatewayParamItem::Values values;

    Record(std::string gatewayUid, std::string widgetUid = "w1", std::string controlUid = "")
    {
        values.GatewayUId = std::move(gatewayUid);
        values.WidgetUId = std::move(widgetUid);
        values.ControlUId = std::move(controlUid);
    }
    Record& Output(std::string name, std::string outCode = "AHK")
    {
        values.GatewayServiceInCode = "PVA";
        values.GatewayServiceOutCode = std::move(outCode);
        values.IParamName = std::move(name);
        return *this;
    }
    Record& Input(std::string name, std::string outCode = "PVA")
    {
        values.GatewayServiceInCode = "AHK";
        values.GatewayServiceOutCode = std::move(outCode);
        values.OParamName = std::move(name);
        return *this;
    }
    std::shared_ptr<PVA::Network::GatewayParamItemWrapper> Wrap() const
    {
        return std::make_shared<PVA::Network::GatewayParamItemWrapper>(std::make_shared<NetworkCore::GatewayParamItem>(values));
    }
};

} // namespace PluginsTest
