#include "link/codec/WireNormalizer.h"

#include "link/codec/Utf8.h"

#include <functional>
#include <string>
#include <vector>

namespace NetworkCore {

namespace {

using google::protobuf::Message;
using google::protobuf::Reflection;

void SetScalarDefault(Message& message, const Reflection& reflection, const WireFieldPlan& field)
{
    switch (field.field->cpp_type()) {
    case google::protobuf::FieldDescriptor::CPPTYPE_INT32:
        reflection.SetInt32(&message, field.field, 0);
        break;
    case google::protobuf::FieldDescriptor::CPPTYPE_UINT32:
        reflection.SetUInt32(&message, field.field, 0);
        break;
    case google::protobuf::FieldDescriptor::CPPTYPE_UINT64:
        reflection.SetUInt64(&message, field.field, 0);
        break;
    case google::protobuf::FieldDescriptor::CPPTYPE_BOOL:
        reflection.SetBool(&message, field.field, false);
        break;
    case google::protobuf::FieldDescriptor::CPPTYPE_FLOAT:
        reflection.SetFloat(&message, field.field, 0.0f);
        break;
    default:
        break;
    }
}

void RepairRepeatedTexts(Message& message, const Reflection& reflection, const WireFieldPlan& field)
{
    std::string scratch;
    const int count = reflection.FieldSize(message, field.field);
    for (int i = 0; i < count; ++i) {
        const std::string& text = reflection.GetRepeatedStringReference(message, field.field, i, &scratch);
        if (!Utf8::IsValid(text)) {
            reflection.SetRepeatedString(&message, field.field, i, Utf8::Sanitize(text));
        }
    }
}

// For a text that is set.
void RepairText(Message& message, const Reflection& reflection, const WireFieldPlan& field)
{
    std::string scratch;
    const std::string& text = reflection.GetStringReference(message, field.field, &scratch);
    if (!Utf8::IsValid(text)) {
        reflection.SetString(&message, field.field, Utf8::Sanitize(text));
    }
}

void ForEachRecord(Message& message, const Reflection& reflection, const WireFieldPlan& field,
    const std::function<void(Message&)>& visit)
{
    if (field.repeated) {
        const int count = reflection.FieldSize(message, field.field);
        for (int i = 0; i < count; ++i) {
            visit(*reflection.MutableRepeatedMessage(&message, field.field, i));
        }
    } else if (reflection.HasField(message, field.field)) {
        visit(*reflection.MutableMessage(&message, field.field));
    }
}

} // namespace

std::optional<WireError> WireNormalizer::PrepareForEncoding(Message& message, const WireMessagePlan& plan)
{
    const Reflection& reflection = *message.GetReflection();
    // One pass over the has-bits inside libprotobuf; both lists are in field-number order.
    std::vector<const google::protobuf::FieldDescriptor*> present;
    reflection.ListFields(message, &present);
    auto next = present.begin();
    for (const WireFieldPlan& field : plan.fields) {
        const bool isPresent = next != present.end() && *next == field.field;
        if (isPresent) {
            ++next;
        }
        if (!isPresent) {
            if (field.repeated) {
                continue;
            }
            if (field.kind == WireValueKind::Text || field.kind == WireValueKind::Bytes
                || field.kind == WireValueKind::Record) {
                if (field.required) {
                    return WireError::ArgumentNull(field.field->name());
                }
                continue;
            }
            SetScalarDefault(message, reflection, field);
            continue;
        }
        if (field.kind == WireValueKind::Text) {
            if (field.repeated) {
                RepairRepeatedTexts(message, reflection, field);
            } else {
                RepairText(message, reflection, field);
            }
        } else if (field.kind == WireValueKind::Record) {
            std::optional<WireError> error;
            ForEachRecord(message, reflection, field, [&](Message& record) {
                if (!error) {
                    error = PrepareForEncoding(record, *field.record);
                }
            });
            if (error) {
                return error;
            }
        }
    }
    return std::nullopt;
}

void WireNormalizer::RepairTexts(Message& message, const WireMessagePlan& plan)
{
    const Reflection& reflection = *message.GetReflection();
    for (const WireFieldPlan& field : plan.fields) {
        if (field.kind == WireValueKind::Text) {
            if (field.repeated) {
                RepairRepeatedTexts(message, reflection, field);
            } else if (reflection.HasField(message, field.field)) {
                RepairText(message, reflection, field);
            }
        } else if (field.kind == WireValueKind::Record) {
            ForEachRecord(message, reflection, field, [&](Message& record) { RepairTexts(record, *field.record); });
        }
    }
}

} // namespace NetworkCore
