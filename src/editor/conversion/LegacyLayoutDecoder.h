#pragma once

#include "network/ILegacyLayoutDecoder.h"

#include <cstddef>
#include <string>
#include <vector>

namespace NetworkCore {
class LayoutInfo;
class WidgetInfo;
class WidgetMetadataInfo;
} // namespace NetworkCore

namespace PVA::Network {
class NetworkWidgetModel;
} // namespace PVA::Network

namespace PVA::Core::Controllers {

class NetworkLayoutConverter;

// Reads the compact JSON of every widget of a desktop layout record, builds the models through
// the converter and checks the result. Keeps no state between calls.
class LegacyLayoutDecoder final : public Network::ILegacyLayoutDecoder {
public:
    // Far above what a person builds; a record beyond either is refused before any model is made.
    static constexpr std::size_t MaxControlsPerWidget = 25'000;
    static constexpr std::size_t MaxControlsPerLayout = 50'000;

    explicit LegacyLayoutDecoder(NetworkLayoutConverter& converter) : converter_(converter) {}

    std::shared_ptr<Models::ILayout> Decode(const NetworkCore::LayoutInfo* info) override;
    // A widget's JSON, or a control, at a time.
    engine::Task<std::shared_ptr<Models::ILayout>> DecodeInSlices(const NetworkCore::LayoutInfo& info, engine::FrameBudget& budget) override;

private:
    // What the layout keeps of its record: the header. Its widgets keep their own records, and the
    // image archives are stored when the record arrives.
    static std::shared_ptr<NetworkCore::LayoutInfo> HeaderOf(const NetworkCore::LayoutInfo& record);
    // The widget models of one entry of the record; none for an entry that is not compact JSON,
    // whose reason `skipped` takes when it holds none yet.
    static void ReadEntry(const NetworkCore::WidgetMetadataInfo& entry, const std::shared_ptr<const NetworkCore::WidgetInfo>& widget,
                          std::vector<Network::NetworkWidgetModel>& models, std::string& skipped);
    // Throws LayoutDecodeException when a widget or the layout holds more controls than allowed,
    // or when no entry gave a widget because each was skipped (with the first one's reason).
    static void CheckControlCounts(const NetworkCore::LayoutInfo& record, std::vector<Network::NetworkWidgetModel>& models,
                                   const std::string& skipped);
    // Throws LayoutDecodeException naming the first fault.
    static void Validate(const std::shared_ptr<Models::ILayout>& layout);

    NetworkLayoutConverter& converter_;
};

} // namespace PVA::Core::Controllers
