/*
 * Works in two passes: it gathers the distinct values of the ImageSource attributes in a control
 * tree, then asks the local store for each and makes sprites of those already there. The sprites
 * follow the order in which the values were first met, but carry no link back to their control or
 * value.
 */
#include "presentation/images/TextureChecker.h"

#include "engine/scene/Sprite.h"
#include "model/contracts/IAttribute.h"
#include "model/controls/ControlModel.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "model/services/LegacyNetworkHelper.h"
#include "network/LocalStorageService.h"

#include <algorithm>
#include <string>

namespace PVA::GUI {

void TextureChecker::FetchTextures(const std::shared_ptr<Core::Models::ControlModel>& mainPanel)
{
    // Emptied before the checks, so a missing panel or store leaves no sprites of an earlier panel
    // behind.
    sprites_.clear();
    auto* storage = Network::LocalStorageService::Instance();
    if (!mainPanel || !storage) {
        return;
    }
    std::vector<std::string> values;
    for (const auto& control : Core::Models::ControlModelExtensions::GetAllAllControlsRecursive(mainPanel)) {
        for (const auto& attribute : Core::Models::ControlModelExtensions::GetAllAttributesRecursive(control)) {
            if (attribute->GetAttributeType() != Core::Models::AttributeType::ImageSource || !attribute->GetValue()) {
                continue;
            }
            const std::string value = attribute->GetValue()->Value.ToString();
            // An image shared by several controls is requested and listed once.
            if (!value.empty() && std::find(values.begin(), values.end(), value) == values.end()) {
                values.push_back(value);
            }
        }
    }
    for (const auto& value : values) {
        auto request = storage->GetStorageItem(value);
        // Still on its way from the desktop: a later fetch finds it.
        if (!request.IsDone()) {
            continue;
        }
        // Read only once the request is done; a finished request can still hold nothing.
        const auto stored = request.Result();
        if (!stored) {
            continue;
        }
        sprites_.push_back(engine::Sprite::Create(Core::Services::LegacyNetworkHelper::GetTextureFromBase64String(*stored)));
    }
}

} // namespace PVA::GUI
