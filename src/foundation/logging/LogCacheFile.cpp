#include "foundation/logging/LogCacheFile.h"

#include "engine/storage/AtomicFile.h"

#include <charconv>
#include <system_error>

#include <pugixml.hpp>

namespace PVA::Core {
namespace {

constexpr const char* kRoot = "ArrayOfLogCacheData";
constexpr const char* kItem = "LogCacheData";

void AppendText(pugi::xml_node item, const char* name, const std::optional<std::string>& value)
{
    if (!value) {
        return;
    }
    auto child = item.append_child(name);
    if (!value->empty()) {
        child.text().set(value->c_str());
    }
}

std::optional<std::string> ReadText(pugi::xml_node item, const char* name)
{
    const auto child = item.child(name);
    if (!child) {
        return std::nullopt;
    }
    return std::string(child.text().get());
}

// An integer as XML writes it: optional surrounding white space, optional sign.
std::optional<std::int32_t> ParseInt(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    if (text.front() == '+') {
        text.remove_prefix(1);
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

struct StringWriter final : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

} // namespace

LogCacheFile::LogCacheFile(std::filesystem::path path) : path_(std::move(path)) {}

std::filesystem::path LogCacheFile::CorruptPath() const
{
    auto corrupt = path_;
    corrupt += ".corrupt";
    return corrupt;
}

bool LogCacheFile::Exists() const
{
    std::error_code error;
    return std::filesystem::exists(path_, error);
}

std::optional<std::vector<LogCacheData>> LogCacheFile::Read() const
{
    std::optional<std::string> xml;
    try {
        xml = engine::AtomicFile::Read(path_);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    if (!xml) {
        return std::vector<LogCacheData>{};
    }
    return Parse(*xml);
}

void LogCacheFile::Write(const std::vector<LogCacheData>& records) const
{
    engine::AtomicFile::Write(path_, Serialize(records));
}

bool LogCacheFile::MoveAside() const
{
    std::error_code error;
    std::filesystem::rename(path_, CorruptPath(), error);
    return !error;
}

std::string LogCacheFile::Serialize(const std::vector<LogCacheData>& records)
{
    pugi::xml_document document;
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    auto root = document.append_child(kRoot);
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    for (const auto& record : records) {
        auto item = root.append_child(kItem);
        item.append_child("lineNumber").text().set(std::to_string(record.lineNumber).c_str());
        AppendText(item, "errorCode", record.errorCode);
        AppendText(item, "fileName", record.fileName);
        AppendText(item, "timeStamp", record.timeStamp);
        AppendText(item, "message", record.message);
    }
    StringWriter writer;
    document.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    // The serializer ends with the root's closing tag, no line break after it.
    while (!writer.text.empty() && writer.text.back() == '\n') {
        writer.text.pop_back();
    }
    return writer.text;
}

std::optional<std::vector<LogCacheData>> LogCacheFile::Parse(std::string_view xml)
{
    pugi::xml_document document;
    const auto result = document.load_buffer(xml.data(), xml.size(),
        pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!result) {
        return std::nullopt;
    }
    const auto root = document.document_element();
    if (std::string_view(root.name()) != kRoot) {
        return std::nullopt;
    }
    std::vector<LogCacheData> records;
    for (const auto item : root.children(kItem)) {
        LogCacheData record;
        if (const auto line = item.child("lineNumber")) {
            const auto value = ParseInt(line.text().get());
            if (!value) {
                return std::nullopt;
            }
            record.lineNumber = *value;
        }
        record.errorCode = ReadText(item, "errorCode");
        record.fileName = ReadText(item, "fileName");
        record.timeStamp = ReadText(item, "timeStamp");
        record.message = ReadText(item, "message");
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace PVA::Core
