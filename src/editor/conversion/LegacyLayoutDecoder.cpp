#include "editor/conversion/LegacyLayoutDecoder.h"

#include "editor/conversion/NetworkLayoutConverter.h"
#include "link/info/LayoutInfo.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "network/LayoutDecodeException.h"
#include "network/converters/SmallJsonConverter.h"
#include "network/models/NetworkWidgetModel.h"

#include <vector>

namespace PVA::Core::Controllers {

std::shared_ptr<Models::ILayout> LegacyLayoutDecoder::Decode(const NetworkCore::LayoutInfo* info)
{
    if (!info) {
        throw Network::LayoutDecodeException("LayoutInfo data is null!");
    }
    auto record = std::make_shared<NetworkCore::LayoutInfo>(*info);
    std::vector<Network::NetworkWidgetModel> models;
    for (const auto& widget : record->GetWidgets()) {
        const auto widgetRecord = std::make_shared<const NetworkCore::WidgetInfo>(widget);
        for (const auto& entry : widget.Metadata()) {
            // An entry that is not compact JSON is skipped; the others still give widgets.
            auto read = Network::SmallJsonConverter::TryDeserializeWidgetModel(entry.JSON().value_or(std::string()));
            if (!read.Ok()) {
                continue;
            }
            auto model = std::move(*read.Value);
            model.LegacyData = widgetRecord;
            model.IsEditable = entry.IsEditable();
            models.push_back(std::move(model));
        }
    }
    auto layout = converter_.ConvertToLayout_Gateways(models, record);
    Validate(layout);
    return layout;
}

void LegacyLayoutDecoder::Validate(const std::shared_ptr<Models::ILayout>& layout)
{
    using Network::LayoutDecodeException;
    if (!layout) {
        throw LayoutDecodeException("Layout is null!");
    }
    const auto& widgets = layout->Children();
    if (widgets.empty()) {
        throw LayoutDecodeException("Layout children count is 0!");
    }
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        if (!widgets[i]) {
            throw LayoutDecodeException("Layout child at index " + std::to_string(i) + " is null!");
        }
        if (widgets[i]->Properties().empty()) {
            throw LayoutDecodeException("Layout property " + widgets[i]->Name() + " properties count is 0!");
        }
    }
}

} // namespace PVA::Core::Controllers
