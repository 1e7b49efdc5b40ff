#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/RectOffset.h"
#include "engine/scene/Vector2.h"
#include "model/values/GSize.h"
#include "model/enums/InteractableComponentStateType.h"
#include "toolkit/theme/ThemeEnums.h"
#include "toolkit/theme/ThemeSharedRecords.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace PVA::GUI {

// The conversions every theme accessor applies to authored values, in 32-bit floats. Lengths are
// authored in dp and returned in pixels at the device density, read at each call; font sizes
// also follow the device text scale. Main thread only.
class ThemeRules {
public:
    static constexpr engine::Color Magenta{1, 0, 1, 1};

    static float Density();
    // The device text scale; 1 until the font-size manager installs its source.
    static float TextScale();
    static void SetTextScaleSource(std::function<float()> source);

    // Density rule.
    static float Px(float dp) { return dp * Density(); }
    static Core::Models::GSize Size(Core::Models::GSize dp) { return {Px(dp.width), Px(dp.height)}; }
    static Core::Models::GSize Size(float widthDp, float heightDp) { return Size({widthDp, heightDp}); }
    static engine::Vector2 Vec(engine::Vector2 dp) { return {Px(dp.x), Px(dp.y)}; }
    static engine::Vector2 Vec(Core::Models::GSize dp) { return {Px(dp.width), Px(dp.height)}; }
    // One authored length as both components.
    static Core::Models::GSize Square(float dp) { return Size(dp, dp); }
    static engine::Vector2 SquareVec(float dp) { return {Px(dp), Px(dp)}; }
    static ShadowOverlapSetting Shadow(const ShadowOverlapSetting& dp);
    // Font rule: the whole part of (density x size) x text scale.
    static std::int32_t Font(std::int32_t size);
    // Margin rule: each side x density, truncated toward zero; a new value every call.
    static engine::RectOffset Margin(const engine::RectOffset& dp);
    static engine::RectOffset Margin(float left, float right, float top, float bottom);
    // Padding rule: each side x density, rounded up.
    static engine::RectOffset Padding(const engine::RectOffset& dp);
    // Rounded-height rule for thin lengths.
    static float Ceil(float dp);
    // A menu row: a delimiter is its line rounded up, every other row its authored height.
    static float RowHeight(UiMenuItemType type, float itemDp, float delimiterDp)
    {
        return type == UiMenuItemType::Delimiter ? Ceil(delimiterDp) : Px(itemDp);
    }
    // Corner rule: 4 - m x density, limited to 1..3.
    static float Corner(float multiplier);
    // Scrollbar corner rule: |4 - r| x density, limited to 1..3.
    static float ScrollbarCorner(float radius);
    // Inverse-density corner rule, no limit.
    static float InverseCorner(float multiplier) { return multiplier / Density(); }

    // State-colour rule: the first entry for the state decides when its override is set;
    // otherwise the global label or icon colour of the state.
    static engine::Color LabelColor(const ColorStateList& list, InteractableComponentStateType state);
    static engine::Color IconColor(const ColorStateList& list, InteractableComponentStateType state);
    // Plain lookup: the first entry's colour whatever its flag; else the global icon colour.
    static engine::Color PlainIconColor(const std::vector<ComponentStateColorSettings>& list,
                                        InteractableComponentStateType state);
    // The global label or icon colour of the state; magenta before the global theme exists.
    static engine::Color GlobalLabelColor(InteractableComponentStateType state);
    static engine::Color GlobalIconColor(InteractableComponentStateType state);
    static engine::Color GlobalColor(UiComponentType component, InteractableComponentStateType state);

    // First match: the first entry in list order for which the predicate holds, or null.
    template <class Item, class Predicate>
    static const Item* First(const std::vector<Item>& items, Predicate predicate)
    {
        const auto found = std::find_if(items.begin(), items.end(), predicate);
        return found == items.end() ? nullptr : &*found;
    }
    template <class Item, class Predicate>
    static std::optional<Item> FirstCopy(const std::vector<Item>& items, Predicate predicate)
    {
        const Item* item = First(items, predicate);
        return item ? std::optional<Item>(*item) : std::nullopt;
    }

private:
    static const InteractableComponentColorSettings* Override(const ColorStateList& list,
                                                              InteractableComponentStateType state);
};

} // namespace PVA::GUI
