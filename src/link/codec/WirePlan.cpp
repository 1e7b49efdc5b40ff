#include "link/codec/WirePlan.h"

#include "link/codec/ProtobufLogRoute.h"

#include "TcpMessage.pb.h"
#include "UdpMessage.pb.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace NetworkCore {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;

class PlanRegistry {
public:
    PlanRegistry()
    {
        ProtobufLogRoute::Install();
        for (const Descriptor* root :
            {Pavox::Network::Proto::TcpMessage::descriptor(), Pavox::Network::Proto::UdpMessage::descriptor()}) {
            Collect(root);
        }
        for (auto& [descriptor, plan] : plans_) {
            Fill(descriptor, *plan);
        }
    }

    const WireMessagePlan* Find(const Descriptor* descriptor) const
    {
        const auto it = plans_.find(descriptor);
        return it == plans_.end() ? nullptr : it->second.get();
    }

private:
    void Collect(const Descriptor* descriptor)
    {
        plans_.emplace(descriptor, std::make_unique<WireMessagePlan>());
        for (int i = 0; i < descriptor->nested_type_count(); ++i) {
            Collect(descriptor->nested_type(i));
        }
    }

    static WireValueKind KindOf(const FieldDescriptor* field)
    {
        switch (field->type()) {
        case FieldDescriptor::TYPE_INT32:
        case FieldDescriptor::TYPE_ENUM:
            return WireValueKind::SignedVarint;
        case FieldDescriptor::TYPE_UINT32:
            return WireValueKind::UInt32Varint;
        case FieldDescriptor::TYPE_UINT64:
            return WireValueKind::UInt64Varint;
        case FieldDescriptor::TYPE_BOOL:
            return WireValueKind::Bool;
        case FieldDescriptor::TYPE_FLOAT:
            return WireValueKind::Fixed32;
        case FieldDescriptor::TYPE_STRING:
            return WireValueKind::Text;
        case FieldDescriptor::TYPE_BYTES:
            return WireValueKind::Bytes;
        case FieldDescriptor::TYPE_MESSAGE:
            return WireValueKind::Record;
        default:
            throw std::logic_error("Field type not used on the link: " + field->full_name());
        }
    }

    static std::uint8_t WireTypeOf(WireValueKind kind)
    {
        switch (kind) {
        case WireValueKind::Fixed32:
            return 5;
        case WireValueKind::Text:
        case WireValueKind::Bytes:
        case WireValueKind::Record:
            return 2;
        default:
            return 0;
        }
    }

    void Fill(const Descriptor* descriptor, WireMessagePlan& plan) const
    {
        int highest = 0;
        for (int i = 0; i < descriptor->field_count(); ++i) {
            const FieldDescriptor* field = descriptor->field(i);
            WireFieldPlan entry;
            entry.field = field;
            entry.kind = KindOf(field);
            entry.wireType = WireTypeOf(entry.kind);
            entry.repeated = field->is_repeated();
            entry.required = field->is_required();
            if (entry.kind == WireValueKind::Record) {
                entry.record = Find(field->message_type());
            }
            plan.fields.push_back(entry);
            highest = std::max(highest, field->number());
        }
        std::sort(plan.fields.begin(), plan.fields.end(),
            [](const WireFieldPlan& a, const WireFieldPlan& b) { return a.field->number() < b.field->number(); });
        plan.byNumber.assign(static_cast<std::size_t>(highest) + 1, -1);
        for (std::size_t i = 0; i < plan.fields.size(); ++i) {
            plan.byNumber[static_cast<std::size_t>(plan.fields[i].field->number())] = static_cast<std::int16_t>(i);
        }
    }

    std::unordered_map<const Descriptor*, std::unique_ptr<WireMessagePlan>> plans_;
};

} // namespace

const WireMessagePlan& WirePlan::For(const Descriptor* descriptor)
{
    static const PlanRegistry registry;
    const WireMessagePlan* plan = registry.Find(descriptor);
    if (!plan) {
        throw std::logic_error("Not a message of the link: " + descriptor->full_name());
    }
    return *plan;
}

} // namespace NetworkCore
