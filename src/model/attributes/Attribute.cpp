/*
 * Holds one typed value of a property and announces its changes. Writes through SetValue and
 * SetValues end in Assign, which stores the value and then, while the property and its command are
 * alive, executes the command and calls the kind's own callback. The parent is held weakly, so a
 * walk up to the control or widget can come back empty. SetParent and BeginEdit run Initialize,
 * which drops the subscriptions so that a kind can subscribe again. An attribute must be owned by
 * a shared_ptr, because announcing, disposing and searching use shared_from_this.
 */
#include "model/attributes/Attribute.h"

#include "foundation/logging/AppLogger.h"
#include "model/ObjectDisposedException.h"
#include "model/attributes/AttributeValueTypeNames.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "foundation/utils/EnumText.h"
#include "foundation/utils/GuidText.h"
#include "model/values/ActionAttributeValue.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <typeinfo>

namespace PVA::Core::Models {

void detail::LogValueKindMismatch(std::string_view requested, AttributeType type, const DynamicValue& value)
{
    MerrowinLab::Utils::AppLogger::PrintError("GetValue<" + std::string(requested) + "> failed for " + EnumText(type) +
                                              " with value " + value.ToString() + " of type " +
                                              std::string(value.TypeName()));
}

namespace {

// A whole 32-bit number with optional surrounding blanks and sign, as the desktop's app parsed it.
std::optional<int> ParseInt32(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    // Both positions are inclusive, hence the plus one: in "  42 " the first is 2 and the last is
    // 3, which gives a length of 2.
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    // std::from_chars takes a leading minus but no plus, so "+42" would be rejected if the sign
    // stayed.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    int result = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    // The whole text must be used up and the number must fit an int: "42px" stops at the p and
    // "2147483648" is out of range, so both give nullopt.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return result;
}

} // namespace

// Action attributes start as plugin inputs and the other types as outputs; SetPluginParamDirection
// can change that later.
Attribute::Attribute(PVA::Core::Models::AttributeType type)
    : direction_(type == AttributeType::Action ? PVA::Network::PluginParamDirection::Input
                                               : PVA::Network::PluginParamDirection::Output),
      attributeType_(type), valueTypeNames_(AttributeValueTypeNames::For(type))
{
}

// Reading other.Uid() draws the source's GUID if it had none yet, so source and copy end up with
// the same uid. The value holder is cloned, but the remembered original value is shared. The copy
// points to the same parent without being added to its children, and it does not take over the
// disposal command, so the source's subscribers are not told about the copy.
Attribute::Attribute(const Attribute& other)
    : IAttribute(other), uid_(other.Uid()), uidSet_(true), isEnabled_(other.isEnabled_),
      isEditable_(other.isEditable_), isExternal_(other.isExternal_), disposed_(other.disposed_), trackChanges_(false),
      editType_(other.editType_), direction_(other.direction_), attributeType_(other.attributeType_),
      link_(other.link_ ? std::make_unique<PluginLink>(*other.link_) : nullptr), valueTypeNames_(other.valueTypeNames_),
      parent_(other.parent_),
      value_(other.value_ ? other.value_->Clone() : nullptr), originalValue_(other.originalValue_)
{
}

const std::string& Attribute::Uid() const
{
    // Drawing the GUID only when someone asks keeps building large widgets cheap; until then
    // nobody can tell it apart from one drawn at construction.
    if (!uidSet_) {
        uid_ = Services::GuidText::New();
        uidSet_ = true;
    }
    return uid_;
}

const std::shared_ptr<EntityDisposedCommand>& Attribute::OnDisposed() const
{
    // Made on first use: most attributes never get a subscriber.
    if (!onDisposed_) {
        onDisposed_ = std::make_shared<EntityDisposedCommand>();
    }
    return onDisposed_;
}

void Attribute::SetParent(const std::shared_ptr<IEntityModel>& parent)
{
    // The cast is checked before parent_ is touched, so a rejected parent leaves the old one and
    // the subscriptions in place. Null detaches the attribute and still re-initialises it.
    if (parent) {
        auto property = std::dynamic_pointer_cast<IProperty>(parent);
        if (!property) {
            throw std::bad_cast();
        }
        parent_ = std::move(property);
    } else {
        parent_.reset();
    }
    Initialize();
}

// Changes the list only: the child's parent is not set here, and adding a child twice lists it
// twice. RemoveChild then takes out one entry per call.
void Attribute::AddChild(const std::shared_ptr<IEntityModel>& child)
{
    if (!children_) {
        children_ = std::make_unique<std::vector<std::shared_ptr<IEntityModel>>>();
    }
    children_->push_back(child);
}

void Attribute::RemoveChild(const std::shared_ptr<IEntityModel>& child)
{
    if (!children_) {
        return;
    }
    const auto it = std::find(children_->begin(), children_->end(), child);
    if (it != children_->end()) {
        children_->erase(it);
    }
}

std::vector<std::shared_ptr<IEntityModel>> Attribute::GetChildren() const
{
    return children_ ? *children_ : std::vector<std::shared_ptr<IEntityModel>>();
}

// The result is a reference, so an attribute without a link needs a string that outlives the call.
// Reading never allocates the link; the setters do.
const std::string& Attribute::GatewayUid() const
{
    static const std::string none;
    return link_ ? link_->GatewayUid : none;
}

const std::string& Attribute::ControlParamUID() const
{
    static const std::string none;
    return link_ ? link_->ControlParamUid : none;
}

Attribute::PluginLink& Attribute::Link()
{
    if (!link_) {
        link_ = std::make_unique<PluginLink>();
    }
    return *link_;
}

std::vector<engine::Subscription>& Attribute::Disposables()
{
    if (!disposables_) {
        disposables_ = std::make_unique<std::vector<engine::Subscription>>();
    }
    return *disposables_;
}

std::shared_ptr<IEntityModel> Attribute::GrandParent() const
{
    const auto property = parent_.lock();
    return property ? property->GetParent() : nullptr;
}

// Searches depth first, beginning with the attribute itself. The comparison goes through Uid(), so
// a search draws the GUID of an attribute that had none.
std::shared_ptr<IEntityModel> Attribute::FindChildByUID(const std::string& uid)
{
    if (Uid() == uid) {
        return shared_from_this();
    }
    if (!children_) {
        return nullptr;
    }
    for (const auto& child : *children_) {
        if (auto found = child->FindChildByUID(uid)) {
            return found;
        }
    }
    return nullptr;
}

std::shared_ptr<IEntityModel> Attribute::GetParent() const
{
    return parent_.lock();
}

void Attribute::Dispose()
{
    if (disposed_) {
        throw ObjectDisposedException(ToString());
    }
    // The order matters here: the command runs while parent_ is still set, so its subscribers can
    // reach the property, but the value is already dropped. IsDisposed() still answers false to
    // them, as the flag is set last.
    DisposeSubscriptions();
    value_.reset();
    if (onDisposed_) {
        onDisposed_->Execute(shared_from_this());
    }
    parent_.reset();
    originalValue_.reset();
    disposed_ = true;
}

void Attribute::BeginEdit()
{
    trackChanges_ = true;
    Initialize();
}

// A control as grandparent is asked for its own parent widget, a widget is returned itself, and
// anything else gives null.
std::shared_ptr<IWidget> Attribute::ParentWidget() const
{
    const auto grandParent = GrandParent();
    if (const auto control = std::dynamic_pointer_cast<ControlModel>(grandParent)) {
        return control->GetParentWidget();
    }
    return std::dynamic_pointer_cast<IWidget>(grandParent);
}

void Attribute::SetValueTypeNames(std::shared_ptr<const ValueTypeNameSet> names)
{
    // ValueTypeNames() dereferences the pointer, so null is replaced by the set for None.
    valueTypeNames_ = names ? std::move(names) : AttributeValueTypeNames::For(AttributeType::None);
}

void Attribute::SetValue(const std::shared_ptr<AttributeValue>& value, bool setDirty)
{
    // Once forgotten, the original value cannot be restored until RememberOriginalValue is called
    // again.
    ForgetOriginalValue();
    Assign(value, setDirty);
}

void Attribute::SetOriginalValue()
{
    if (originalValue_) {
        // SetValue clears originalValue_ and takes its argument by reference, so passing the
        // member itself would hand Assign a null and make StoreValue throw. The local copy keeps
        // the holder alive. A restore works once, as the original is forgotten on the way.
        const auto kept = originalValue_;
        SetValue(kept, true);
    }
}

void Attribute::SetValues(const std::shared_ptr<AttributeValue>& value)
{
    Assign(value, true);
}

void Attribute::SetValues(const std::shared_ptr<AttributeValue>& value, bool external)
{
    // Set before the write, so listeners called during it already see the new flag.
    SetIsExternal(external);
    SetValues(value);
}

void Attribute::Initialize()
{
    DisposeSubscriptions();
}

const std::shared_ptr<AttributeValue>& Attribute::GetValue() const
{
    // Until a value arrives the holder is of the empty kind; a disposed attribute has none.
    if (!value_ && !disposed_) {
        value_ = AttributeValue::Empty();
    }
    return value_;
}

int Attribute::ParseInt() const
{
    // Reads value_ directly, so no empty holder is made just to parse it.
    return value_ ? Parse(value_->Value) : 0;
}

int Attribute::Parse(const DynamicValue& value) const
{
    // A GSize is cut down to its int; any other value goes through its text, so "+7" gives 7,
    // while "abc" or a number beyond 32 bits gives 0.
    if (const auto size = value.As<GSize>()) {
        return static_cast<int>(*size);
    }
    return ParseInt32(value.ToString()).value_or(0);
}

ActionType Attribute::GetActionType() const
{
    const auto* action = dynamic_cast<const ActionAttributeValue*>(value_.get());
    return action != nullptr ? action->ActionType : ActionType::None;
}

bool Attribute::IsArrayType() const
{
    const auto property = parent_.lock();
    return property && property->GetPropertyType() == PropertyType::Group && attributeType_ == AttributeType::Text;
}

std::shared_ptr<ControlModel> Attribute::GetParentControl() const
{
    // For a nested property the grandparent is a property too, so the question is passed up to it.
    const auto grandParent = GrandParent();
    if (const auto property = std::dynamic_pointer_cast<IProperty>(grandParent)) {
        return property->GetParentControl();
    }
    return std::dynamic_pointer_cast<ControlModel>(grandParent);
}

std::string Attribute::ToString() const
{
    return "AttributeType: " + EnumText(attributeType_) + "; ActionType: " + EnumText(GetActionType()) +
           "; Value: " + (value_ ? value_->ToString() : std::string());
}

void Attribute::OnAttributeChangedCallback(const AttributeChangeCommandData&) {}

void Attribute::StoreValue(const std::shared_ptr<AttributeValue>& value)
{
    if (!value) {
        throw std::invalid_argument("An attribute value holder is required");
    }
    // An action holder is taken over whole, since copying only its Value would lose the
    // ActionType. A filled holder stays and gets the new Value, so pointers from GetValue see the
    // change, and a plain value written to an action attribute keeps its ActionType. An empty or
    // missing holder is replaced by a new one, so the caller's holder is not shared.
    if (dynamic_cast<const ActionAttributeValue*>(value.get()) != nullptr) {
        value_ = value;
    } else if (value_ && !value_->IsEmptyKind()) {
        value_->Value = value->Value;
    } else {
        value_ = std::make_shared<AttributeValue>(value->Value);
    }
}

void Attribute::Assign(const std::shared_ptr<AttributeValue>& value, bool setDirty)
{
    // Copied before storing, because StoreValue may overwrite the Value inside this same holder
    // and the old one would be lost to listeners.
    DynamicValue previous = value_ ? value_->Value : DynamicValue();
    StoreValue(value);

    const auto property = parent_.lock();
    if (!property || attributeType_ == AttributeType::None) {
        return;
    }
    const auto& command = property->OnAttributeChanged();
    // A late write to a dying property is stored and announced to nobody.
    if (!command || command->IsDisposed()) {
        return;
    }
    // Marked before the command runs, so its subscribers find the property already dirty.
    if (setDirty) {
        property->SetDirty(true);
    }
    const AttributeChangeCommandData data{attributeType_, property->GetPropertyType(), std::move(previous),
                                          value_->Value, setDirty,
                                          std::static_pointer_cast<IAttribute>(shared_from_this())};
    command->Execute(data);
    OnAttributeChangedCallback(data);
}

void Attribute::DisposeSubscriptions()
{
    if (!disposables_) {
        return;
    }
    // Moved out and cleared before the loop, so a disposal that leads back here or adds a
    // subscription does not change the vector being walked.
    auto subscriptions = std::move(*disposables_);
    disposables_->clear();
    for (auto& subscription : subscriptions) {
        subscription.Dispose();
    }
}

} // namespace PVA::Core::Models
