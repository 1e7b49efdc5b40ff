/*
 * Carries each request for edit access from the ask to its end. Both TryEnter methods fill a
 * request and pass it to Send, which starts the busy indicator, arms a time-out, queues the
 * request in requests_ and tells the desktop. A queued request then leaves by an answer, by its
 * time-out or by a network disconnect. The first two end in Settle, which runs the callback or the
 * default reaction, while a disconnect only ends the indicators. A timed-out request leaves a
 * short copy in givenUp_, so that a grant coming after it can be returned with an edit-end
 * message. Serial ties a request to its entry in timeouts_.
 */
#include "editor/controllers/EditorAccessController.h"

#include "engine/loop/Scheduler.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/app/AppModeType.h"
#include "model/events/LayoutEvents.h"
#include "network/events/NetworkEvents.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/preload/IPreloader.h"
#include "foundation/settings/NetworkInstallerSettings.h"
#include "foundation/states/StateManager.h"
#include "foundation/view/IPVAController.h"
#include "link/info/WidgetInfo.h"
#include "link/session/IProtocol.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "network/NetworkController.h"

#include <algorithm>

namespace PVA::Core::Controllers {

namespace {

using MerrowinLab::Utils::AppLogger;

// The last selected layout when it may be edited, else the active one when it may; else none.
std::shared_ptr<Models::ILayout> EditableLayout()
{
    auto* pva = IPVAController::Instance();
    if (!pva) {
        return nullptr;
    }
    // The last selected layout wins even when another one is active; the active layout is asked
    // only when there is no selected one or it may not be edited.
    if (const auto& last = pva->LastSelectedLayout(); last && last->CanEdit()) {
        return last;
    }
    auto active = pva->GetActiveLayoutModel();
    return active && active->CanEdit() ? active : nullptr;
}

} // namespace

// Null settings and a time-out of zero or less both fall back to the default: 30 gives 30 seconds,
// while 0 or -5 gives 10.
EditorAccessController::EditorAccessController(Services::IPreloader* preloader, const Installers::NetworkInstallerSettings* settings)
    : preloader_(preloader),
      answerTimeout_(settings && settings->PvwTimeoutSeconds > 0 ? std::chrono::seconds(settings->PvwTimeoutSeconds) : DefaultAnswerTimeout)
{
    disconnected_ = Signals::NetworkDisconnectedEvent::SubscribeToken([this](const auto& data) { OnNetworkDisconnected(data); });
}

void EditorAccessController::TryEnterWidgetEditor(const std::shared_ptr<Models::IWidget>& widget, EditorAccessRequestData::Callback onEditAccess)
{
    const auto layout = EditableLayout();
    // The callback is not called on this path, so a caller can't count on hearing back from every
    // ask.
    if (!layout) {
        return;
    }
    EditorAccessRequestData request;
    request.Mode = EditAccessMode::Widget;
    request.LayoutUid = layout->Uid();
    // A null widget still sends a request, with an empty uid and version; a record without a
    // version also gives an empty one.
    request.WidgetUid = widget ? widget->Uid() : std::string();
    const auto& record = widget ? widget->LegacyData() : nullptr;
    request.Version = record ? record->Version().value_or("") : std::string();
    request.OnEditAccess = std::move(onEditAccess);
    Send(std::move(request));
}

void EditorAccessController::TryEnterPresetEditor(const NetworkCore::LayoutInfo& layout, const NetworkCore::WidgetInfo& widget,
                                                  EditorAccessRequestData::Callback onEditAccess)
{
    // Unlike a widget request, this one doesn't check whether the layout may be edited: the uids
    // and the version come straight from the two records, and a missing value becomes an empty
    // string.
    EditorAccessRequestData request;
    request.Mode = EditAccessMode::Preset;
    request.LayoutUid = layout.UId().value_or("");
    request.WidgetUid = widget.UId().value_or("");
    request.Version = widget.Version().value_or("");
    request.OnEditAccess = std::move(onEditAccess);
    AppLogger::Print("[TryEnterPresetEditor] Layout uid - " + request.LayoutUid + "; Widget uid - " + request.WidgetUid + "; Version - "
                     + request.Version);
    Send(std::move(request));
}

void EditorAccessController::Send(EditorAccessRequestData request)
{
    auto* network = Network::NetworkController::Instance();
    auto* protocol = network ? network->Protocol() : nullptr;
    if (!protocol) {
        // No answer can ever come: refuse now rather than leave the caller waiting.
        AppLogger::PrintError(NoLinkError + request.WidgetUid);
        // Only a widget request clears the flag, so a refused preset request leaves alone what a
        // waiting widget request has set.
        if (request.Mode == EditAccessMode::Widget) {
            enteringEditor_ = false;
        }
        // The callback is called directly, not through Settle: no indicator or time-out has been
        // started yet, and Serial is still 0.
        if (request.OnEditAccess) {
            request.OnEditAccess(false, request);
        }
        return;
    }
    request.PreloaderId = preloader_ ? preloader_->Start() : std::string();
    // Serials start at 1 and are not reused, so a time-out can't hit a later request for the same
    // widget.
    request.Serial = nextSerial_++;
    const bool widget = request.Mode == EditAccessMode::Widget;
    // The time-out captures the serial, not a pointer into requests_, because entries there move
    // when others are added or erased. Without a current scheduler none is armed, and the request
    // waits for an answer or a disconnect.
    if (auto* scheduler = engine::Scheduler::Current()) {
        timeouts_[request.Serial] = scheduler->After(answerTimeout_, [this, serial = request.Serial] { OnAnswerTimeout(serial); });
    }
    // The desktop's late answer to an earlier ask for this widget now answers this one.
    std::erase_if(givenUp_, [&request](const auto& r) { return r.WidgetUid == request.WidgetUid && r.Mode == request.Mode; });
    // Appending keeps the oldest request first, which is the order the answers are matched in. The
    // request is copied because its fields are still needed for the message below.
    requests_.push_back(request);
    protocol->SendLayoutEventEditBegin(request.LayoutUid, request.WidgetUid, request.Version);
    if (widget) {
        enteringEditor_ = true;
    }
}

void EditorAccessController::OnEditorAccessResponse(bool granted, const std::string& widgetUid, const std::string& info,
                                                    std::optional<EditAccessMode> mode)
{
    enteringEditor_ = false;
    // The request of the answer's kind first; a desktop that tells no kind is matched by uid alone.
    auto it = std::find_if(requests_.begin(), requests_.end(), [&](const auto& r) { return r.WidgetUid == widgetUid && (!mode || r.Mode == *mode); });
    // With a widget and a preset request waiting for the same uid, an answer marked Preset takes
    // the preset one even if it is younger. If only the widget request waits, this second search
    // gives it that answer.
    if (it == requests_.end() && mode) {
        it = std::find_if(requests_.begin(), requests_.end(), [&widgetUid](const auto& r) { return r.WidgetUid == widgetUid; });
    }
    if (it == requests_.end()) {
        OnLateAnswer(granted, widgetUid, mode);
        return;
    }
    // The request is taken out of the list before Settle, since its callback may ask again and so
    // grow requests_, which would invalidate the iterator.
    EditorAccessRequestData request = std::move(*it);
    requests_.erase(it);
    // The toast is shown whether or not the request has a callback; an empty text from the desktop
    // is replaced by RefusedText.
    if (!granted) {
        Signals::CreateToastEvent::Invoke(Signals::CreateToastEventSignalData(Installers::ToastContextType::GeneralWarning, info.empty() ? RefusedText : info));
    }
    Settle(std::move(request), granted);
}

void EditorAccessController::OnAnswerTimeout(std::uint64_t serial)
{
    // The entry of the time-out that fired goes first; when Settle erases the same serial again it
    // finds nothing, which a map allows.
    timeouts_.erase(serial);
    const auto it = std::find_if(requests_.begin(), requests_.end(), [serial](const auto& r) { return r.Serial == serial; });
    if (it == requests_.end()) {
        return;
    }
    EditorAccessRequestData request = std::move(*it);
    requests_.erase(it);
    if (request.Mode == EditAccessMode::Widget) {
        enteringEditor_ = false;
    }
    // The list grows only here and by one, so testing for equality is enough. The seventeenth
    // entry pushes out the oldest, whose late grant is then merely logged and not handed back.
    if (givenUp_.size() == MaxGivenUp) {
        givenUp_.erase(givenUp_.begin());
    }
    // Only what a late answer is matched by and handed back with.
    EditorAccessRequestData kept;
    kept.Mode = request.Mode;
    kept.LayoutUid = request.LayoutUid;
    kept.WidgetUid = request.WidgetUid;
    kept.Version = request.Version;
    // Stored before Settle runs the callback: if that callback asks for the same widget and mode
    // again, Send finds this entry and drops it.
    givenUp_.push_back(std::move(kept));
    AppLogger::PrintError(NoAnswerError + request.WidgetUid);
    Signals::CreateToastEvent::Invoke(Signals::CreateToastEventSignalData(Installers::ToastContextType::GeneralWarning, NoAnswerText));
    Settle(std::move(request), false);
}

void EditorAccessController::OnLateAnswer(bool granted, const std::string& widgetUid, std::optional<EditAccessMode> mode)
{
    // There is no second search by uid alone here: when the answer tells its mode, the entry must
    // have the same one.
    const auto it = std::find_if(givenUp_.begin(), givenUp_.end(), [&](const auto& r) { return r.WidgetUid == widgetUid && (!mode || r.Mode == *mode); });
    if (it == givenUp_.end()) {
        AppLogger::PrintError(NoRequestError + widgetUid);
        return;
    }
    const EditorAccessRequestData request = std::move(*it);
    givenUp_.erase(it);
    auto* network = Network::NetworkController::Instance();
    auto* protocol = network ? network->Protocol() : nullptr;
    // A late refusal leaves nothing to hand back, and without a link there is nobody to tell; the
    // entry is used up either way.
    if (!granted || !protocol) {
        return;
    }
    // The user was told the desktop did not answer and was never let in: the desktop must not
    // keep the widget locked for an edit that never happens.
    AppLogger::PrintWarning(LateGrantText + widgetUid);
    protocol->SendLayoutEventEditEnd(request.LayoutUid, request.WidgetUid, request.Version);
}

void EditorAccessController::Settle(EditorAccessRequestData request, bool granted)
{
    // Dropped before the callback runs, so the time-out can't fire for a request that is already
    // settled.
    timeouts_.erase(request.Serial);
    if (preloader_) {
        preloader_->End(request.PreloaderId);
    }
    const std::string& widgetUid = request.WidgetUid;
    // A callback replaces the whole default reaction: a widget caller that passes one has to enter
    // Editor mode itself after a grant.
    if (request.OnEditAccess) {
        request.OnEditAccess(granted, request);
        return;
    }
    if (request.Mode == EditAccessMode::Preset) {
        return;
    }
    if (granted) {
        StateManager::AppModeStateController().SetAppModeState(States::AppModeType::Editor, widgetUid);
    } else if (widgetUid.find("tmp") != std::string::npos) {
        // A refused widget whose uid contains "tmp" at any position, such as "tmp42", gives the
        // focus back to the widget before it; other refused widgets cause a layout refresh.
        if (auto* pva = IPVAController::Instance()) {
            pva->ReturnToPreviouslyFocusedWidget();
        }
    } else {
        Signals::LayoutRefreshEvent::Invoke();
    }
}

void EditorAccessController::OnNetworkDisconnected(const Signals::NetworkDisconnectedEventSignalData& /*data*/)
{
    // No answer will come for these: their busy indicators end with them, and layouts are
    // applied again.
    enteringEditor_ = false;
    // Moved to a local so the list is already empty while the indicators end; the clear after it
    // is needed because a moved-from vector has no guaranteed content. The callbacks are not
    // called.
    const auto dropped = std::move(requests_);
    requests_.clear();
    // A new link's desktop holds no access given on the old one.
    givenUp_.clear();
    // Without this a time-out could still fire for a request that is gone.
    timeouts_.clear();
    if (preloader_) {
        for (const auto& request : dropped) {
            preloader_->End(request.PreloaderId);
        }
    }
}

} // namespace PVA::Core::Controllers
