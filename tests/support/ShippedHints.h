#pragma once

#include "plugins/hints/HintFileParser.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace pva_test {

// The shipped hint file's texts by key, read as the app reads them.
inline PVA::Core::Services::HintFileParser::Hints ShippedHints()
{
    std::ifstream file(std::filesystem::path(PVA_SOURCE_DIR) / "assets" / "hints.json");
    std::stringstream text;
    text << file.rdbuf();
    return PVA::Core::Services::HintFileParser::ParseHints(text.str());
}

} // namespace pva_test
