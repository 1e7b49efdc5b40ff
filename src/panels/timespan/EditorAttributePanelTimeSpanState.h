#pragma once

#include "panels/states/EditorAttributePanelState.h"

#include <cstdint>

namespace PVA::GUI {

class TimeSpanPanelView;

// Edits an action's repeat interval or stop time, in milliseconds within 0..24 hours; warns when
// the stop time ends up shorter than the interval.
class EditorAttributePanelTimeSpanState final : public EditorAttributePanelState {
public:
    static constexpr std::int64_t MaxMilliseconds = 86'400'000;
    static constexpr const char* DisableShorterText = "Disable Time is less than Repeat Time; therefore, the Repeat will never occur.";

    using EditorAttributePanelState::EditorAttributePanelState;
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override;
    void OnResetAccepted() override;

    static std::int64_t CapValue(std::int64_t milliseconds);
    void OnIncrement();
    void OnDecrement();
    void OnTextSet(std::int64_t milliseconds);
    TimeSpanPanelView* Panel() const { return rentedPanel_; }

private:
    std::int64_t Value() const;
    void Write(std::int64_t milliseconds);
    void NotifyIfDisableTimeIsSmallerThanRepeatTime() const;

    TimeSpanPanelView* rentedPanel_ = nullptr;
};

} // namespace PVA::GUI
