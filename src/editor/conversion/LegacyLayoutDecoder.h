#pragma once

#include "network/ILegacyLayoutDecoder.h"

namespace PVA::Core::Controllers {

class NetworkLayoutConverter;

// Reads the compact JSON of every widget of a desktop layout record, builds the models through
// the converter and checks the result. Keeps no state between calls.
class LegacyLayoutDecoder final : public Network::ILegacyLayoutDecoder {
public:
    explicit LegacyLayoutDecoder(NetworkLayoutConverter& converter) : converter_(converter) {}

    std::shared_ptr<Models::ILayout> Decode(const NetworkCore::LayoutInfo* info) override;

private:
    // Throws LayoutDecodeException naming the first fault.
    static void Validate(const std::shared_ptr<Models::ILayout>& layout);

    NetworkLayoutConverter& converter_;
};

} // namespace PVA::Core::Controllers
