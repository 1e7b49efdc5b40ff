#pragma once

#include "foundation/controllers/Singleton.h"
#include "plugins/hints/HintFileParser.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace PVA::Core::Services {

// The texts of the hint file by key, and the lines of the listable-hint file by key. Both files are
// read once, on a worker, and their maps replaced on the main thread; until then every key is
// unknown. Main thread only.
class HintTextSource : public Controllers::Singleton<HintTextSource> {
public:
    static constexpr const char* UnknownElement = "unknown ui element";

    // Empty paths read nothing.
    HintTextSource(const std::filesystem::path& hintFile, const std::filesystem::path& listableHintFile);
    ~HintTextSource();

    // "unknown ui element" for a key the file does not have.
    std::string GetHint(const std::string& key) const;
    // No lines for a key the file does not have.
    std::vector<ListableHintElementInfo> GetListableHint(const std::string& key) const;
    void SetHints(HintFileParser::Hints hints) { hints_ = std::move(hints); }
    void SetListableHints(HintFileParser::ListableHints hints) { listableHints_ = std::move(hints); }

private:
    HintFileParser::Hints hints_;
    HintFileParser::ListableHints listableHints_;
    // Reads that end after this object find it gone.
    std::shared_ptr<HintTextSource*> self_ = std::make_shared<HintTextSource*>(this);
};

} // namespace PVA::Core::Services
