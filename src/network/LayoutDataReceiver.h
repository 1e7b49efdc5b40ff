#pragma once

#include <functional>
#include <memory>

namespace NetworkCore {
class LayoutInfo;
} // namespace NetworkCore

namespace PVA::Network {

class LayoutParser;

// Takes a layout the desktop sent in view mode to the parser: the widgets' image archives first,
// then the parse, once this connection's macrotype catalogue is read (layouts are built from it)
// and if the layout may still be drawn then. Main thread only.
class LayoutDataReceiver {
public:
    // Stores the archives the layout's widgets need and starts loading their images.
    using AssetLoader = std::function<void(const NetworkCore::LayoutInfo& layout)>;

    // Asked again when a layout that waited for the catalogue is about to be parsed: the user may
    // have entered the editor meanwhile. False drops the layout (the gate does the dropping).
    using Gate = std::function<bool(const NetworkCore::LayoutInfo&)>;

    LayoutDataReceiver(LayoutParser& parser, AssetLoader loadAssets, Gate mayDraw);
    LayoutDataReceiver(const LayoutDataReceiver&) = delete;
    LayoutDataReceiver& operator=(const LayoutDataReceiver&) = delete;

    // An error while loading the assets propagates to the caller, and the layout is not parsed.
    void ReceiveLayoutData(const NetworkCore::LayoutInfo& layout);

private:
    LayoutParser& parser_;
    AssetLoader loadAssets_;
    Gate mayDraw_;
    // A layout still waiting for the catalogue when the receiver goes is dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace PVA::Network
