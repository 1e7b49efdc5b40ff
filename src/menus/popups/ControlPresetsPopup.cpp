#include "menus/popups/ControlPresetsPopup.h"

#include "editor/controllers/ControlPresetController.h"
#include "editor/controllers/EditorControlsController.h"
#include "editor/events/EditorEvents.h"
#include "engine/loop/Awaitables.h"
#include "engine/scene/GridLayoutGroup.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/tween/Tween.h"
#include "engine/scene/tween/TweenExtensions.h"
#include "foundation/app/ApplicationOrientation.h"
#include "foundation/states/StateManager.h"
#include "menus/popups/ControlPresetFacade.h"
#include "menus/popups/ControlPresetsPopupView.h"
#include "model/controls/ControlModel.h"
#include "model/presets/IControlModelPreset.h"
#include "presentation/facades/EntityFacade.h"
#include "toolkit/TweenHandlerStaticFactory.h"

namespace PVA::GUI {

ControlPresetsPopup::ControlPresetsPopup(ControlPresetsPopupView& view, engine::Scene& scene, Core::Controllers::EditorControlsController& controls,
                                         Core::Controllers::ControlPresetController& presets)
    : Popup(view, Core::Signals::PopupType::PresetsMenu, PopupMode::Popup, scene), popupView_(view), controlsController_(controls),
      presetsController_(presets)
{
    preventDefault_ = true;
    OnShow.emplace_back([this] { OnShowEvent(); });
    OnHide.emplace_back([this] { OnHideEvent(); });
    OnSilentHide.emplace_back([this] { Move(false); });
    presetsReceived_ = presetsController_.SubscribeTo_NetworkPresetsReceived(
        Core::Controllers::ControlPresetController::Callback::FromMethod(this, &ControlPresetsPopup::OnPresetsReceived));
}

ControlPresetsPopup::~ControlPresetsPopup()
{
    if (slide_) {
        slide_->Kill(false);
    }
    // A builder still waiting for its next frame must not come back to this popup.
    if (token_) {
        token_->Cancel();
    }
    // Previews still shown when the app closes are disposed too.
    ClearPresets();
}

void ControlPresetsPopup::Move(bool forward)
{
    engine::SceneObject* panel = popupView_.LeftPanel.Get();
    const auto orientation = Core::StateManager::Container() ? Core::StateManager::GetAppOrientation() : std::nullopt;
    const bool known = orientation == Core::States::ApplicationOrientation::L || orientation == Core::States::ApplicationOrientation::P;
    if (!panel || !known) {
        if (!forward) {
            Hide();
        }
        return;
    }
    if (slide_) {
        slide_->Kill(false);
    }
    auto& rect = panel->Transform();
    slide_ = engine::TweenExtensions::AnchoredPositionX(TweenHandlerStaticFactory::Manager(), rect, forward ? 0.0f : -rect.GetRect().width,
                                                        SlideSeconds);
    if (!forward) {
        slide_->OnComplete([this] {
            slide_.reset();
            Hide();
        });
    }
}

void ControlPresetsPopup::OnShowEvent()
{
    token_.reset();
    Move(true);
    if (presetsController_.HasPresets()) {
        FillPresetsMenu();
    }
}

void ControlPresetsPopup::OnPresetsReceived()
{
    if (IsActive()) {
        FillPresetsMenu();
    }
}

void ControlPresetsPopup::OnHideEvent()
{
    // Hidden at once (a turn, the back key): the panel is back in place for the next showing.
    if (slide_) {
        slide_->Kill(false);
        slide_.reset();
    }
    if (auto* panel = popupView_.LeftPanel.Get()) {
        panel->Transform().SetAnchoredPosition({0, panel->Transform().AnchoredPosition().y});
    }
    ClearPresets();
    if (token_) {
        token_->Cancel();
    }
}

void ControlPresetsPopup::ClearPresets()
{
    for (auto& item : presets_) {
        if (auto* facade = item.Get()) {
            facade->Dispose();
        }
    }
    presets_.clear();
}

void ControlPresetsPopup::FillPresetsMenu()
{
    if (token_) {
        token_->Cancel();
    }
    ClearPresets();
    std::vector<Preset> presets;
    for (const auto& preset : presetsController_.GetAllPresets()) {
        if (preset && preset->IsInstantiatable()) {
            presets.push_back(preset);
        }
    }
    token_ = std::make_unique<engine::CancellationSource>();
    auto token = token_->Token();
    GeneratePresetsPreview(std::move(presets), std::move(token));
}

engine::Task<> ControlPresetsPopup::GeneratePresetsPreview(std::vector<Preset> presets, engine::CancellationToken token)
{
    auto first = engine::NextFrame(token);
    co_await first;
    for (const auto& preset : presets) {
        if (token.IsCancellationRequested()) {
            co_return;
        }
        AddPreview(preset);
        auto gap = engine::Frames(2, token);
        co_await gap;
    }
}

void ControlPresetsPopup::AddPreview(const Preset& preset)
{
    auto* container = popupView_.PresetsPanelContainer.Get();
    auto* itemTemplate = popupView_.PresetFacadeTemplate.Get();
    if (!container || !itemTemplate) {
        return;
    }
    const auto* grid = container->GetComponent<engine::GridLayoutGroup>();
    const engine::Vector2 cell = grid ? grid->CellSize() : engine::Vector2{100, 100};
    const auto model = controlsController_.CreateFakeModel(preset, {cell.x - 10, cell.y - 80}, nullptr, false);
    if (!model) {
        return;
    }
    model->SetVisibility(true);
    const auto facade = controlsController_.CreateFacadeForPopup(model, nullptr);
    auto& item = container->GetScene().Instantiate(*itemTemplate, container);
    item.Initialize(*container, preset, facade);
    item.OnClick = [this](const Preset& chosen) { Publish(Core::Signals::GUIControllerEventSignalType::CreateControlFromPresetByClick, chosen); };
    item.OnDragOut = [this](const Preset& chosen) { Publish(Core::Signals::GUIControllerEventSignalType::CreateControlFromPresetByDrag, chosen); };
    presets_.emplace_back(item);
    auto* view = facade ? facade->GetRectTransform() : nullptr;
    auto* holder = item.ControlBase.Get();
    if (!view || !holder) {
        return;
    }
    view->Owner().SetParent(holder, false);
    const auto inner = model->InnerSize().Value();
    const float cellSize = model->CellSize().Value();
    view->SetSizeDelta({inner.width * cellSize, inner.height * cellSize});
    view->SetAnchoredPosition({0, 0});
}

// A fresh copy of the stored preset goes with the request.
void ControlPresetsPopup::Publish(Core::Signals::GUIControllerEventSignalType type, const Preset& preset) const
{
    const auto stored = preset ? presetsController_.GetPresetById(preset->PresetUid()) : nullptr;
    if (!stored) {
        return;
    }
    Core::Signals::GUIControllerEventSignalData request;
    request.Type = type;
    request.Data = stored;
    Core::Signals::GUIControllerEvent::Invoke(request);
}

std::shared_ptr<Core::Models::IEntityModel> ControlPresetsPopup::PreviewOf(const Preset& preset) const
{
    for (const auto& item : presets_) {
        if (const auto* facade = item.Get(); facade && preset && facade->Model() == preset && facade->PreviewFacade()) {
            return facade->PreviewFacade()->Model();
        }
    }
    return nullptr;
}

} // namespace PVA::GUI
