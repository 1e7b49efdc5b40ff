#pragma once

#include "editor/commands/PresetRequests.h"
#include "editor/saving/PresetEncodeAction.h"
#include "editor/systems/IPresetUpdateSender.h"
#include "engine/loop/Clock.h"
#include "engine/reactive/Disposable.h"
#include "network/ILegacyLayoutEncoder.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Scheduler;
} // namespace engine

namespace NetworkCore {
class PresetInfo;
class WidgetInfo;
class LayoutInfo;
struct WidgetLayoutInfo;
} // namespace NetworkCore

namespace PVA::Core::Models {
class IEntityModel;
} // namespace PVA::Core::Models

namespace PVA::Network {
class GatewayParamValidator;
class NetworkController;
} // namespace PVA::Network

namespace PVA::Core::Controllers {

class PresetsDecoder;
class PresetsEncoder;

// Keeps control presets on the desktop: creates, updates and deletes them (request 39), asks
// for the catalogue again a second later, and hands the desktop's catalogue to the preset store.
// A preset that cannot be written is not sent, with a log line. Main thread only.
class PresetSaver final : public Commands::PresetRequests, public IPresetUpdateSender {
public:
    static constexpr engine::Duration CatalogueFollowUp = std::chrono::seconds(1);
    static constexpr const char* UserCategory = "UserControl";

    struct Parts {
        Network::NetworkController& Network;
        Network::ILegacyLayoutEncoder& Layouts;
        const PresetsEncoder& Encoder;
        const PresetsDecoder& Decoder;
        const Network::GatewayParamValidator& Validator;
        // Without one, the catalogue is not asked for again.
        engine::Scheduler* Scheduler = nullptr;
    };
    explicit PresetSaver(Parts services) : s_(services) {}
    // The network controller is built first and outlives the saver: its preset receiver is let go.
    ~PresetSaver() override;
    PresetSaver(const PresetSaver&) = delete;
    PresetSaver& operator=(const PresetSaver&) = delete;

    void CreatePreset(const std::shared_ptr<Models::ControlModel>& model);
    void UpdatePreset(const std::shared_ptr<Models::ControlModel>& model) override;
    void DeletePreset(const std::shared_ptr<Models::IEntityModel>& model);
    void DeletePreset(const Models::IControlModelPreset& preset);
    // Only in Editor mode; otherwise the presets are dropped.
    void ControlPresetDataReceived(const NetworkCore::WidgetLayoutInfo& data);

    void SendCreatePreset(const std::shared_ptr<Models::ControlModel>& control) override { CreatePreset(control); }
    void SendDeletePreset(const std::shared_ptr<Models::IControlModelPreset>& preset) override;
    void SendRestorePreset(const std::shared_ptr<Models::IControlModelPreset>& preset) override;

private:
    // Sends and asks for the catalogue again a second later; false without a link.
    bool Send(const NetworkCore::LayoutInfo& container);
    void Delete(const std::string& presetUid, const NetworkCore::PresetInfo& info, const NetworkCore::WidgetInfo* widget);
    void RequestCatalogueLater();

    Parts s_;
    engine::Subscription followUp_;
};

} // namespace PVA::Core::Controllers
