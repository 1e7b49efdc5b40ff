#pragma once

#include "presentation/controls/ValueTrackFacade.h"

#include <chrono>
#include <memory>
#include <optional>

namespace PVA::GUI {

// The facade of a progress bar: the filled part follows the value, animated over the time since
// the last change (at most 2 s), so a stream of updates moves smoothly.
class ProgressBarFacade : public ValueTrackFacade {
public:
    using ValueTrackFacade::ValueTrackFacade;

    void InitializeLayout() override;
    void AlignLayoutWithValue(std::optional<int> value = std::nullopt, std::optional<Core::Models::Orientation> orientation = std::nullopt,
                              std::optional<Core::Models::Range> range = std::nullopt) override;
    void Dispose() override;

protected:
    void Initialize() override;
    TrackLook Look() const override;

private:
    std::chrono::nanoseconds Now() const;

    std::chrono::nanoseconds lastUpdateTime_{};
    std::shared_ptr<engine::Tween> fillTween_;
};

} // namespace PVA::GUI
