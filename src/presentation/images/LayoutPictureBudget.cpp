/*
 * Adds up the decoded size of the pictures in a layout's visible widgets and compares it with the
 * texture budget. It walks each widget's control tree, and takes sizes and keys from
 * PictureTextures::Estimate, so nothing is decoded to pixels here.
 */
#include "presentation/images/LayoutPictureBudget.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "presentation/attributes/ImageSourceAttributeFacade.h"
#include "presentation/images/PictureTextures.h"

#include <functional>
#include <set>

namespace PVA::GUI {

using Core::Models::AttributeType;
using Core::Models::ControlModel;
using Core::Models::PropertyType;

std::optional<std::string> LayoutPictureBudget::Check(const Core::Models::ILayout& layout, PictureTextures& textures)
{
    textures.NewLayout();
    std::set<std::string> counted;
    std::size_t total = 0;
    // A std::function, so that the lambda can call itself for the children; the set and the total
    // are shared by the whole walk.
    const std::function<void(const std::shared_ptr<ControlModel>&)> walk = [&](const std::shared_ptr<ControlModel>& control) {
        if (!control) {
            return;
        }
        for (const auto& property : control->Properties()) {
            const PropertyType type = property ? property->GetPropertyType() : PropertyType::None;
            if (type != PropertyType::Background && type != PropertyType::Foreground) {
                continue;
            }
            const auto attribute = property->GetAttribute(AttributeType::ImageSource);
            const std::string value = attribute && attribute->GetValue() ? attribute->GetValue()->Value.ToString() : std::string();
            // A missing attribute or value became an empty string above and is skipped here as
            // well.
            if (!value.starts_with("iVBOR")) {
                continue;
            }
            // The key holds the fitted size: one picture at the same size in two controls counts
            // once, at two sizes twice. An unreadable picture adds nothing.
            if (const auto need = PictureTextures::Estimate(value, ImageSourceAttributeFacade::FitOf(control.get()));
                need && counted.insert(need->key).second) {
                total += need->bytes;
            }
        }
        for (const auto& child : control->Children()) {
            walk(child);
        }
    };
    for (const auto& widget : layout.GetVisibleWidgets()) {
        for (const auto& control : widget->Children()) {
            walk(control);
        }
    }
    // A total exactly equal to the budget is accepted.
    if (total <= textures.BudgetBytes()) {
        return std::nullopt;
    }
    return "its " + std::to_string(counted.size()) + " pictures need " + PictureTextures::SizeText(total) + " decoded, more than the " +
           PictureTextures::SizeText(textures.BudgetBytes()) + " a layout may hold";
}

} // namespace PVA::GUI
