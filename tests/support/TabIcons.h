#pragma once

// The tool bar tabs' icons, read on the loader's thread: frames, yielding to it, until each tab
// shows one (bounded in real time). `frame` runs one frame of the app with its clock barely
// moving, so that no timer of the app fires meanwhile. False when one never came.
#include "engine/container/Container.h"
#include "engine/scene/SvgImage.h"
#include "link/transport/LinkTestSupport.h"
#include "shell/toolbar/ToolBarTabView.h"
#include "shell/toolbar/ToolBarView.h"

#include <algorithm>
#include <chrono>
#include <functional>

namespace pva_test {

inline bool WaitForTheTabIcons(engine::Container& container, const std::function<void()>& frame)
{
    return chaintest::WaitUntil(
        [&] {
            frame();
            const auto tabs = container.Resolve<PVA::GUI::ToolBarView>().Tabs();
            return !tabs.empty() && std::all_of(tabs.begin(), tabs.end(), [](const PVA::GUI::ToolBarTabView* tab) {
                return tab->WidgetSvgIcon.Get() && tab->WidgetSvgIcon.Get()->GetIcon();
            });
        },
        std::chrono::seconds(10));
}

} // namespace pva_test
