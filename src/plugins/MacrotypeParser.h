#pragma once

#include "plugins/ControlMacrotypeDataDistributor.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace PVA::Network {

// Turns the catalogue file's JSON text into the distributor's catalogue. The menu and
// highest-version maps live as long as the parser, so they accumulate over every parse.
class MacrotypeParser {
public:
    // catalogueFile is relative to the streaming-assets folder (a leading separator is allowed).
    MacrotypeParser(ControlMacrotypeDataDistributor& distributor, std::string catalogueFile);

    // Starts the read of the catalogue file; the parse runs when the text arrives, on the main
    // thread. done (when given) is called with true once the new catalogue is in place, and with
    // false when the read or the parse failed: the previous catalogue stays, the error is logged.
    void ParseAndStoreControlMacrotypes(std::function<void(bool)> done = {});
    // Parses the text and stores the result. Throws std::runtime_error for a text that is not a
    // JSON array of macrotypes, each with a properties list; nothing is stored then.
    void ParseAndStore(const std::string& text);

    // The part between the second and the third dot (or the end).
    static PVA::Core::Models::PropertyType ParseSubInnerPropertyType(std::string_view name);

private:
    ControlMacrotypeDataDistributor& distributor_;
    std::string catalogueFile_;
    std::shared_ptr<ControlMenuMap> controlMenuListItemSequence_ = std::make_shared<ControlMenuMap>();
    std::shared_ptr<ControlVersionMap> controlTypeToHigestVersionDic_ = std::make_shared<ControlVersionMap>();
    // A read that completes after the parser is gone finds this expired and does nothing.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

} // namespace PVA::Network
