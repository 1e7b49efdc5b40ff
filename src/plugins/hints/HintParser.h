#pragma once

#include "plugins/hints/HintFileParser.h"

#include <filesystem>
#include <functional>

namespace PVA::Core::Services {

// Reads the hint file ({key, text} records) on a worker and hands its map over on the main thread.
class HintParser {
public:
    // An empty path reads nothing.
    explicit HintParser(std::filesystem::path hintFile) : hintFile_(std::move(hintFile)) {}

    // `done` gets the map key -> text, or an empty map when the file cannot be read or decoded. It
    // is not called for an empty path or when no read can start (no scheduler).
    void ParseHintsAsync(std::function<void(HintFileParser::Hints)> done) const;

private:
    std::filesystem::path hintFile_;
};

} // namespace PVA::Core::Services
