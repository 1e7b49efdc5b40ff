#pragma once

#include "foundation/controllers/Singleton.h"

namespace PVA::Network {

// Captures the active widget, reached through its static instance.
class IWidgetScreenshotService : public Core::Controllers::Singleton<IWidgetScreenshotService> {
public:
    virtual ~IWidgetScreenshotService() = default;

    // Starts the capture; saving and sending happen later.
    virtual void CaptureScreenshot() = 0;
};

} // namespace PVA::Network
