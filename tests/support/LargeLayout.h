#pragma once
// A layout as large as a desktop may send: one widget whose main panel holds `buttons` buttons, each
// with its own tap gateway; the stand-in server's sample layout with its widget's uid, controls and
// gateways replaced. The widget's uid is the layout's with "-w": another layout's widget on screen
// is not kept in its place. `picture`, when given, names button i's background image value (a base64
// PNG or an image hash); an empty value gives that button none.
#include "TcpMessage.pb.h"

#include <google/protobuf/util/json_util.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>

namespace pva_test {

inline Pavox::Network::Proto::TcpMessage LargeLayoutMessage(int buttons, const std::string& layoutUid = "large-layout",
                                                            const std::function<std::string(int)>& picture = {})
{
    std::ifstream file(std::string(PVW_STUB_DATA_DIR) + "/on_connect/10_layout.json");
    std::stringstream text;
    text << file.rdbuf();
    Pavox::Network::Proto::TcpMessage message;
    if (!google::protobuf::util::JsonStringToMessage(text.str(), &message).ok() || message.layout().widgets_size() == 0) {
        throw std::runtime_error("the stub's sample layout did not read");
    }
    auto* layout = message.mutable_layout();
    layout->set_uid(layoutUid);
    auto* widget = layout->mutable_widgets(0);
    const std::string widgetUid = layoutUid + "-w";
    widget->set_uid(widgetUid);
    widget->set_pinnedlayoutuid(layoutUid);
    auto tap = widget->gatewayparams(0);
    tap.set_widgetuid(widgetUid);
    widget->clear_gatewayparams();
    widget->clear_controlparams();
    constexpr int Columns = 6;
    const int rows = (buttons + Columns - 1) / Columns * 2;
    std::string json = R"({"Children":[{"ControlType":"MainPanel","MacrotypeUid":"mt010000","IsParent":true,"Children":[)";
    for (int i = 0; i < buttons; ++i) {
        const std::string uid = "b" + std::to_string(1000000 + i);
        const std::string at = "[" + std::to_string(i % Columns + 1) + "," + std::to_string(i / Columns * 2 + 1) + "]";
        const std::string image = picture ? picture(i) : std::string();
        const std::string properties = image.empty() ? std::string()
                                                     : R"(,"Properties":[{"PropertyType":"Background","Attributes":[{"AttributeType":"ImageSource","AttributeValue":{"Value":")" +
                                                           image + R"("}}]}])";
        json += std::string(i ? "," : "") + R"({"ControlType":"Button","MacrotypeUid":"mt040000","GridProps":[{"Position":)" + at +
                R"(,"OuterSize":[1.0,2.0]},{"Position":)" + at + R"(,"OuterSize":[1.0,2.0]}])" + properties + R"(,"ControlUid":")" + uid + "\"}";
        auto* gateway = widget->add_gatewayparams();
        *gateway = tap;
        gateway->set_gatewayuid("g" + std::to_string(1000000 + i));
        gateway->set_controluid(uid);
        gateway->set_parentcontroluid(uid);
    }
    const std::string inner = "[6.0," + std::to_string(rows) + ".0]";
    json += R"(],"GridProps":[{"OuterSize":[6.0,10.0],"InnerSize":)" + inner + R"(},{"OuterSize":[6.0,10.0],"InnerSize":)" + inner +
            R"(}],"ControlUid":"c0000000"}]})";
    widget->mutable_metadata(0)->set_json(json);
    return message;
}

} // namespace pva_test
