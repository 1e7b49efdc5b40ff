#pragma once

#include <functional>
#include <memory>

namespace NetworkCore {
class LayoutInfo;
} // namespace NetworkCore

namespace PVA::Network {

class LayoutParser;

// Takes a layout the desktop sent in view mode to the parser: the widgets' image archives first,
// then the parse, once this connection's macrotype catalogue is read (layouts are built from it).
// Main thread only.
class LayoutDataReceiver {
public:
    // Stores the archives the layout's widgets need and starts loading their images.
    using AssetLoader = std::function<void(const NetworkCore::LayoutInfo& layout)>;

    LayoutDataReceiver(LayoutParser& parser, AssetLoader loadAssets);
    LayoutDataReceiver(const LayoutDataReceiver&) = delete;
    LayoutDataReceiver& operator=(const LayoutDataReceiver&) = delete;

    // An error while loading the assets propagates to the caller, and the layout is not parsed.
    void ReceiveLayoutData(const NetworkCore::LayoutInfo& layout);

private:
    LayoutParser& parser_;
    AssetLoader loadAssets_;
    // A layout still waiting for the catalogue when the receiver goes is dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace PVA::Network
