#pragma once

#include "plugins/hints/HintFileParser.h"

#include <string>

namespace PVA::Core::Services {

// The hint texts by key; empty until the hint file has been read. Main thread only.
class HintDataDistributor {
public:
    static constexpr const char* UnknownElement = "unknown ui element";

    void SetHints(HintFileParser::Hints hints) { hints_ = std::move(hints); }
    // "unknown ui element" for a key the map does not have.
    std::string GetHint(const std::string& key) const;

private:
    HintFileParser::Hints hints_;
};

} // namespace PVA::Core::Services
