/*
 * Keeps a live list of announced desktops and lets one be picked and connected to. Turning the
 * view on subscribes to host announcements, and each new address gets a pooled row; a repeating
 * job drops addresses that have gone quiet. hosts_ and hostViews_ describe the same set and must
 * change together. Arrivals, radio changes and dropped hosts lead to UpdateWifiViewsState, which
 * decides what can be tapped, while the picked row and the auto-connect tick become the record
 * handed to the connect callback.
 */
#include "menus/connection/NetworkConnectionWifiMenuView.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/tween/Tween.h"
#include "engine/scene/tween/TweenExtensions.h"
#include "foundation/android/AndroidUtils.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/logging/AppLogger.h"
#include "menus/connection/NetworkConnectionHostView.h"
#include "toolkit/theme/NetworkConnectionMenuUiSettings.h"
#include "menus/connection/NetworkConnectionWifiConnectPanelView.h"
#include "network/NetworkConnectionController.h"
#include "network/SuccessConnectionInfoSaver.h"
#include "network/events/NetworkHostAvailableEvent.h"
#include "toolkit/ScrollRectExtend.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/selection/UiCheckbox.h"

#include <algorithm>
#include <cmath>

namespace PVA::GUI {
namespace {

using UiState = InteractableComponentStateType;

const NetworkConnectionMenuUiSettings* Settings() { return NetworkConnectionMenuUiSettings::Instance(); }

// "<what> at X,Y size WxH": the screen centre a scripted tap (pva --tap) aims at.
void PrintPlace(const std::string& what, const engine::SceneObject& object)
{
    // Corners 0 and 2 are diagonal, so their mean is the centre: (100,200) and (300,260) print as
    // "at 200,230 size 200x60".
    const auto corners = object.Transform().GetWorldCorners();
    const auto centre = (corners[0] + corners[2]) * 0.5f;
    const auto size = corners[2] - corners[0];
    auto whole = [](float v) { return std::to_string(std::lround(v)); };
    MerrowinLab::Utils::AppLogger::Print(what + " at " + whole(centre.x) + "," + whole(centre.y) + " size " + whole(size.x) + "x" + whole(size.y));
}

} // namespace

// The last character of the name carries the flag: "Desk0" is free, "Desk1" is not. An empty name
// counts as busy, and the check for it must come first because back() needs a character.
bool NetworkConnectionWifiMenuView::IsHostFree(const ServerInfo& host) { return !host.name().empty() && host.name().back() == '0'; }

void NetworkConnectionWifiMenuView::OnEnableWifi() { MerrowinLab::Utils::AndroidUtils::SetWifiEnabled(); }

engine::Duration NetworkConnectionWifiMenuView::Now() const { return Frames ? Frames->UnscaledTime() : engine::Duration::zero(); }

bool NetworkConnectionWifiMenuView::NotConnectedShown() const
{
    const auto* panel = NotConnectedPanel.Get();
    return panel && panel->ActiveSelf();
}

bool NetworkConnectionWifiMenuView::Searching() const
{
    const auto* spinner = Spinner.Get();
    return spinner && spinner->ActiveSelf();
}

void NetworkConnectionWifiMenuView::FirstUse()
{
    if (firstUseDone_) {
        return;
    }
    firstUseDone_ = true;
    if (auto* host = HostTemplate.Get()) {
        // The template is hidden so that it does not show up as a row itself. The pool starts with
        // no rows and is given the view's own object when no list content is wired.
        host->Owner().SetActive(false);
        pool_ = std::make_unique<Merrowin::Utils::ViewObjectPool<NetworkConnectionHostView>>(
            ListContent.Get() ? ListContent.Get() : &Owner(), *host, 0);
    }
}

void NetworkConnectionWifiMenuView::OnDestroy()
{
    hostAvailable_.Dispose();
    radioListeners_.clear();
    hostViews_.clear();
    pool_.reset();
}

void NetworkConnectionWifiMenuView::Enable(bool on)
{
    // Must come before UpdateState, which starts listening for hosts: without a pool an announced
    // host gets no row.
    FirstUse();
    radioOn_ = MerrowinLab::Utils::AndroidUtils::IsWifiEnabled();
    if (!radioOn_ && on) {
        Core::Signals::CreateToastEvent::Invoke(
            Core::Signals::CreateToastEventSignalData(Installers::ToastContextType::EnableWifi, [] { OnEnableWifi(); }));
    }
    UpdateState(on ? UiState::Active : UiState::Enabled);
    ShowPvwNotConnected(false);
    UpdateWifiConnectPanelPosition();
}

void NetworkConnectionWifiMenuView::UpdateState(UiState state)
{
    // Turning on a view that is already on leaves the running search, its rows and the pick
    // untouched.
    if (state == state_) {
        return;
    }
    state_ = state;
    SetSwitch(state);
    clearingJob_.Dispose();
    if (state == UiState::Enabled) {
        SetStateEnable();
    } else if (state == UiState::Active) {
        StartSearchingHost();
    }
}

// A state change does not touch the body, so this has to be called after it for the body to appear
// or go.
void NetworkConnectionWifiMenuView::Animate()
{
    if (auto* body = Body.Get()) {
        body->SetActive(state_ == UiState::Active);
    }
}

void NetworkConnectionWifiMenuView::StartSearchingHost()
{
    if (auto* spinner = Spinner.Get()) {
        spinner->SetActive(true);
        if (spinnerRotation_) {
            spinnerRotation_->Kill();
        }
        if (Tweens) {
            // A turn of -360 ends at the angle it began with, so the mode must allow a full turn;
            // linear easing avoids a slowdown at each loop. The loop has no end of its own and
            // runs until it is killed.
            spinnerRotation_ = engine::TweenExtensions::LocalRotation(*Tweens, spinner->Transform(), -360, 1.0, engine::RotateMode::FastBeyond360);
            spinnerRotation_->SetEase(engine::Ease::Linear).SetLoops(-1);
        }
    }
    hostAvailable_ = Network::NetworkHostAvailableEvent::SubscribeToken([this](const ServerInfo& host) { OnNewHostAvailable(host); });
    if (Frames) {
        clearingJob_ = Frames->Every(ClearingInterval, [this] { OnUpdateCallback(); }, engine::TimeKind::Unscaled);
    }
    if (auto* title = Title.Get(); title && Settings()) {
        title->SetText(Settings()->WifiTitle().WifiStatusSearching);
    }
    UpdateWifiViewsState();
}

void NetworkConnectionWifiMenuView::StopSpinner()
{
    if (spinnerRotation_) {
        spinnerRotation_->Kill();
        spinnerRotation_.reset();
    }
    if (auto* spinner = Spinner.Get()) {
        spinner->SetActive(false);
    }
}

void NetworkConnectionWifiMenuView::OnNewHostAvailable(const ServerInfo& host)
{
    StopSpinner();
    ShowPvwNotConnected(false);
    if (auto* title = Title.Get(); title && Settings()) {
        title->SetText(Settings()->WifiTitle().WifiStatusReady);
    }
    // Hosts are keyed by address, so a repeat only renews the time CheckExpiredHosts reads and
    // adds no second row.
    if (const auto known = hosts_.find(host.address()); known != hosts_.end()) {
        known->second.LastUpdated = Now();
        return;
    }
    if (!pool_) {
        return;
    }
    auto& view = pool_->Rent();
    view.Owner().SetActive(true);
    view.SetModel(host);
    hosts_[host.address()] = ConnectedHost{host, Now()};
    // Runs before the radio listener is attached, so a row chosen here does not reach
    // OnRadioChanged and the others are deselected by hand below.
    SetItemState(view);
    if (view.Radio() == UiState::Selected) {
        // A radio that joins the group selected deselects the others.
        DeselectOthers(view);
    }
    radioListeners_[&view] = view.SubscribeToRadio([this, &view](UiState state) { OnRadioChanged(view, state); });
    hostViews_.push_back(&view);
    PlaceHostViews();
    ScrollToChosenOnceLaidOut();
    if (Frames) {
        nextFrame_ = Frames->NextFrame([this] { UpdateWifiViewsState(); });
        auto frames = std::make_shared<int>(PanelPlacementFrames);
        placement_ = Frames->EveryEndOfFrame([this, frames] {
            UpdateWifiConnectPanelPosition();
            if (--*frames == 0) {
                placement_.Dispose();
                PrintPlaces();
            }
        });
    }
}

void NetworkConnectionWifiMenuView::SetItemState(NetworkConnectionHostView& view)
{
    const auto& host = *view.Model();
    if (!IsHostFree(host)) {
        view.SetState(UiState::Disabled);
        return;
    }
    // With no saved name each free host is selected as it arrives, so the latest one ends up
    // picked; with one saved, only a host of that name is.
    const auto saved = Preferences ? Network::SuccessConnectionInfoSaver::GetSavedWifiHostName(*Preferences) : std::nullopt;
    if (!saved || *saved == host.name()) {
        view.SetRadio(UiState::Selected);
        view.SetState(UiState::Selected);
    }
    view.SetState(UiState::Enabled);
}

void NetworkConnectionWifiMenuView::OnRadioChanged(NetworkConnectionHostView& view, UiState state)
{
    if (state == UiState::Selected) {
        DeselectOthers(view);
        ScrollToChosenOnceLaidOut();
    }
    UpdateWifiViewsState();
}

void NetworkConnectionWifiMenuView::DeselectOthers(const NetworkConnectionHostView& keep)
{
    for (auto* other : hostViews_) {
        if (other != &keep && other->Radio() == UiState::Selected) {
            other->SetRadio(UiState::Enabled, false);
        }
    }
}

void NetworkConnectionWifiMenuView::OnUpdateCallback()
{
    CheckExpiredHosts();
    // If Wi-Fi was off at the last look, each run asks again, so turning it on lets free rows be
    // tapped. While it is on the update is skipped, which also spares the auto-connect tick that
    // an update would clear.
    if (!radioOn_) {
        UpdateWifiViewsState();
    }
}

void NetworkConnectionWifiMenuView::CheckExpiredHosts()
{
    const auto now = Now();
    bool dropped = false;
    for (auto it = hosts_.begin(); it != hosts_.end();) {
        if (now - it->second.LastUpdated <= HostLifetime) {
            ++it;
            continue;
        }
        // Copied, since erasing the entry destroys the key and the row is still to be found by it.
        const auto address = it->first;
        it = hosts_.erase(it);
        dropped = true;
        const auto view = std::find_if(hostViews_.begin(), hostViews_.end(),
            [&](const NetworkConnectionHostView* v) { return v->Model() && v->Model()->address() == address; });
        if (view != hostViews_.end()) {
            auto* released = *view;
            hostViews_.erase(view);
            Release(*released);
        }
    }
    if (dropped) {
        PlaceHostViews();
        StartSearchingHost();
    }
}

void NetworkConnectionWifiMenuView::Release(NetworkConnectionHostView& view)
{
    // The listener refers to this row, so it goes before the row can be rented for another host,
    // and the radio is cleared so that the next host does not inherit the pick.
    radioListeners_.erase(&view);
    view.SetRadio(UiState::Enabled, false);
    pool_->Return(view);
}

void NetworkConnectionWifiMenuView::UpdateWifiViewsState()
{
    radioOn_ = MerrowinLab::Utils::AndroidUtils::IsWifiEnabled();
    const bool selected = std::any_of(hostViews_.begin(), hostViews_.end(), [](const auto* v) { return v->Radio() == UiState::Selected; });
    if (auto* panel = ConnectPanel.Get()) {
        // The button needs both Wi-Fi and a pick; the panel itself shows as soon as there is one
        // row, even a busy one.
        panel->UpdateState(radioOn_ && selected ? UiState::Enabled : UiState::Disabled);
        panel->SetActive(!hostViews_.empty());
    }
    for (auto* view : hostViews_) {
        // A busy desktop stays disabled: only a free one can be picked.
        view->SetState(radioOn_ && IsHostFree(*view->Model()) ? UiState::Enabled : UiState::Disabled);
    }
}

void NetworkConnectionWifiMenuView::ShowPvwNotConnected(bool show)
{
    if (auto* panel = NotConnectedPanel.Get()) {
        panel->SetActive(show);
    }
    // The timer is renewed on each call with false, so it measures silence: with a timeout of 10
    // seconds and announcements at 0 and 4, the panel appears at 14.
    searchTimeout_.Dispose();
    if (show) {
        StopSpinner();
    } else if (Frames) {
        searchTimeout_ = Frames->After(std::chrono::duration_cast<engine::Duration>(std::chrono::duration<float>(SearchTimeoutSeconds)),
            [this] { ShowPvwNotConnected(true); }, engine::TimeKind::Unscaled);
    }
}

void NetworkConnectionWifiMenuView::UpdateWifiConnectPanelPosition()
{
    auto* panel = ConnectPanel.Get();
    if (!panel || !Settings()) {
        return;
    }
    const float item = Settings()->GetConnectionMenuWifiMenuItemHeight();
    const float min = Settings()->GetConnectionMenuWifiConnectPanelMinYPos();
    const float view = ScrollRect.Get() ? ScrollRect.Get()->Transform().GetRect().height : 0.0f;
    // One row height more than the rows take, kept between min and the visible area. With item
    // 100, min 250 and view 400, one host gives 200, raised to 250; three give 400; six give 700,
    // cut to 500. The inner max keeps the upper bound from falling below min, which std::clamp
    // forbids, as can happen while the view still measures 0.
    const float y = std::clamp(item * static_cast<float>(hostViews_.size() + 1), min, std::max(min, item + view));
    panel->SetYPosition(y);
}

void NetworkConnectionWifiMenuView::ScrollToChosenOnceLaidOut()
{
    if (!Frames) {
        return;
    }
    // Scrolling every frame while the rows settle would undo a drag the user starts meanwhile.
    auto last = std::make_shared<std::optional<ListLayout>>();
    auto frames = std::make_shared<int>(PanelPlacementFrames);
    scrollToChosen_ = Frames->EveryEndOfFrame([this, last, frames] {
        if (ScrollChosenIntoSight(*last, --*frames <= 0)) {
            scrollToChosen_.Dispose();
        }
    });
}

bool NetworkConnectionWifiMenuView::ScrollChosenIntoSight(std::optional<ListLayout>& last, bool lastFrame)
{
    const auto selected = std::find_if(hostViews_.begin(), hostViews_.end(), [](const auto* v) { return v->Radio() == UiState::Selected; });
    auto* list = ScrollRect.Get();
    auto* scroll = list ? list->GetComponent<engine::ScrollRect>() : nullptr;
    const engine::SceneObject* content = scroll ? scroll->Content() : nullptr;
    const engine::SceneObject* row = selected == hostViews_.end() ? nullptr : (*selected)->Owner().Find(NetworkConnectionHostView::RowName);
    if (!row || !content || scroll->IsDragging()) {
        return true;
    }
    const std::string address = (*selected)->Model() ? (*selected)->Model()->address() : std::string();
    // A pick is scrolled to once, so hosts arriving later don't pull the list back after the user
    // has moved it.
    if (address == scrolledTo_) {
        return true;
    }
    const auto corners = row->Transform().GetWorldCorners();
    const engine::SceneObject& view = scroll->Viewport() ? *scroll->Viewport() : *list;
    const ListLayout now{view.Transform().GetRect().height, content->Transform().GetRect().height,
                         content->Transform().InverseTransformPoint((corners[0] + corners[2]) * 0.5f).y};
    // Settled means two equal measurements in a row with a real height: 0/0/0, then 400/600/-250,
    // then the same again scrolls on the third frame. The row's centre is taken in the content's
    // space, so that scrolling itself does not count as a change.
    const bool known = last == now && now[0] > 0;
    last = now;
    if (!known && !lastFrame) {
        return false;
    }
    Core::Utils::ScrollRectExtend::ScrollToCenterVertical(*scroll, row->Transform());
    scrolledTo_ = address;
    return true;
}

void NetworkConnectionWifiMenuView::PrintPlaces() const
{
    for (const auto* view : hostViews_) {
        if (const auto* row = view->Owner().Find(NetworkConnectionHostView::RowName)) {
            PrintPlace("Host row " + (view->Model() ? view->Model()->name() : std::string()), *row);
        }
    }
    if (const auto* panel = ConnectPanel.Get(); panel && panel->Owner().ActiveInHierarchy()) {
        if (const auto* box = panel->Checkbox.Get()) {
            PrintPlace("Auto-connect checkbox", box->Owner());
        }
        if (const auto* connect = panel->ConnectClick.Get()) {
            PrintPlace("Connect button", connect->Owner());
        }
    }
}

void NetworkConnectionWifiMenuView::PlaceHostViews()
{
    const float item = Settings() ? Settings()->GetConnectionMenuWifiMenuItemHeight() : 0.0f;
    // Rows go downwards from 0: three rows of 80 sit at 0, -80 and -160, and y ends at -240, which
    // makes the content 240 tall.
    float y = 0;
    for (auto* view : hostViews_) {
        auto& rect = view->Owner().Transform();
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
        y -= item;
    }
    // The scrolled rows are as tall as the hosts.
    if (auto* rows = ListContent.Get(); rows && rows != &Owner()) {
        rows->Transform().SetSizeDelta({rows->Transform().SizeDelta().x, -y});
    }
}

void NetworkConnectionWifiMenuView::SetStateEnable()
{
    // Comes first, so no announcement can add a row while they are handed back.
    hostAvailable_.Dispose();
    for (auto* view : hostViews_) {
        Release(*view);
    }
    hostViews_.clear();
    // Has to empty together with the rows: an address left here would be taken as known in the
    // next search and get no row.
    hosts_.clear();
    scrollToChosen_.Dispose();
    scrolledTo_.clear();
    if (auto* panel = ConnectPanel.Get()) {
        panel->DropConnectHandlers();
        panel->SetActive(false);
    }
    StopSpinner();
}

// An empty result also covers a missing callback, so callers that get a record may call connect_
// without checking it.
std::optional<Network::ConnectionHostData> NetworkConnectionWifiMenuView::RecordOf(const NetworkConnectionHostView* view) const
{
    if (!view || !view->Model() || !connect_) {
        return std::nullopt;
    }
    const auto* panel = ConnectPanel.Get();
    return Network::ConnectionHostData{view->Model()->address(), view->Model()->name(), panel && panel->AutoConnectTicked(),
                                       NetworkCore::NetworkConnectionType::WiFi};
}

void NetworkConnectionWifiMenuView::SubscribeToConnect(Connect callback)
{
    connect_ = std::move(callback);
    // Only the first subscription tries the cached host, once, after a delay in which hosts can be
    // announced; if its row isn't there by then, nothing is connected and there is no second try.
    if (!firstConnectDone_ && Frames) {
        firstConnectDone_ = true;
        cachedHost_ = Frames->AfterFrames(CachedHostDelayFrames, [this] {
            const auto* connection = Network::NetworkConnectionController::Instance();
            if (!connection) {
                return;
            }
            const auto cached = connection->GetCachedConnectionHost();
            for (auto* view : hostViews_) {
                if (view->Model() && view->Model()->address() == cached.Address) {
                    if (const auto record = RecordOf(view)) {
                        connect_(*record);
                    }
                    return;
                }
            }
        });
    }
    if (auto* panel = ConnectPanel.Get()) {
        panel->SubscribeToConnect([this] {
            // Looked up at the press rather than captured, since rows come and go while the
            // handler stays.
            const auto selected = std::find_if(hostViews_.begin(), hostViews_.end(), [](const auto* v) { return v->Radio() == UiState::Selected; });
            if (selected == hostViews_.end()) {
                return;
            }
            if (const auto record = RecordOf(*selected)) {
                connect_(*record);
            }
        });
    }
}

} // namespace PVA::GUI
