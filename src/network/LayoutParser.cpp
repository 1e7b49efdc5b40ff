#include "network/LayoutParser.h"

#include "engine/log/LogTextCut.h"
#include "engine/loop/Scheduler.h"
#include "engine/loop/TaskCancelled.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/account/UserAccountData.h"
#include "link/info/EventInfo.h"
#include "link/info/LayoutInfo.h"
#include "model/contracts/ILayout.h"
#include "network/DesktopInputLimits.h"
#include "network/ILegacyLayoutDecoder.h"
#include "network/NetworkController.h"
#include "network/events/NetworkEvents.h"

#include <stdexcept>

namespace PVA::Network {

using Message = Pavox::Network::Proto::TcpMessage;
using MerrowinLab::Utils::AppLogger;

LayoutParser::LayoutParser(ILegacyLayoutDecoder& decoder, NetworkController& controller, Renderer render)
    : decoder_(decoder), controller_(controller), render_(std::move(render))
{
}

LayoutParser::~LayoutParser()
{
    closing_ = true;
    if (building_) {
        building_->Cancel();
    }
}

void LayoutParser::ParseAndRenderLayout(const NetworkCore::LayoutInfo& info)
{
    // The build under way ends (answered) before the next one starts.
    if (building_) {
        building_->Cancel("superseded");
    }
    building_ = std::make_unique<engine::CancellationSource>();
    Build(info, building_->Token());
}

engine::Task<> LayoutParser::Build(NetworkCore::LayoutInfo info, engine::CancellationToken token)
{
    isParsing_ = true;
    engine::FrameBudget budget(engine::Scheduler::Current()->Clock(), ControlsPerFrame, TimePerFrame, token);
    std::shared_ptr<Core::Models::ILayout> layout;
    bool drawn = false;
    try {
        // Refused before anything of the shown layout changes.
        if (const auto refusal = DesktopInputLimits::CheckLayoutRecord(info)) {
            throw std::invalid_argument(*refusal);
        }
        layout = co_await decoder_.DecodeInSlices(info, budget);
        if (const auto refusal = layout ? DesktopInputLimits::CheckLayoutModel(*layout) : std::nullopt) {
            layout.reset();
            throw std::invalid_argument(*refusal);
        }
        // Mended: cleared only for a layout that reads, so a bad one leaves the shown page's rights.
        if (auto* account = User::UserAccountData::Instance()) {
            account->Privileges.ClearWidgets();
        }
        if (render_) {
            co_await render_(info, layout, budget);
            // Scripted runs wait on this line before they tap what the layout shows.
            AppLogger::Print("Layout drawn: " + (layout ? layout->Uid() : info.UId().value_or("")) + ", " +
                             std::to_string(layout ? layout->GetVisibleWidgetsCount() : 0) + " widgets");
        }
        drawn = true;
    } catch (const engine::TaskCancelled&) {
        if (closing_) {
            isParsing_ = false;
            co_return;
        }
        // A desktop that sends layouts quickly does so often: a plain line, not an error sent back.
        AppLogger::Print("Layout \"" + engine::CutLogText(info.UId().value_or(""), DesktopInputLimits::MaxIdLength)
                         + "\" was not drawn: a newer layout came before it was built");
    } catch (const std::exception& e) {
        // Mended: the failure is reported, not swallowed; the previous layout stays on screen.
        AppLogger::PrintError("Layout \"" + engine::CutLogText(info.UId().value_or(""), DesktopInputLimits::MaxIdLength) + "\" could not be drawn: " + e.what());
        // With nothing on screen the page would stay empty without a word.
        if (!controller_.ShowsLayout()) {
            Core::Signals::CreateToastEvent::Invoke(Core::Signals::CreateToastEventSignalData(Installers::ToastContextType::GeneralError));
        }
    }
    Finish(info, layout, drawn);
}

void LayoutParser::Finish(const NetworkCore::LayoutInfo& info, const std::shared_ptr<Core::Models::ILayout>& layout, bool drawn)
{
    if (controller_.GetNetworkMode() != NetworkMode::Offline) {
        // A layout that did not decode is answered under the record's own uid: the desktop
        // needs one to match the answer, and the wire refuses an answer without it.
        controller_.AnswerLayoutDrawn(info, layout ? NetworkCore::InfoText(layout->Uid()) : info.UId(), drawn);
        Core::Signals::NetworkEvent::Invoke(Core::Signals::NetworkEventSignalData(
            Core::Signals::AnyObject(drawn ? layout : std::shared_ptr<Core::Models::ILayout>()),
            Core::Signals::NetworkEventSignalType::LayoutLoaded));
        controller_.StopNetworkPreloader();
    }
    Core::Signals::NetworkLayoutReceivedEvent::Invoke();
    isParsing_ = false;
}

} // namespace PVA::Network
