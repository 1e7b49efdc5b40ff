#pragma once

#include "link/info/InfoText.h"

#include "TcpMessage.pb.h"

namespace NetworkCore {

// A metadata entry of a widget; the first entry holds the widget's content as JSON text.
class WidgetMetadataInfo {
public:
    WidgetMetadataInfo(InfoText uId, InfoText name, bool isEditable, InfoText hash, InfoText json, InfoText description);

    const InfoText& UId() const { return uId_; }
    const InfoText& Name() const { return name_; }
    bool IsEditable() const { return isEditable_; }
    const InfoText& Hash() const { return hash_; }
    const InfoText& JSON() const { return json_; }
    const InfoText& Description() const { return description_; }

    static Pavox::Network::Proto::TcpMessage::WidgetMetadataInfo Serialize(const WidgetMetadataInfo& info);
    static WidgetMetadataInfo Deserialize(const Pavox::Network::Proto::TcpMessage::WidgetMetadataInfo& proto);

private:
    InfoText uId_;
    InfoText name_;
    bool isEditable_ = false;
    InfoText hash_;
    InfoText json_;
    InfoText description_;
};

} // namespace NetworkCore
