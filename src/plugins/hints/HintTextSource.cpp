#include "plugins/hints/HintTextSource.h"

#include "plugins/hints/HintDataDistributor.h"
#include "plugins/hints/HintParser.h"

namespace PVA::Core::Services {

HintTextSource::HintTextSource(const HintParser& parser, HintDataDistributor& distributor) : distributor_(distributor)
{
    parser.ParseHintsAsync([self = std::weak_ptr<HintTextSource*>(self_)](HintFileParser::Hints hints) {
        if (const auto alive = self.lock()) {
            (*alive)->distributor_.SetHints(std::move(hints));
        }
    });
}

HintTextSource::~HintTextSource() { self_.reset(); }

std::string HintTextSource::GetHint(const std::string& key) const { return distributor_.GetHint(key); }

} // namespace PVA::Core::Services
