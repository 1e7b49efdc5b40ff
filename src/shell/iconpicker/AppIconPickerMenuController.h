#pragma once

#include "engine/scene/Color.h"
#include "foundation/app/ApplicationOrientation.h"
#include "foundation/pool/ViewObjectPool.h"
#include "model/enums/AttributeType.h"
#include "model/values/DynamicValue.h"
#include "shell/iconpicker/AppIconPickerStateType.h"
#include "shell/iconpicker/AppIconScrollableViewModelPaginator.h"
#include "shell/iconpicker/ContextMenuIconPickerModel.h"
#include "shell/iconpicker/ControlAttributeIconPickerModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace PVA::Core::Models {
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Core::Utils {
class IconsBundleProvider;
} // namespace PVA::Core::Utils

namespace PVA::GUI {

class ActionBarController;
class AppIconPickerMenuIconView;
class AppIconPickerMenuUiSettings;
class AppIconPickerMenuView;

// Fills and runs the icon picker's sheet: a window of at most 65 icons of the library over the
// search text, moved a row at a time as the grid scrolls, the palette, the clipboard images and
// the gallery; a chosen icon or colour goes to the widget through undoable commands, or to the
// caller's model. Main thread only.
class AppIconPickerMenuController {
public:
    static constexpr int PoolCapacity = 100;
    using Tab = ToolBarAppIconPickerTabActionType;

    struct Sources {
        Core::Utils::IconsBundleProvider& Icons;
        ActionBarController* ActionBar = nullptr;
        // The action bar's search text while it is in Search; none otherwise.
        std::function<std::optional<std::string>()> SearchText;
        // The current widget's Icon attribute of that type; none without a widget.
        std::function<std::shared_ptr<Core::Models::IAttribute>(Core::Models::AttributeType)> WidgetIconAttribute;
        std::function<void()> SetWidgetDirty;
        // The bar sizes and the screen, in GUI units.
        std::function<float()> ScreenWidth;
        std::function<float()> SheetHeight;
        std::function<Core::States::ApplicationOrientation()> Orientation;
        // The theme's default white.
        engine::Color DefaultWhite{1, 1, 1, 1};
        // Shows the desktop's clipboard images in the sheet's clipboard panel; the hash of a tapped
        // one comes back. Put away again by HideClipboardImages.
        std::function<void(std::function<void(const std::string&)>)> ShowClipboardImages;
        std::function<void()> HideClipboardImages;
        // Keeps the clipboard image of that hash with the current widget, for its next save.
        std::function<void(const std::string&)> CacheClipboardImage;
        // Opens the gallery for one image; the picked file's path comes back.
        std::function<void(std::function<void(const std::string&)>)> PickGalleryImage;
        // Loads the file into the widget's icon image, then runs the callback.
        std::function<void(const std::string&, std::function<void()>)> AssignGalleryImage;
        // Makes the callback the one listener of the search text's changes.
        std::function<void(std::function<void(const std::string&)>)> ListenToSearchText;
    };

    AppIconPickerMenuController(AppIconPickerMenuView& view, const AppIconPickerMenuUiSettings& settings, Sources sources);
    ~AppIconPickerMenuController();
    AppIconPickerMenuController(const AppIconPickerMenuController&) = delete;
    AppIconPickerMenuController& operator=(const AppIconPickerMenuController&) = delete;

    void UpdateMenu(Tab tab);
    void UpdateMenu(const std::shared_ptr<ContextMenuIconPickerModel>& model, Tab tab);
    void UpdateMenu(const std::shared_ptr<ControlAttributeIconPickerModel>& model, Tab tab);
    // The clipboard tab is left: its images stop following the clipboard.
    void PutClipboardAway() const;
    // Empties the widget's icon and makes it white: two undo steps.
    void ResetWidgetIcon();

    void OnMenuIconClick(AppIconPickerMenuIconView& view);
    void OnColorSelected(engine::Color colour);
    void OnClipboardImageSelected(const std::string& hash);
    void OnImageGalleryCallback(const std::string& path);
    void OnContentScrolled(float y);

    IconPicketMenuModel Mode() const { return mode_; }
    const AppIconScrollableViewModelPaginator* Window() const { return paginator_ ? &*paginator_ : nullptr; }
    const std::vector<AppIconPickerMenuItemViewModel>& Models() const { return models_; }
    const std::string& MarkedIcon() const { return lastSelectedIcon_; }
    // The size of an icon view and the step between rows.
    float ItemSize() const;
    float RowStep() const { return ItemSize() + spacing_.x; }
    int Columns() const { return columns_; }
    // The title the picker shows for an icon: its file name without extension, '_' as spaces, in
    // title case.
    static std::string IconTitle(const std::string& iconName);

private:
    void Open(IconPicketMenuModel mode, Tab tab);
    void ClearGrid();
    void UpdateScrollableViewModel();
    void CreateIconsMenuItems();
    void ScrollToMarkedIcon() const;
    engine::Color GetIconColor() const;
    // One undoable command on the widget's Icon attribute of that type.
    void SetWidgetIcon(Core::Models::AttributeType type, Core::Models::DynamicValue value) const;
    void SetTitle(const std::string& text) const;
    void WidgetIconChanged() const;

    AppIconPickerMenuView& view_;
    const AppIconPickerMenuUiSettings& settings_;
    Sources sources_;
    std::unique_ptr<Merrowin::Utils::ViewObjectPool<AppIconPickerMenuIconView>> pool_;
    std::optional<AppIconScrollableViewModelPaginator> paginator_;
    std::vector<AppIconPickerMenuItemViewModel> models_;
    int columns_ = 4;
    engine::Vector2 spacing_{};
    float lastY_ = 0;
    std::string lastSelectedIcon_;
    IconPicketMenuModel mode_ = IconPicketMenuModel::WidgetIcon;
    Tab tab_ = Tab::Icons;
    std::shared_ptr<ContextMenuIconPickerModel> contextModel_;
    std::shared_ptr<ControlAttributeIconPickerModel> controlModel_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace PVA::GUI
