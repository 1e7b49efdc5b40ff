#include "plugins/hints/HintTextSource.h"

#include "foundation/assets/StreamingAssetHelper.h"
#include "foundation/logging/AppLogger.h"

#include <exception>

namespace PVA::Core::Services {

namespace {

// A read that cannot start (no scheduler yet) leaves the map empty.
void Read(const std::filesystem::path& file, std::function<void(const std::string&)> done)
{
    if (file.empty()) {
        return;
    }
    try {
        Utils::StreamingAssetHelper::ReadStreamingAsset(file, std::move(done));
    } catch (const std::exception& error) {
        MerrowinLab::Utils::AppLogger::PrintError("hint file " + file.string() + " not read: " + error.what());
    }
}

} // namespace

HintTextSource::HintTextSource(const std::filesystem::path& hintFile, const std::filesystem::path& listableHintFile)
{
    // The read runs on a worker; its callback, which parses and swaps the map, on the main thread.
    const std::weak_ptr<HintTextSource*> self = self_;
    Read(hintFile, [self](const std::string& text) {
        if (const auto alive = self.lock()) {
            (*alive)->SetHints(HintFileParser::ParseHints(text));
        }
    });
    Read(listableHintFile, [self](const std::string& text) {
        if (const auto alive = self.lock()) {
            (*alive)->SetListableHints(HintFileParser::ParseListableHints(text));
        }
    });
}

HintTextSource::~HintTextSource() { self_.reset(); }

std::string HintTextSource::GetHint(const std::string& key) const
{
    const auto found = hints_.find(key);
    return found == hints_.end() ? UnknownElement : found->second;
}

std::vector<ListableHintElementInfo> HintTextSource::GetListableHint(const std::string& key) const
{
    const auto found = listableHints_.find(key);
    return found == listableHints_.end() ? std::vector<ListableHintElementInfo>{} : found->second;
}

} // namespace PVA::Core::Services
