/*
 * Supplies catalog tests with JSON and turns JSON text into models. Two helpers load text from the
 * stub's data folder, and two pass text to PluginCatalogJsonReader. A failed read is reported as a
 * non-fatal failure carrying the reader's problem text, so the calling test runs on with a null
 * catalog or an empty params wrapper.
 */
#pragma once

#include "plugins/catalog/NetworkPluginCatalogModel.h"
#include "plugins/catalog/NetworkPluginCategoryModel.h"
#include "plugins/catalog/NetworkPluginModel.h"
#include "plugins/catalog/NetworkPluginParamsModel.h"
#include "plugins/catalog/PluginCatalogJsonReader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace PluginCatalogTest {

// The stand-in desktop's authored catalog, the same file it answers with.
inline std::string StubPluginData(const std::string& name)
{
    // A file that cannot be opened yields an empty string here, so the failure only shows once
    // that text is parsed.
    std::ifstream file(std::filesystem::path(PVA_SOURCE_DIR) / "apps" / "pvw-stub" / "data" / "plugins" / name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The parameter answer the stand-in desktop gives for one plugin.
inline std::string StubParamsOf(const std::string& pluginUid)
{
    // at throws for a uid that params.json does not hold, so a mistyped uid stops the test instead
    // of giving an empty answer.
    return nlohmann::json::parse(StubPluginData("params.json")).at(pluginUid).dump();
}

inline std::shared_ptr<PVA::Network::NetworkPluginCatalogModel> Read(const std::string& text)
{
    std::string problem;
    auto catalog = PVA::Network::PluginCatalogJsonReader::ReadCatalog(text, problem);
    EXPECT_TRUE(catalog) << problem;
    return catalog;
}

inline PVA::Network::NetworkPluginParamsModelWrapper ReadParams(const std::string& text)
{
    std::string problem;
    auto params = PVA::Network::PluginCatalogJsonReader::ReadParams(text, problem);
    EXPECT_TRUE(params) << problem;
    return params.value_or(PVA::Network::NetworkPluginParamsModelWrapper{});
}

} // namespace PluginCatalogTest
