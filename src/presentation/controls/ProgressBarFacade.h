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
    // Also refits the filled part at once when the track's length changed since the last
    // alignment (a turn of the phone, a resize in the editor): it is sized in pixels.
    void Draw(Core::Models::GridPropType prop) override;
    void AlignLayoutWithValue(std::optional<int> value = std::nullopt, std::optional<Core::Models::Orientation> orientation = std::nullopt,
                              std::optional<Core::Models::Range> range = std::nullopt) override;
    void Dispose() override;

protected:
    void Initialize() override;
    TrackLook Look() const override;

private:
    std::chrono::nanoseconds Now() const;
    // The value's length along the track of the orientation, as filled over `seconds`.
    void FillFor(int shown, Core::Models::Range bounds, Core::Models::Orientation axis, double seconds);

    std::chrono::nanoseconds lastUpdateTime_{};
    std::shared_ptr<engine::Tween> fillTween_;
    // The track's length at the last alignment; none before the first.
    std::optional<float> alignedLength_;
};

} // namespace PVA::GUI
