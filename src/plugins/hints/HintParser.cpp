#include "plugins/hints/HintParser.h"

#include "foundation/assets/StreamingAssetHelper.h"
#include "foundation/logging/AppLogger.h"

#include <exception>

namespace PVA::Core::Services {

void HintParser::ParseHintsAsync(std::function<void(HintFileParser::Hints)> done) const
{
    if (hintFile_.empty()) {
        return;
    }
    try {
        Utils::StreamingAssetHelper::ReadStreamingAsset(hintFile_, [done = std::move(done)](const std::string& text) {
            done(HintFileParser::ParseHints(text));
        });
    } catch (const std::exception& error) {
        MerrowinLab::Utils::AppLogger::PrintError("hint file " + hintFile_.string() + " not read: " + error.what());
    }
}

} // namespace PVA::Core::Services
