#pragma once

#include <functional>
#include <memory>
#include <string>

namespace NetworkCore {
class LayoutInfo;
} // namespace NetworkCore

namespace PVA::Core::Models {
class ILayout;
} // namespace PVA::Core::Models

namespace PVA::Network {

class ILegacyLayoutDecoder;
class NetworkController;

// Takes a layout the desktop sent to a drawn layout: decodes it, hands the models to the
// renderer, and always tells the desktop that drawing ended. A layout that fails is logged with
// the reason, answered with Result false, and the layout shown before stays. Main thread only.
class LayoutParser {
public:
    // Puts the decoded layout on screen; throws when it cannot.
    using Renderer = std::function<void(const NetworkCore::LayoutInfo& info, const std::shared_ptr<Core::Models::ILayout>& layout)>;

    LayoutParser(ILegacyLayoutDecoder& decoder, NetworkController& controller, Renderer render);

    // Never throws.
    void ParseAndRenderLayout(const NetworkCore::LayoutInfo& info);

    // True for exactly the span of one ParseAndRenderLayout.
    static bool IsParsing() { return isParsing_; }

private:
    void Finish(const NetworkCore::LayoutInfo& info, const std::shared_ptr<Core::Models::ILayout>& layout, bool drawn);

    ILegacyLayoutDecoder& decoder_;
    NetworkController& controller_;
    Renderer render_;
    static inline bool isParsing_ = false;
};

} // namespace PVA::Network
