#pragma once

#include "engine/container/Inject.h"
#include "plugins/hints/HintFileParser.h"

#include <memory>
#include <string>
#include <vector>

namespace PVA::Core::Services {

class ListableHintParser;

// The lines of the listable-hint file by key, read once when this is built; no lines for any key
// until the read has ended. Main thread only.
class ListableHintDataDistributor {
public:
    using Inject = engine::Inject<ListableHintParser&>;
    explicit ListableHintDataDistributor(const ListableHintParser& parser);
    ~ListableHintDataDistributor();

    void SetHints(HintFileParser::ListableHints hints) { hints_ = std::move(hints); }
    // No lines for a key the map does not have.
    std::vector<ListableHintElementInfo> GetHint(const std::string& key) const;

private:
    HintFileParser::ListableHints hints_;
    // A read that ends after this object finds it gone.
    std::shared_ptr<ListableHintDataDistributor*> self_ = std::make_shared<ListableHintDataDistributor*>(this);
};

} // namespace PVA::Core::Services
