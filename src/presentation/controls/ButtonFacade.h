#pragma once

#include "presentation/facades/ControlFacade.h"

#include <memory>

namespace engine {
class Image;
} // namespace engine

namespace PVA::GUI {

class ControlView;

// The facade of a Button: selected inside a Tabs control, it shows the grid of its own tab panel
// rather than the Tabs control's, and a frame along its corners marks the chosen tab or the chosen
// option of a toggle bar.
class ButtonFacade : public ControlFacade {
public:
    using ControlFacade::ControlFacade;

    std::shared_ptr<ControlFacade> GetFacadeToDrawGridOnSelect() const override;
    // A tab button whose layout gives its border no width is marked while chosen.
    void EnableBorder(bool enable) override;
    // Shows or takes back the frame of the chosen tab or toggle-bar option: the dimmed or darkened
    // backgrounds of the others alone barely tell it from them.
    void MarkChosen(bool chosen);
    void Dispose() override;

    static constexpr float ChosenTabFrameDp = 2;
    // The frame's object under the view, drawn along the background's corners.
    static constexpr const char* ChosenTabFrameName = "ChosenTabFrame";

private:
    // The view's frame, made once; the pooled view keeps it, hidden, for the next renter.
    engine::Image& Frame(ControlView& view) const;
    void TakeBackFrame();

    bool frameLent_ = false;
};

} // namespace PVA::GUI
