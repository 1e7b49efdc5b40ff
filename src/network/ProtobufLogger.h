#pragma once

#include "TcpMessage.pb.h"

#include <google/protobuf/repeated_ptr_field.h>

#include <string>

namespace PVA::Network {

// Wire records as log text, for debugging; each formatted item ends with a line break and a
// missing record reads "null". Only Log writes to the link's log.
class ProtobufLogger {
public:
    using Message = Pavox::Network::Proto::TcpMessage;

    static std::string Log(const Message* message);
    static std::string LogValue(const std::string* value);
    static std::string LogValue(const google::protobuf::Message* value);
    static std::string LogWidgetInfos(const google::protobuf::RepeatedPtrField<Message::WidgetInfo>* list);
    static std::string LogWidgetInfo(const Message::WidgetInfo* widget);
    static std::string LogControlElements(const google::protobuf::RepeatedPtrField<Message::ControlElementsInfo>* list);
    static std::string LogControlElement(const Message::ControlElementsInfo* element);
    static std::string LogPositionInfo(const Message::PositionInfo* position);
    static std::string LogSizeInfo(const Message::SizeInfo* size);
    static std::string LogIconInfo(const Message::IconInfo* icon);
    static std::string LogClipboardItemInfo(const Message::ClipboardItemInfo* item);
    static std::string LogMemoryAssetBundle(const std::string* bytes);
};

} // namespace PVA::Network
