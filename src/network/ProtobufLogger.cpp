#include "network/ProtobufLogger.h"

#include "link/logging/Logger.h"

namespace PVA::Network {
namespace {

constexpr const char* Null = "null";

std::string Line(const std::string& text) { return text + "\n"; }

template <class T, class F>
std::string OrNull(const T* value, F format)
{
    return value ? format(*value) : std::string(Null);
}

template <class List, class F>
std::string Each(const char* title, const List* list, F formatOne)
{
    return OrNull(list, [&](const List& items) {
        std::string text = Line(title + std::to_string(items.size()));
        for (const auto& item : items) {
            text += formatOne(&item);
        }
        return text;
    });
}

} // namespace

std::string ProtobufLogger::Log(const Message* message)
{
    const std::string text = OrNull(message, [](const Message& m) {
        const std::string name = Message::RequestType_IsValid(m.request())
                                     ? Message::RequestType_Name(static_cast<Message::RequestType>(m.request()))
                                     : std::to_string(m.request());
        return Line("TcpPixMessage") + Line("Request : " + name) + Line("RequestId :" + std::to_string(m.requestid()))
               + Line("BytesValue :" + LogValue(m.has_bytesvalue() ? &m.bytesvalue() : nullptr))
               + Line("StringValue :" + LogValue(m.has_stringvalue() ? &m.stringvalue() : nullptr))
               + Line("AuthInfo :" + LogValue(m.has_authinfo() ? &m.authinfo() : nullptr));
    });
    NetworkCore::Logger::Log(text);
    return text;
}

std::string ProtobufLogger::LogValue(const std::string* value) { return OrNull(value, [](const std::string& v) { return v; }); }

std::string ProtobufLogger::LogValue(const google::protobuf::Message* value)
{
    return OrNull(value, [](const google::protobuf::Message& v) { return v.ShortDebugString(); });
}

std::string ProtobufLogger::LogWidgetInfos(const google::protobuf::RepeatedPtrField<Message::WidgetInfo>* list)
{
    return Each("Widgets count: ", list, [](const Message::WidgetInfo* w) { return LogWidgetInfo(w); });
}

std::string ProtobufLogger::LogWidgetInfo(const Message::WidgetInfo* widget)
{
    return OrNull(widget, [](const Message::WidgetInfo& w) {
        return Line("UId: " + w.uid()) + Line("Name: " + w.name()) + Line("AssetHash: " + w.assethash());
    });
}

std::string ProtobufLogger::LogControlElements(const google::protobuf::RepeatedPtrField<Message::ControlElementsInfo>* list)
{
    return Each("ControlElements count: ", list, [](const Message::ControlElementsInfo* e) { return LogControlElement(e); });
}

std::string ProtobufLogger::LogControlElement(const Message::ControlElementsInfo* element)
{
    return OrNull(element, [](const Message::ControlElementsInfo& e) {
        return Line("UId: " + e.uid()) + Line("Name: " + e.name())
               + Line("PositionInfo: " + LogPositionInfo(e.has_position() ? &e.position() : nullptr))
               + Line("SizeInfo: " + LogSizeInfo(e.has_size() ? &e.size() : nullptr)) + Line("AssetItemId: " + e.assetitemid())
               + Line("AssetItemClass: " + e.assetitemclass()) + Line("Icon : " + LogIconInfo(e.has_icon() ? &e.icon() : nullptr))
               + Line("Clipboard : " + LogClipboardItemInfo(e.has_clipboarditem() ? &e.clipboarditem() : nullptr));
    });
}

std::string ProtobufLogger::LogPositionInfo(const Message::PositionInfo* position)
{
    return OrNull(position,
        [](const Message::PositionInfo& p) { return Line("X: " + std::to_string(p.x()) + ", Y: " + std::to_string(p.y())); });
}

std::string ProtobufLogger::LogSizeInfo(const Message::SizeInfo* size)
{
    return OrNull(size, [](const Message::SizeInfo& s) {
        return Line("Width : " + std::to_string(s.width()) + ", Height : " + std::to_string(s.height()));
    });
}

std::string ProtobufLogger::LogIconInfo(const Message::IconInfo* icon)
{
    return OrNull(icon, [](const Message::IconInfo& i) {
        return Line("Icon size : " + std::to_string(i.icon().size()) + ", IconWidth : " + std::to_string(i.iconwidth())
                    + ", IconHeight : " + std::to_string(i.iconheight()) + ", PassportHash : " + i.passporthash());
    });
}

std::string ProtobufLogger::LogClipboardItemInfo(const Message::ClipboardItemInfo* item)
{
    return OrNull(item, [](const Message::ClipboardItemInfo& c) {
        const std::string type = Message::ClipboardContentType_IsValid(c.contenttype())
                                     ? Message::ClipboardContentType_Name(static_cast<Message::ClipboardContentType>(c.contenttype()))
                                     : std::to_string(c.contenttype());
        return Line("Id : " + std::to_string(c.id()) + ", ContentType : " + type + ", Caption : " + c.caption());
    });
}

std::string ProtobufLogger::LogMemoryAssetBundle(const std::string* bytes)
{
    return OrNull(bytes, [](const std::string& b) { return Line(std::to_string(b.size())); });
}

} // namespace PVA::Network
