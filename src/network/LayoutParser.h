#pragma once

#include "engine/loop/CancellationSource.h"
#include "engine/loop/Clock.h"
#include "engine/loop/FrameBudget.h"
#include "engine/loop/Task.h"

#include <chrono>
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
// the reason, answered with Result false, and the layout shown before stays; with none shown, a
// toast says so, since the page would be empty. The work is spread
// over frames in shares of a frame, so the main thread goes on answering pings and input while a
// large layout is built; a small one is done within the call. Main thread only.
class LayoutParser {
public:
    // Puts the decoded layout on screen, spreading its work by the budget; throws when it cannot.
    using Renderer = std::function<engine::Task<>(const NetworkCore::LayoutInfo& info, const std::shared_ptr<Core::Models::ILayout>& layout,
                                                  engine::FrameBudget& budget)>;
    // A layout's share of each frame: so many controls, or so much time, whichever ends first.
    static constexpr int ControlsPerFrame = 1000;
    static constexpr engine::Duration TimePerFrame = std::chrono::milliseconds(10);

    LayoutParser(ILegacyLayoutDecoder& decoder, NetworkController& controller, Renderer render);
    // A layout still being built is dropped unanswered: the app is going away.
    ~LayoutParser();
    LayoutParser(const LayoutParser&) = delete;
    LayoutParser& operator=(const LayoutParser&) = delete;

    // Never throws. A layout still being built when the next one arrives is given up, logged and
    // answered with Result false; the newer one is built.
    void ParseAndRenderLayout(const NetworkCore::LayoutInfo& info);

    // True from the start of a layout's build to its last step.
    static bool IsParsing() { return isParsing_; }

private:
    engine::Task<> Build(NetworkCore::LayoutInfo info, engine::CancellationToken token);
    void Finish(const NetworkCore::LayoutInfo& info, const std::shared_ptr<Core::Models::ILayout>& layout, bool drawn);

    ILegacyLayoutDecoder& decoder_;
    NetworkController& controller_;
    Renderer render_;
    // Cancels the build under way.
    std::unique_ptr<engine::CancellationSource> building_;
    bool closing_ = false;
    static inline bool isParsing_ = false;
};

} // namespace PVA::Network
