#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/RectOffset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Vector2.h"
#include "panels/framework/DynamicUiPanel.h"
#include "panels/framework/PanelTileItemView.h"
#include "panels/framework/PanelViewParts.h"
#include "toolkit/theme/ThemeAssets.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
struct SvgIcon;
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class ListableHintTrigger;

class PanelItemGroup;
class UiLabel;

// One tile of a choice panel: its value's name, what it shows, and its caption.
class ChoicePanelItemView final : public PanelTileItemView {
public:
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    void UpdateState(InteractableComponentStateType state) override;

    std::string Value;
    UiLabel* _label = nullptr;
    // A radio tile shows a checked or unchecked circle by its state.
    bool Radio = false;
    std::function<engine::Color(InteractableComponentStateType)> LabelColor;
};

// A panel that offers a few fixed values as tiles, one of them lit: a row in portrait, a column
// in landscape. The alignment panel aside, the small choice panels are all of this kind.
class ChoicePanelView : public DynamicUiPanel {
public:
    struct Option {
        std::string Value;
        std::string Caption;
        ThemeSprite Icon;
    };
    // The panel's theme.
    struct Look {
        float Height = 0;
        float MaxWidth = 0;
        engine::Color Background;
        engine::RectOffset Margin;
        engine::Vector2 TileSize;
        engine::Vector2 IconSize;
        float Spacing = 0;
        std::int32_t FontSize = 0;
        ThemeFont Font;
        float LetterSpacing = 0;
        // The caption's start and width inside its tile; a negative width puts it just beside the
        // icon, `LabelGap` after it, up to the tile's end.
        float CaptionX = 0;
        float CaptionWidth = -1;
        float LabelGap = -1;
        // A tile's own width, by option; the others take TileSize's.
        std::vector<float> TileWidths;
        // An info icon of this size beside the tiles, in portrait only; none at 0.
        float InfoSize = 0;
        PanelTileItemView::Colors TileColors;
        std::function<engine::Color(InteractableComponentStateType)> LabelColor;
        bool Radio = false;
        bool CaptionsInLandscape = true;
        // Whether a tap on the lit tile reports its value again.
        bool ReportLitTap = true;
    };

    // Builds a panel of the subclass with one tile per option.
    template <class View>
    static View& Build(engine::Scene& scene, engine::SceneObject& parent, const char* name, const std::vector<Option>& options)
    {
        auto& view = PanelViewParts::NewPanel<View>(scene, parent, name);
        Dress(scene, view, options);
        return view;
    }
    // A tile of a value with its caption under the parent, as the choice panels and the radios of
    // other panels are made.
    static ChoicePanelItemView& NewItem(engine::Scene& scene, engine::SceneObject& parent, const std::string& value, const std::string& caption,
                                        const char* name = "ChoiceItem");

    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    void Awake() override { Wake(); }

    void EnablePanel(const std::string& value);
    // Lights the tile of the value; none for a value no tile carries.
    void SetValue(const std::string& value);
    void SubscribeToValueChange(std::function<void(const std::string&)> callback) { onValueChanged_ = std::move(callback); }
    // A new caption and icon for the option's tile.
    void SetOption(const std::string& value, const std::string& caption, std::shared_ptr<const engine::SvgIcon> icon);
    void DisablePanel() override;
    void RedrawOnOrientationChanged() override { UpdateLayout(); }

    const std::string& Value() const { return value_; }
    ChoicePanelItemView* Item(const std::string& value) const;
    const std::vector<ChoicePanelItemView*>& Items() const { return items_; }
    engine::SceneObject& Info() const { return *info_; }
    // The info icon's tour of this panel.
    ListableHintTrigger& InfoTrigger() const { return *infoTrigger_; }

protected:
    virtual Look GetLook() const = 0;

private:
    static void Dress(engine::Scene& scene, ChoicePanelView& view, const std::vector<Option>& options);
    void Wake();
    void UpdateLayout();
    void LayoutCaption(ChoicePanelItemView& item, const Look& look, engine::Vector2 tile, bool shown) const;
    // `columnFoot`: in landscape, the foot of the column of tiles, the info button goes under it.
    void LayoutInfo(const Look& look, std::optional<float> columnFoot);

    engine::SceneObject* content_ = nullptr;
    engine::SceneObject* info_ = nullptr;
    ListableHintTrigger* infoTrigger_ = nullptr;
    PanelItemGroup* group_ = nullptr;
    std::vector<ChoicePanelItemView*> items_;
    std::string value_;
    std::function<void(const std::string&)> onValueChanged_;
    bool isAwaked_ = false;
};

} // namespace PVA::GUI
