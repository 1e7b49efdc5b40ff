#include "network/LayoutDataReceiver.h"

#include "link/info/LayoutInfo.h"
#include "network/DesktopInputLimits.h"
#include "network/LayoutParser.h"
#include "network/NetworkDependencyManager.h"

namespace PVA::Network {

LayoutDataReceiver::LayoutDataReceiver(LayoutParser& parser, AssetLoader loadAssets, Gate mayDraw)
    : parser_(parser), loadAssets_(std::move(loadAssets)), mayDraw_(std::move(mayDraw))
{
}

void LayoutDataReceiver::ReceiveLayoutData(const NetworkCore::LayoutInfo& layout)
{
    // A record past the limits is refused by the parser: its archives are not written.
    if (loadAssets_ && !DesktopInputLimits::CheckLayoutRecord(layout)) {
        loadAssets_(layout);
    }
    NetworkDependencyManager::ScheduleDependency(NetworkDependencyType::MacrotypeData,
        [this, alive = std::weak_ptr<bool>(alive_), layout] {
            // A layout that waited was let in for the mode of its arrival, which may be gone.
            if (alive.lock() && (!mayDraw_ || mayDraw_(layout))) {
                parser_.ParseAndRenderLayout(layout);
            }
        });
}

} // namespace PVA::Network
