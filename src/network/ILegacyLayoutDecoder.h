#pragma once

#include "engine/loop/FrameBudget.h"
#include "engine/loop/Task.h"

#include <memory>

namespace NetworkCore {
class LayoutInfo;
} // namespace NetworkCore

namespace PVA::Core::Models {
class ILayout;
} // namespace PVA::Core::Models

namespace PVA::Network {

// Turns a desktop layout record into a layout model. The implementation needs the catalogue and
// the model controllers (higher folders); the composition root binds it.
class ILegacyLayoutDecoder {
public:
    virtual ~ILegacyLayoutDecoder() = default;
    // Never null; throws LayoutDecodeException (or the error of a step) instead.
    virtual std::shared_ptr<Core::Models::ILayout> Decode(const NetworkCore::LayoutInfo* info) = 0;
    // The same, its work spread over frames by the budget; the record must outlive the task. A
    // decoder that cannot spread its work decodes at once.
    virtual engine::Task<std::shared_ptr<Core::Models::ILayout>> DecodeInSlices(const NetworkCore::LayoutInfo& info, engine::FrameBudget& budget)
    {
        (void)budget;
        co_return Decode(&info);
    }
};

} // namespace PVA::Network
