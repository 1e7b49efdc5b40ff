#pragma once

#include "engine/loop/CancellationToken.h"
#include "engine/loop/Task.h"
#include "engine/scene/Sprite.h"
#include "foundation/app/AppModeType.h"
#include "foundation/widgets/SpriteData.h"
#include "model/enums/AttributeType.h"
#include "model/enums/PropertyType.h"

#include <memory>
#include <optional>
#include <string>

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core {

// Which widget the user sees or edits now, by app mode, and small operations on it. View mode:
// the active layout's active widget; editor mode: the preset edit widget while the preset
// editor is on, else the editor's widget; otherwise none.
class WidgetUtils {
public:
    // The app mode; absent without a mode machine or its state.
    static std::optional<States::AppModeType> CurrentAppMode();

    static std::shared_ptr<Models::IWidget> GetCurrentWidget();
    // The empty text without a widget.
    static std::string GetCurrentWidgetUid();
    static std::string GetCurrentWidgetName();
    static std::shared_ptr<Models::ControlModel> GetCurrentWidgetMainPanel();
    static std::shared_ptr<Models::IAttribute> GetCurrentWidgetAttribute(Models::PropertyType propertyType,
                                                                         Models::AttributeType attributeType);
    static void SetCurrentWidgetDirty();

    // In editor mode this looks at the editor's widget even while the preset editor is on.
    static bool IsCurrentWidgetPinned();
    // Pins the current widget to the app settings' pinned layout, or unpins it; observers are
    // told even when the value stays.
    static void SetActiveWidgetPinnedMode(bool pinned);
    // Not yet stored on the desktop: the uid holds "tmp".
    static bool IsWidgetTemporary(const std::string& widgetUid);
    // True unless the active layout holds that widget pinned at the same desktop version.
    static bool IsPinnedWidgetRequireUpdate(const std::string& widgetUid, const std::string& uiVersion);

    // A widget whose General property's Hidden attribute is true shows only while hidden widgets
    // are displayed; every other widget (and none) shows.
    static bool CanDisplayWidget(const std::shared_ptr<Models::IWidget>& widget);

    // Without the right a permission toast; with it a confirmation whose accept deletes the widget
    // and, in editor mode, returns to view mode.
    static void TryDeleteActiveWidget();

    // The current widget's place among the active layout's widgets of its pin group, as text.
    static std::string GetUiFriendlySortingOrder();

    // The widget's icon, from its Icon property's ImageSource: a 32-character image hash is looked
    // up in the desktop's storage cache, then in the widget's image archive; any other source (and
    // a hash found in neither) names an icon of the app's icon set. The default sprite (Image) when
    // nothing is found, the source is empty, or cancellation was asked for during a hash lookup.
    // Finishes on the main thread; a failure of a lookup fails the task.
    static engine::Task<SpriteData> GetWidgetIcon(std::shared_ptr<Models::IWidget> widget,
                                                  engine::CancellationToken token,
                                                  std::shared_ptr<engine::Sprite> defaultSprite);

    // Always the empty text.
    static std::string GetWidgetChecksum(const std::shared_ptr<Models::IWidget>& widget);

private:
    static std::shared_ptr<Models::IWidget> CurrentWidget(bool withPresetEditor);
};

} // namespace PVA::Core
