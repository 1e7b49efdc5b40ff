#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "model/contracts/IGroupPanelItem.h"
#include "panels/groups/GroupPanelItemModel.h"

#include <functional>

namespace engine {
class Image;
class Scene;
class SceneObject;
class SvgImage;
} // namespace engine

namespace PVA::GUI {

class Button;
class ContextMenuItemDragHandle;
class UiInputField;

// One item row of the group editor panel: the default-item circle, the caption and value fields
// (each editable one with its clear button), the delete button and the grip the panel's draggable
// list moves the row by.
class GroupPanelItemView final : public engine::Component, public Core::Models::IGroupPanelItem {
public:
    struct Handlers {
        std::function<void(int)> OnSelect;
        std::function<void(int)> OnDelete;
        std::function<void(int, const std::string&)> OnCaptionEdited;
        std::function<void(int, const std::string&)> OnValueEdited;
    };
    using RowCallback = std::function<void(GroupPanelItemView&)>;
    // What the row shows and which of its parts work.
    struct Parts {
        bool CaptionEditable = false;
        bool ValueEditable = false;
        bool Delete = false;
        bool DragAndRadio = false;
    };

    static GroupPanelItemView& Build(engine::Scene& scene, engine::SceneObject& parent);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    void Show(int index, const GroupPanelItemModel& model, const std::string& caption, Parts parts, float width, float height);
    void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }
    // A tap on the clear button of the caption or of the value field; each replaces the last.
    void SubscribeToClearCaption(RowCallback callback);
    void SubscribeToClearItemValue(RowCallback callback);
    int Index() const { return index_; }
    const GroupPanelItemModel& Model() const { return model_; }
    const std::string& Caption() const override { return model_.Caption; }
    const std::string& ItemValue() const override { return model_.ItemValue; }

    // The row's slot in the list, where the grip brings it back to.
    void SetSlot(float y);
    ContextMenuItemDragHandle& DragHandle() const { return *dragHandle_; }

    Button& RadioButton() const { return *radio_; }
    Button& DeleteButton() const { return *delete_; }
    UiInputField& CaptionField() const { return *caption_; }
    UiInputField& ValueField() const { return *value_; }
    Button& ClearCaptionButton() const { return *clearCaption_; }
    Button& ClearValueButton() const { return *clearValue_; }

private:
    engine::Image* background_ = nullptr;
    Button* radio_ = nullptr;
    engine::SvgImage* radioIcon_ = nullptr;
    UiInputField* caption_ = nullptr;
    UiInputField* value_ = nullptr;
    Button* clearCaption_ = nullptr;
    engine::SvgImage* clearCaptionIcon_ = nullptr;
    Button* clearValue_ = nullptr;
    engine::SvgImage* clearValueIcon_ = nullptr;
    Button* delete_ = nullptr;
    engine::SvgImage* deleteIcon_ = nullptr;
    engine::SceneObject* handle_ = nullptr;
    ContextMenuItemDragHandle* dragHandle_ = nullptr;
    GroupPanelItemModel model_;
    Handlers handlers_;
    int index_ = 0;
    float height_ = 1;
    engine::Subscription radioClick_;
    engine::Subscription deleteClick_;
    engine::Subscription captionEdit_;
    engine::Subscription valueEdit_;
    engine::Subscription clearCaptionClick_;
    engine::Subscription clearValueClick_;
};

} // namespace PVA::GUI
