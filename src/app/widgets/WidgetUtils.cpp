/*
 * Resolves the current widget afresh from the app mode, the active layout and the editor, and
 * keeps no state of its own. The private CurrentWidget makes that choice, and the getters, the
 * pinning and the deletion go through it, so a mode change between two calls can change the widget
 * they act on. The getters answer a missing widget with null or empty text. GetWidgetIcon stands
 * apart: it is a coroutine that works on the widget given to it and tries its icon sources in
 * turn.
 */
#include "app/widgets/WidgetUtils.h"

#include "editor/states/PresetEditorStateType.h"
#include "foundation/assets/IconsBundleProvider.h"
#include "app/account/UserAccountUtils.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/app/AppModeType.h"
#include "foundation/commands/BinaryDialogData.h"
#include "app/controllers/HiddenWidgetController.h"
#include "editor/events/EditorEvents.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/logging/AppLogger.h"
#include "app/settings/AppInstallerSettings.h"
#include "app/settings/SettingsManager.h"
#include "foundation/states/StateManager.h"
#include "foundation/widgets/IEditedWidgetSource.h"
#include "link/info/WidgetInfo.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/layouts/WidgetVisibility.h"
#include "model/widgets/IEntityWithPropertiesExtensions.h"
#include "network/LocalStorageService.h"
#include "presentation/images/AssetDataFileManager.h"
#include "presentation/rendering/LayoutUtils.h"
#include "shell/IDialogMenuStateController.h"

namespace PVA::Core {

namespace {

using Models::IWidget;

SpriteData ImageOf(std::shared_ptr<engine::Sprite> sprite) { return SpriteData{std::move(sprite), SpriteDataType::Image, {}}; }

} // namespace

std::optional<States::AppModeType> WidgetUtils::CurrentAppMode()
{
    // The mode is read only after the container is known to hold the mode controller; a call made
    // without one yields no mode.
    auto* container = StateManager::Container();
    if (!container || !container->TryResolve<Controllers::AppModeStateController>()) {
        return std::nullopt;
    }
    return StateManager::AppModeStateType();
}

std::shared_ptr<IWidget> WidgetUtils::CurrentWidget(bool withPresetEditor)
{
    // An absent mode equals neither View nor Editor, so it fails the first test and returns null
    // at the second.
    const auto mode = CurrentAppMode();
    if (mode == States::AppModeType::View) {
        const auto layout = GUI::LayoutUtils::GetActiveLayout();
        return layout ? layout->GetActiveWidget() : nullptr;
    }
    if (mode != States::AppModeType::Editor) {
        return nullptr;
    }
    const auto* editor = IEditedWidgetSource::Instance();
    if (!editor) {
        return nullptr;
    }
    // The preset editor can be on without a preset widget; the editor's own widget is then used.
    if (withPresetEditor && StateManager::GetPresetEditorState() == States::PresetEditorStateType::Enable) {
        if (auto presetWidget = editor->PresetEditWidget()) {
            return presetWidget;
        }
    }
    return editor->EditorCurrentWidget();
}

std::shared_ptr<IWidget> WidgetUtils::GetCurrentWidget() { return CurrentWidget(true); }

std::string WidgetUtils::GetCurrentWidgetUid()
{
    const auto widget = GetCurrentWidget();
    return widget ? widget->Uid() : std::string();
}

std::string WidgetUtils::GetCurrentWidgetName()
{
    const auto widget = GetCurrentWidget();
    return widget ? widget->Name() : std::string();
}

std::shared_ptr<Models::ControlModel> WidgetUtils::GetCurrentWidgetMainPanel()
{
    const auto widget = GetCurrentWidget();
    return widget ? widget->GetMainPanel() : nullptr;
}

std::shared_ptr<Models::IAttribute> WidgetUtils::GetCurrentWidgetAttribute(Models::PropertyType propertyType,
                                                                          Models::AttributeType attributeType)
{
    const auto widget = GetCurrentWidget();
    const auto property = widget ? Network::IEntityWithPropertiesExtensions::GetProperty(*widget, propertyType) : nullptr;
    return property ? property->GetAttribute(attributeType) : nullptr;
}

void WidgetUtils::SetCurrentWidgetDirty()
{
    if (const auto widget = GetCurrentWidget()) {
        widget->SetDirty(true);
    }
}

bool WidgetUtils::IsCurrentWidgetPinned()
{
    const auto widget = CurrentWidget(false);
    // The conditional yields a temporary pointer; binding it to a const reference keeps it alive
    // to the end of the function.
    const auto& pinned = widget ? widget->PinnedLayoutUid() : nullptr;
    return pinned && !pinned->Value().empty();
}

void WidgetUtils::SetActiveWidgetPinnedMode(bool pinned)
{
    const auto widget = GetCurrentWidget();
    if (!widget || !widget->PinnedLayoutUid()) {
        return;
    }
    // Empty text is the unpinned value, the one IsCurrentWidgetPinned tests for, so unpinning
    // needs no settings.
    std::string layoutUid;
    if (pinned) {
        const auto* settings = SettingsManager::Instance();
        if (!settings) {
            MerrowinLab::Utils::AppLogger::PrintError("No settings to pin the widget with.");
            return;
        }
        layoutUid = settings->AppSettings().PinnedLayoutUid;
    }
    widget->PinnedLayoutUid()->SetValueAndForceNotify(layoutUid);
}

// Matches anywhere in the uid, not just at the front: both "tmp7" and "a-tmp" count.
bool WidgetUtils::IsWidgetTemporary(const std::string& widgetUid) { return widgetUid.find("tmp") != std::string::npos; }

bool WidgetUtils::IsPinnedWidgetRequireUpdate(const std::string& widgetUid, const std::string& uiVersion)
{
    const auto layout = GUI::LayoutUtils::GetActiveLayout();
    if (!layout) {
        return true;
    }
    // The first child with this uid settles the answer; running out of children means the layout
    // does not hold the widget, which counts as needing an update.
    for (const auto& widget : layout->Children()) {
        if (widget->Uid() != widgetUid) {
            continue;
        }
        const auto& pinned = widget->PinnedLayoutUid();
        if (!pinned || pinned->Value().empty()) {
            return true;
        }
        const auto& record = widget->LegacyData();
        // An absent version compares unequal to any text. A stored "3" against "3" gives false;
        // against "4", or with no version stored, the result is true.
        return !record || record->Version() != std::optional<std::string>(uiVersion);
    }
    return true;
}

bool WidgetUtils::CanDisplayWidget(const std::shared_ptr<IWidget>& widget) { return Models::WidgetVisibility::CanDisplayWidget(widget); }

void WidgetUtils::TryDeleteActiveWidget()
{
    if (!UserAccountUtils::CanDeleteWidget(GetCurrentWidgetUid())) {
        Signals::CreateToastEvent::Invoke(Signals::CreateToastEventSignalData(Installers::ToastContextType::PermissionDeniedDeleteWidget));
        return;
    }
    auto* dialogs = GUI::IDialogMenuStateController::Instance();
    if (!dialogs) {
        MerrowinLab::Utils::AppLogger::PrintError("No dialog controller to confirm deleting the widget.");
        return;
    }
    States::BinaryDialogData dialog;
    dialog.Type = States::SimpleDialogType::DeleteWidget;
    // Captures nothing: the mode is read when the user accepts, not when the dialog opens. The
    // delete event goes out before the switch to view mode, since that switch changes which widget
    // counts as current.
    dialog.OnAcceptClick = [] {
        Signals::GUIControllerEvent::Invoke({Signals::GUIControllerEventSignalType::DeleteWidget, {}, {}});
        if (CurrentAppMode() == States::AppModeType::Editor) {
            StateManager::AppModeStateController().SetAppModeState(States::AppModeType::View);
        }
    };
    dialogs->SetState(GUI::DialogMenuStateType::Simple, dialog);
}

std::string WidgetUtils::GetUiFriendlySortingOrder()
{
    return GUI::LayoutUtils::GetWidgetUserFriendlySortingOrder(GetCurrentWidget());
}

// The parameters are taken by value, so the coroutine's frame owns copies that last through the
// suspension at co_await.
engine::Task<SpriteData> WidgetUtils::GetWidgetIcon(std::shared_ptr<IWidget> widget, engine::CancellationToken token,
                                                    std::shared_ptr<engine::Sprite> defaultSprite)
{
    const std::string source =
        widget ? Network::IEntityWithPropertiesExtensions::GetAttributeValue<std::string>(
                     *widget, Models::PropertyType::Icon, Models::AttributeType::ImageSource)
               : std::string();
    if (source.empty()) {
        co_return ImageOf(defaultSprite);
    }
    if (GUI::AssetDataFileManager::IsImageHash(source)) {
        if (token.IsCancellationRequested()) {
            co_return ImageOf(defaultSprite);
        }
        if (const auto* storage = Network::LocalStorageService::Instance()) {
            // A cache entry may exist without a sprite; it counts as a miss.
            if (auto cached = storage->GetStorageItemFromCacheAsSprite(source); cached && cached->Sprite) {
                co_return ImageOf(std::move(cached->Sprite));
            }
        }
        if (auto* assets = GUI::AssetDataFileManager::Instance()) {
            auto sprite = co_await assets->FindSprite(widget, source);
            // Cancellation may have been asked for while the lookup was suspended, so the token is
            // read again before the found sprite is used.
            if (token.IsCancellationRequested()) {
                co_return ImageOf(defaultSprite);
            }
            if (sprite) {
                co_return ImageOf(std::move(sprite));
            }
        }
    }
    // An Svg result leaves the sprite null and carries the icon in the third field, the reverse of
    // ImageOf, so readers must look at the type first.
    if (auto* icons = Utils::IconsBundleProvider::Instance()) {
        if (auto icon = icons->GetIconSprite(source)) {
            co_return SpriteData{nullptr, SpriteDataType::Svg, std::move(icon)};
        }
    }
    co_return ImageOf(defaultSprite);
}

std::string WidgetUtils::GetWidgetChecksum(const std::shared_ptr<IWidget>& /*widget*/) { return {}; }

} // namespace PVA::Core
