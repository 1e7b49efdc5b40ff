#include "link/info/LayoutInfo.h"

#include "link/logging/Logger.h"

#include <algorithm>
#include <utility>

namespace NetworkCore {

namespace Proto = Pavox::Network::Proto;

namespace {

bool EqualsIgnoringCase(const std::string& a, const std::string& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

} // namespace

LayoutInfo::LayoutInfo(std::uint32_t uiVersionPVA, InfoText passportUId, InfoText passportHash, InfoText uid,
    InfoText name, InfoText description, Proto::TcpMessage_LayoutType layoutType, std::vector<AssetInfo> assets,
    InfoText assetItemId, InfoText assetItemClass)
    : uiVersionPVA_(uiVersionPVA),
      passportUId_(std::move(passportUId)),
      passportHash_(std::move(passportHash)),
      uid_(std::move(uid)),
      name_(std::move(name)),
      description_(std::move(description)),
      layoutType_(layoutType),
      assets_(std::move(assets)),
      assetItemId_(std::move(assetItemId)),
      assetItemClass_(std::move(assetItemClass))
{
}

LayoutInfo::LayoutInfo(std::uint32_t uiVersionPVA, InfoText passportUId, InfoText passportHash, InfoText uid,
    InfoText name, InfoText description, Proto::TcpMessage_LayoutType layoutType)
    : LayoutInfo(uiVersionPVA, std::move(passportUId), std::move(passportHash), std::move(uid), std::move(name),
          std::move(description), layoutType, {}, std::nullopt, std::nullopt)
{
}

bool LayoutInfo::AddAsset(AssetInfo asset)
{
    if (!asset.has_hash() || asset.hash().empty()) {
        Logger::Log("LayoutInfo::AddAsset: asset hash is null or empty!");
        return false;
    }
    if (asset.content().empty()) {
        Logger::Log("LayoutInfo::AddAsset: asset content is empty!");
        return false;
    }
    const bool duplicate = std::any_of(assets_.begin(), assets_.end(),
        [&](const AssetInfo& listed) { return listed.has_hash() && EqualsIgnoringCase(listed.hash(), asset.hash()); });
    if (duplicate) {
        Logger::Log("LayoutInfo::AddAsset: Ignoring asset with duplicate hash!");
        return false;
    }
    assets_.push_back(std::move(asset));
    return true;
}

const LayoutInfo::AssetInfo* LayoutInfo::FindAsset(const std::string& assetHash) const
{
    const auto it = std::find_if(assets_.begin(), assets_.end(),
        [&](const AssetInfo& asset) { return asset.has_hash() && asset.hash() == assetHash; });
    return it == assets_.end() ? nullptr : &*it;
}

const std::string* LayoutInfo::GetAssetContent(const std::string& assetHash) const
{
    const AssetInfo* asset = FindAsset(assetHash);
    return asset && asset->has_content() ? &asset->content() : nullptr;
}

const std::string* LayoutInfo::GetAssetDescription(const std::string& assetHash) const
{
    const AssetInfo* asset = FindAsset(assetHash);
    return asset && asset->has_description() ? &asset->description() : nullptr;
}

bool LayoutInfo::AddWidget(WidgetInfo widget)
{
    const bool duplicate = std::any_of(widgets_.begin(), widgets_.end(), [&](const WidgetInfo& listed) {
        return listed.UId() && widget.UId() && EqualsIgnoringCase(*listed.UId(), *widget.UId());
    });
    if (duplicate) {
        Logger::Log("LayoutInfo::AddWidget: Ignoring widget with duplicate UId!");
        return false;
    }
    widgets_.push_back(std::move(widget));
    return true;
}

std::optional<Proto::TcpMessage::LayoutInfo> LayoutInfo::Serialize(const LayoutInfo* layoutInfo)
{
    if (!layoutInfo) {
        Logger::Log("LayoutInfo::Serialize: layoutInfo is null");
        return std::nullopt;
    }
    const LayoutInfo& l = *layoutInfo;
    Proto::TcpMessage::LayoutInfo proto;
    proto.set_uiversionpva(l.uiVersionPVA_);
    const auto put = [&](const InfoText& text, std::string* (Proto::TcpMessage::LayoutInfo::*mutableText)()) {
        if (text) {
            *(proto.*mutableText)() = *text;
        }
    };
    put(l.passportUId_, &Proto::TcpMessage::LayoutInfo::mutable_passportuid);
    put(l.passportHash_, &Proto::TcpMessage::LayoutInfo::mutable_passporthash);
    put(l.uid_, &Proto::TcpMessage::LayoutInfo::mutable_uid);
    put(l.name_, &Proto::TcpMessage::LayoutInfo::mutable_name);
    put(l.description_, &Proto::TcpMessage::LayoutInfo::mutable_description);
    proto.set_type(l.layoutType_);
    proto.mutable_assets()->Add(l.assets_.begin(), l.assets_.end());
    put(l.assetItemId_, &Proto::TcpMessage::LayoutInfo::mutable_assetitemid);
    put(l.assetItemClass_, &Proto::TcpMessage::LayoutInfo::mutable_assetitemclass);
    for (const WidgetInfo& widget : l.widgets_) {
        *proto.add_widgets() = WidgetInfo::Serialize(widget);
    }
    return proto;
}

std::optional<LayoutInfo> LayoutInfo::Deserialize(const Proto::TcpMessage::LayoutInfo* protoInfo)
{
    if (!protoInfo) {
        Logger::Log("LayoutInfo::Deserialize: protoInfo is null");
        return std::nullopt;
    }
    const Proto::TcpMessage::LayoutInfo& p = *protoInfo;
    LayoutInfo layout(p.uiversionpva(), TextOf(p.has_passportuid(), p.passportuid()),
        TextOf(p.has_passporthash(), p.passporthash()), TextOf(p.has_uid(), p.uid()), TextOf(p.has_name(), p.name()),
        TextOf(p.has_description(), p.description()), static_cast<Proto::TcpMessage_LayoutType>(p.type()),
        std::vector<AssetInfo>(p.assets().begin(), p.assets().end()), TextOf(p.has_assetitemid(), p.assetitemid()),
        TextOf(p.has_assetitemclass(), p.assetitemclass()));
    for (const auto& widget : p.widgets()) {
        layout.AddWidget(*WidgetInfo::Deserialize(&widget));
    }
    return layout;
}

} // namespace NetworkCore
