#pragma once

#include "link/info/InfoText.h"

#include "TcpMessage.pb.h"

namespace NetworkCore {

// One value of one control parameter. The wire record's e-mail is not kept: it is given when
// converting.
class ControlParamItem {
public:
    ControlParamItem(InfoText layoutUId, InfoText widgetUId, InfoText controlUId, InfoText controlType,
        InfoText controlParamUId, InfoText controlParamName, InfoText controlParamValue, InfoText controlParamType);

    const InfoText& LayoutUId() const { return layoutUId_; }
    const InfoText& WidgetUId() const { return widgetUId_; }
    const InfoText& ControlUId() const { return controlUId_; }
    const InfoText& ControlType() const { return controlType_; }
    const InfoText& ControlParamUId() const { return controlParamUId_; }
    const InfoText& ControlParamName() const { return controlParamName_; }
    const InfoText& ControlParamValue() const { return controlParamValue_; }
    const InfoText& ControlParamType() const { return controlParamType_; }

    static Pavox::Network::Proto::TcpMessage::ControlParamInfo Serialize(const ControlParamItem& item, const InfoText& email);
    static ControlParamItem Deserialize(const Pavox::Network::Proto::TcpMessage::ControlParamInfo& proto);

private:
    InfoText layoutUId_;
    InfoText widgetUId_;
    InfoText controlUId_;
    InfoText controlType_;
    InfoText controlParamUId_;
    InfoText controlParamName_;
    InfoText controlParamValue_;
    InfoText controlParamType_;
};

} // namespace NetworkCore
