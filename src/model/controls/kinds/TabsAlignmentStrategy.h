#pragma once

#include "engine/scene/Vector2.h"
#include "model/values/GSize.h"

namespace PVA::Core::Models {

class TabsModel;

// Lays out a tabs control: its button strip along one side, every page in the rest.
class TabsAlignmentStrategy {
public:
    explicit TabsAlignmentStrategy(TabsModel& tabs) : TabsModel_(tabs) {}
    virtual ~TabsAlignmentStrategy() = default;

    // Buttons, then pages, then the buttons again.
    void Align();

    virtual engine::Vector2 GetButtonPosition(int index) = 0;
    virtual GSize CalculateButtonSize() = 0;
    virtual GSize CalculateTabSize() = 0;
    virtual engine::Vector2 GetTabsStartCorner() = 0;

protected:
    float Width() const;
    float Height() const;
    float Strip() const;
    // The number of buttons, at least 1.
    float ButtonCount() const;

    TabsModel& TabsModel_;

private:
    void AlignButton();
    void AlignTabs();
};

} // namespace PVA::Core::Models
