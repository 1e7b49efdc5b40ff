#pragma once

#include "plugins/hints/HintFileParser.h"

#include <filesystem>
#include <functional>

namespace PVA::Core::Services {

// Reads the listable-hint file ({key, elements: [{uiElement, text}]} records) on a worker and hands
// its map over on the main thread.
class ListableHintParser {
public:
    // An empty path reads nothing.
    explicit ListableHintParser(std::filesystem::path listableHintFile) : file_(std::move(listableHintFile)) {}

    // `callback` gets the map key -> lines on a later frame; when the read cannot start (no
    // scheduler, no file named) it gets an empty map at once.
    void ParseHints(std::function<void(HintFileParser::ListableHints)> callback) const;

private:
    std::filesystem::path file_;
};

} // namespace PVA::Core::Services
