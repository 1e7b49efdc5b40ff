#include "plugins/hints/ListableHintParser.h"

#include "foundation/assets/StreamingAssetHelper.h"
#include "foundation/logging/AppLogger.h"

#include <exception>

namespace PVA::Core::Services {

void ListableHintParser::ParseHints(std::function<void(HintFileParser::ListableHints)> callback) const
{
    if (file_.empty()) {
        callback({});
        return;
    }
    try {
        Utils::StreamingAssetHelper::ReadStreamingAsset(file_, [callback](const std::string& text) {
            callback(HintFileParser::ParseListableHints(text));
        });
    } catch (const std::exception& error) {
        MerrowinLab::Utils::AppLogger::PrintError("listable-hint file " + file_.string() + " not read: " + error.what());
        callback({});
    }
}

} // namespace PVA::Core::Services
