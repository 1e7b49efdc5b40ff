#pragma once

#include "engine/reactive/ReactiveCommand.h"
#include "model/events/ControlEvents.h"
#include "model/enums/ContentType.h"
#include "model/enums/ControlFilterMode.h"
#include "model/enums/ControlFilterType.h"
#include "model/enums/GraphControlFilter.h"

#include <memory>
#include <string>

namespace PVA::Core::Models {

class ControlModel;

// The per-control filter of the clipboard manager and the dynamic controls: which panel it acts
// on and what it filters. Links to controls are weak; the target panel is found again by uid
// once the linked one is gone.
class ControlFilter {
public:
    using ApplyFilterCommand = engine::ReactiveCommand<PVA::Core::Signals::SetControlFilterEvent::SignalData>;

    ControlFilter() = default;
    explicit ControlFilter(const std::shared_ptr<PVA::Core::Models::ControlModel>& owner) : owner_(owner) {}

    std::shared_ptr<PVA::Core::Models::ControlModel> ControlModel() const { return owner_.lock(); }
    std::shared_ptr<PVA::Core::Models::ControlModel> TargetPanel() const { return targetPanel_.lock(); }
    std::shared_ptr<PVA::Core::Models::ControlModel> TargetControl() const { return targetControl_.lock(); }
    PVA::Network::ControlFilterMode Mode = PVA::Network::ControlFilterMode::None;
    ControlFilterType FilterType = ControlFilterType::None;
    const std::shared_ptr<ApplyFilterCommand>& ApplyFilter() const;

    PVA::Core::Models::ContentType ContentType() const { return contentType_; }
    void SetContentType(PVA::Core::Models::ContentType value);
    const std::string& ApplicationHash() const { return applicationHash_; }
    void SetApplicationHash(const std::string& value);
    PVA::Core::Models::GraphControlFilter GraphControlFilter() const { return graphControlFilter_; }
    void SetGraphControlFilter(PVA::Core::Models::GraphControlFilter value);

    // Stores hash, mode and type, and the targets that are given (not null).
    void SetFilter(PVA::Network::ControlFilterMode mode, ControlFilterType type, const std::string& hash,
                   const std::shared_ptr<PVA::Core::Models::ControlModel>& targetPanel,
                   const std::shared_ptr<PVA::Core::Models::ControlModel>& targetControl);
    // These store only the value; the type is not stored.
    void SetFilter(ControlFilterType type, PVA::Core::Models::ContentType contentType);
    void SetFilter(ControlFilterType type, const std::string& hash);
    void SetFilter(ControlFilterType type, PVA::Core::Models::GraphControlFilter graphFilter);
    // Replaces the three links (a cloned widget re-links its filters to the clones).
    void UpdateProps(const std::shared_ptr<PVA::Core::Models::ControlModel>& control,
                     const std::shared_ptr<PVA::Core::Models::ControlModel>& targetPanel,
                     const std::shared_ptr<PVA::Core::Models::ControlModel>& targetControl);
    // The target panel; when it is gone or disposed, the control with its uid in the owner's
    // widget takes its place (null when there is none).
    std::shared_ptr<PVA::Core::Models::ControlModel> GetTargetPanel();
    bool IsReceiverSelfOrInChildren() const;
    // The same settings and links, with a command of its own.
    std::shared_ptr<ControlFilter> Clone() const;
    // Drops the links and the mode; the other settings stay.
    void Dispose();

private:
    void SetTargetPanel(const std::shared_ptr<PVA::Core::Models::ControlModel>& panel);

    std::weak_ptr<PVA::Core::Models::ControlModel> owner_;
    std::weak_ptr<PVA::Core::Models::ControlModel> targetPanel_;
    std::string targetPanelUid_;
    std::weak_ptr<PVA::Core::Models::ControlModel> targetControl_;
    mutable std::shared_ptr<ApplyFilterCommand> applyFilter_;
    PVA::Core::Models::ContentType contentType_ = ContentType::None;
    std::string applicationHash_;
    PVA::Core::Models::GraphControlFilter graphControlFilter_ = GraphControlFilter::None;
};

} // namespace PVA::Core::Models
