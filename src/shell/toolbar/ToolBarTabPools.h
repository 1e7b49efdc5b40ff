#pragma once

#include "foundation/pool/ViewObjectPool.h"
#include "shell/toolbar/ToolBarTabView.h"

namespace PVA::GUI {

using ToolBarTabPool = Merrowin::Utils::ViewObjectPool<ToolBarTabView>;

// The bar's two pools: pinned widget tabs, the create-widget tab and every editor tab from the
// pinned one, unpinned widget tabs from the normal one.
struct ToolBarTabPools {
    ToolBarTabPool& Pinned;
    ToolBarTabPool& Normal;
};

} // namespace PVA::GUI
