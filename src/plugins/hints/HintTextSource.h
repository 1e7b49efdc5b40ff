#pragma once

#include "engine/container/Inject.h"
#include "foundation/controllers/Singleton.h"

#include <memory>
#include <string>

namespace PVA::Core::Services {

class HintDataDistributor;
class HintParser;

// The hint texts that hint triggers show: the hint file is read once, when this is built, and its
// map handed to the distributor; until then every key is unknown. Main thread only.
class HintTextSource : public Controllers::Singleton<HintTextSource> {
public:
    using Inject = engine::Inject<HintParser&, HintDataDistributor&>;
    HintTextSource(const HintParser& parser, HintDataDistributor& distributor);
    ~HintTextSource();

    // "unknown ui element" for a key the file does not have.
    std::string GetHint(const std::string& key) const;

private:
    HintDataDistributor& distributor_;
    // A read that ends after this object finds it gone.
    std::shared_ptr<HintTextSource*> self_ = std::make_shared<HintTextSource*>(this);
};

} // namespace PVA::Core::Services
