/*
 * Turns a desktop layout record into a layout model: the JSON of each metadata entry is parsed,
 * the control counts are checked, the converter builds the models and the result is validated.
 * Decode does this in one go, while DecodeInSlices takes the same steps but can pause after each
 * entry and each build step. An unreadable entry is only skipped as long as another one reads; the
 * other checks end the decoding with a LayoutDecodeException.
 */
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
    std::vector<Network::NetworkWidgetModel> models;
    std::string skipped;
    for (const auto& widget : info->GetWidgets()) {
        // One copy per widget, shared by the models of all its entries, so they do not depend on
        // the lifetime of `info`.
        const auto widgetRecord = std::make_shared<const NetworkCore::WidgetInfo>(widget);
        for (const auto& entry : widget.Metadata()) {
            ReadEntry(entry, widgetRecord, models, skipped);
        }
    }
    CheckControlCounts(*info, models, skipped);
    auto layout = converter_.ConvertToLayout_Gateways(models, HeaderOf(*info));
    Validate(layout);
    return layout;
}

engine::Task<std::shared_ptr<Models::ILayout>> LegacyLayoutDecoder::DecodeInSlices(const NetworkCore::LayoutInfo& info,
                                                                                   engine::FrameBudget& budget)
{
    // `info` and `budget` are reference parameters, which a coroutine does not copy, so the caller
    // must keep both alive until the task ends.
    std::vector<Network::NetworkWidgetModel> models;
    std::string skipped;
    for (const auto& widget : info.GetWidgets()) {
        const auto widgetRecord = std::make_shared<const NetworkCore::WidgetInfo>(widget);
        for (const auto& entry : widget.Metadata()) {
            ReadEntry(entry, widgetRecord, models, skipped);
            if (budget.Spend()) {
                co_await budget.NextShare();
            }
        }
    }
    CheckControlCounts(info, models, skipped);
    // The build works on the records in `models` across suspensions, so the vector must stay
    // unchanged until Step() returns false.
    auto build = converter_.StartLayout(models, HeaderOf(info));
    while (build.Step()) {
        if (budget.Spend()) {
            co_await budget.NextShare();
        }
    }
    Validate(build.Layout());
    co_return build.Layout();
}

std::shared_ptr<NetworkCore::LayoutInfo> LegacyLayoutDecoder::HeaderOf(const NetworkCore::LayoutInfo& record)
{
    return std::make_shared<NetworkCore::LayoutInfo>(record.UIVersionPVA(), record.PassportUId(), record.PassportHash(), record.UId(),
                                                     record.Name(), record.Description(), record.LayoutType(),
                                                     std::vector<NetworkCore::LayoutInfo::AssetInfo>(), record.AssetItemId(),
                                                     record.AssetItemClass());
}

void LegacyLayoutDecoder::ReadEntry(const NetworkCore::WidgetMetadataInfo& entry, const std::shared_ptr<const NetworkCore::WidgetInfo>& widget,
                                    std::vector<Network::NetworkWidgetModel>& models, std::string& skipped)
{
    // An entry that is not compact JSON is skipped; the others still give widgets.
    auto read = Network::SmallJsonConverter::TryDeserializeWidgetModel(entry.JSON().value_or(std::string()));
    if (!read.Ok()) {
        // Only the first reason is kept. The fallback text matters because CheckControlCounts
        // takes a non-empty `skipped` as the sign that an entry was dropped.
        if (skipped.empty()) {
            skipped = read.Error.empty() ? std::string("an entry is not compact JSON") : read.Error;
        }
        return;
    }
    auto model = std::move(*read.Value);
    // Later code dereferences LegacyData without a check, in the count messages and when the
    // converter begins the widget, so every model must get it here.
    model.LegacyData = widget;
    model.IsEditable = entry.IsEditable();
    models.push_back(std::move(model));
}

void LegacyLayoutDecoder::CheckControlCounts(const NetworkCore::LayoutInfo& record, std::vector<Network::NetworkWidgetModel>& models,
                                             const std::string& skipped)
{
    // Said as it is: every widget dropped is not a layout of no widgets.
    if (models.empty() && !skipped.empty()) {
        throw Network::LayoutDecodeException("Layout \"" + record.UId().value_or("") + "\" has no widget that reads: " + skipped);
    }
    std::size_t total = 0;
    for (auto& model : models) {
        std::size_t count = 0;
        model.IterateChildrenRecursive([&count](Network::NetworkEntityModel&) { ++count; });
        // Both limits are inclusive: a widget of 25,000 controls passes and one of 25,001 throws.
        // Two widgets of 25,000 make 50,000, which still passes, but a third widget with one
        // control is refused.
        if (count > MaxControlsPerWidget) {
            throw Network::LayoutDecodeException("Widget \"" + model.LegacyData->UId().value_or("") + "\" holds " + std::to_string(count) +
                                                 " controls, more than the " + std::to_string(MaxControlsPerWidget) + " a widget may hold");
        }
        total += count;
    }
    if (total > MaxControlsPerLayout) {
        throw Network::LayoutDecodeException("Layout \"" + record.UId().value_or("") + "\" holds " + std::to_string(total) +
                                             " controls, more than the " + std::to_string(MaxControlsPerLayout) + " a layout may hold");
    }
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
    // Looks only at the layout's direct children; the controls inside them are not examined.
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
