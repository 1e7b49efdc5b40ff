#include "plugins/hints/ListableHintDataDistributor.h"

#include "plugins/hints/ListableHintParser.h"

namespace PVA::Core::Services {

ListableHintDataDistributor::ListableHintDataDistributor(const ListableHintParser& parser)
{
    parser.ParseHints([self = std::weak_ptr<ListableHintDataDistributor*>(self_)](HintFileParser::ListableHints hints) {
        if (const auto alive = self.lock()) {
            (*alive)->SetHints(std::move(hints));
        }
    });
}

ListableHintDataDistributor::~ListableHintDataDistributor() { self_.reset(); }

std::vector<ListableHintElementInfo> ListableHintDataDistributor::GetHint(const std::string& key) const
{
    const auto found = hints_.find(key);
    return found == hints_.end() ? std::vector<ListableHintElementInfo>{} : found->second;
}

} // namespace PVA::Core::Services
