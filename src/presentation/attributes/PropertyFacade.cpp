/*
 * Setup draws the attributes that have a value, then subscribes to their properties, so later
 * change records reach RenderControlProperties after the facades have drawn. That method acts on
 * padding size, wrapping and character limit records; wrapping goes on through SetWrappingOptions
 * to ClipText, which finishes over the next two frames. Delayed steps check IsGone first, because
 * the control or its view may have been let go while they waited. Dispose has to reset the
 * background image while GetTargetObject still answers, and only then marks the facade as
 * disposed.
 */
#include "presentation/attributes/PropertyFacade.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/text/Text.h"
#include "engine/scene/text/Utf16.h"
#include "foundation/android/AndroidMetrics.h"
#include "foundation/logging/ILogger.h"
#include "foundation/text/UiTextHelper.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IEditorCommandFactory.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/values/AttributeValue.h"
#include "model/values/GSize.h"
#include "presentation/attributes/AttributeFacade.h"
#include "presentation/facades/AttributeFacadeFactory.h"
#include "presentation/views/ControlView.h"
#include "presentation/facades/IControlOtherSizeChangeCallback.h"
#include "presentation/controls/LineFacade.h"

#include <exception>
#include <string>

namespace PVA::GUI {

using Core::Models::AttributeType;
using Core::Models::PropertyType;
using Core::Models::TextWrapOption;
using engine::HorizontalWrapMode;
using engine::VerticalWrapMode;
using MerrowinLab::Utils::UiTextHelper;

namespace {

std::string Erase(std::string text, const std::string& marker)
{
    // The search restarts at the beginning after each cut, so a marker formed by joining the two
    // sides goes too: with marker "ab", "aabb" becomes "ab" and then empty.
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker)) {
        text.erase(at, marker.size());
    }
    return text;
}

std::string WrappedMarker()
{
    // Taken out by SetWrappingOptions before a new layout, and at once when the control is
    // resized.
    return UiTextHelper::GetSpecialString();
}

std::string SimpleMarker()
{
    // ClipText appends this one for Mask and erases earlier copies first, so repeated passes do
    // not pile it up.
    return UiTextHelper::GetSimpleSpecialString();
}

// The first `units` UTF-16 units of the text.
std::string KeepUnits(const std::string& text, int units)
{
    // Cutting the UTF-8 bytes directly could split a character. A count past the end keeps the
    // whole text, but a negative one would turn into a huge size and keep everything too, so
    // callers check for it first.
    const std::u16string wide = engine::Utf16::FromUtf8(text);
    return engine::Utf16::ToUtf8(std::u16string_view(wide).substr(0, static_cast<std::size_t>(units)));
}

int UnitCount(const std::string& text)
{
    // Counts UTF-16 units, not bytes, to match KeepUnits: a precomposed "é" is two bytes in UTF-8
    // but one unit, and an emoji outside the basic plane is two units.
    return static_cast<int>(engine::Utf16::FromUtf8(text).size());
}

TextWrapOption WrapOptionOf(const Core::Models::IProperty& text, TextWrapOption fallback)
{
    // The fallback serves twice: for a property without a Wrapping attribute, and as the default
    // passed to GetEnumValue.
    const auto wrapping = text.GetAttribute(AttributeType::Wrapping);
    return wrapping ? wrapping->GetEnumValue(fallback) : fallback;
}

} // namespace

// The base class takes a copy of the control before the parameter is moved into control_. The
// props_ initialiser reads control_, so control_ must stay declared before it. The list is a copy:
// properties added to the control later are not followed here.
PropertyFacade::PropertyFacade(std::shared_ptr<Core::Models::ControlModel> control, ControlView& view,
                               const AttributeFacadeFactory& attributeFacades, Core::Services::ILogger* logger)
    : EntityFacade(control, nullptr, nullptr), control_(std::move(control)), controlView_(&view), attributeFacades_(attributeFacades),
      logger_(logger), props_(control_->Properties())
{
    if (!props_.empty()) {
        attributes_.reserve(10);
        InitializeProperties();
    }
}

PropertyFacade::~PropertyFacade()
{
    Dispose();
}

engine::SceneObject* PropertyFacade::GetTargetObject(PropertyType propertyType, AttributeType attributeType) const
{
    // Gives null once disposed, since the view may by then serve another control. Callers must
    // therefore handle null, and Dispose must use it before setting the flag.
    return controlView_ && !isDisposed_ ? controlView_->GetTargetObject(propertyType, attributeType) : nullptr;
}

// One disposed change command among the top-level properties is enough to count as gone, even if
// the others are still live; every rule and delayed step then stops.
bool PropertyFacade::IsGone() const
{
    if (isDisposed_ || control_->IsDisposed()) {
        return true;
    }
    for (const auto& property : props_) {
        if (property->OnAttributeChanged()->IsDisposed()) {
            return true;
        }
    }
    return false;
}

engine::Text* PropertyFacade::Caption() const
{
    engine::SceneObject* target = GetTargetObject(PropertyType::Text, AttributeType::Text);
    return target ? target->GetComponent<engine::Text>() : nullptr;
}

// The order matters: facades and subscriptions first, then the padding rule, then the scroll
// orientation, which needs its subscribers in place. Wrapping waits for the timer, and resizes are
// followed last.
void PropertyFacade::InitializeProperties()
{
    std::shared_ptr<Core::Models::IProperty> scroll;
    const auto follow = [this](const std::shared_ptr<Core::Models::IProperty>& property) {
        InitializeAttributes(property);
        // After the attribute facades' own subscriptions: they draw first, the rules run after.
        subscriptions_.Add(property->OnAttributeChanged()->Subscribe(
            [this](const Core::Models::AttributeChangeCommandData& record) { RenderControlProperties(record); }));
    };
    for (const auto& property : props_) {
        if (property->OnAttributeChanged()->IsDisposed()) {
            continue;
        }
        follow(property);
        // Sub-properties get facades and a subscription, but they are not in props_, so the rules
        // are never applied to them. Only one level is followed.
        for (const auto& sub : property->GetSubProperties()) {
            follow(sub);
        }
        if (property->GetPropertyType() == PropertyType::Scroll) {
            scroll = property;
        }
    }
    // A made-up Size record applies the padding once, without any attribute having changed.
    Core::Models::AttributeChangeCommandData padding;
    padding.AttributeType = AttributeType::Size;
    RenderControlProperties(padding);
    if (scroll && scroll->GetAttribute(AttributeType::Orientation)) {
        Core::Models::AttributeChangeCommandData orientation;
        orientation.AttributeType = AttributeType::Orientation;
        orientation.PropertyType = PropertyType::Scroll;
        // Sent through the property's own command instead of calling RenderControlProperties,
        // which has no orientation rule, so that the other subscribers react as they would to a
        // real change.
        scroll->OnAttributeChanged()->Execute(orientation);
    }
    // Without a scheduler on this thread the first wrapping pass is left out; a later Wrapping
    // record can still start one.
    if (engine::Scheduler* scheduler = engine::Scheduler::Current()) {
        wrapTimer_ = scheduler->After(WrapDelay, [this] {
            Core::Models::AttributeChangeCommandData wrapping;
            wrapping.AttributeType = AttributeType::Wrapping;
            RenderControlProperties(wrapping);
        });
    }
    subscriptions_.Add(control_->OuterSize().Subscribe([this](const Core::Models::GSize&) { OnControlOuterSizeChanged(); }));
}

void PropertyFacade::InitializeAttributes(const std::shared_ptr<Core::Models::IProperty>& property)
{
    for (const auto& attribute : property->GetAttributes()) {
        auto facade = attributeFacades_.Create(attribute, property, GetTargetObject(property->GetPropertyType(), attribute->GetAttributeType()));
        const auto& value = attribute->GetValue();
        // A facade with an empty value is not drawn but is still kept, so it can take part in
        // later changes, resizes and disposal.
        if (value && !value->Value.ToString().empty()) {
            facade->Draw();
        }
        attributes_.push_back(std::move(facade));
    }
}

// Chooses rules by the record's attribute type alone; its property type is not looked at. A Size
// change on any followed property therefore applies the padding again. A rule runs only if its
// property also owns an attribute of that type.
void PropertyFacade::RenderControlProperties(const Core::Models::AttributeChangeCommandData& record)
{
    if (IsGone()) {
        return;
    }
    for (const auto& property : props_) {
        for (const auto& attribute : property->GetAttributes()) {
            const AttributeType type = attribute->GetAttributeType();
            switch (property->GetPropertyType()) {
            case PropertyType::Text:
                if (record.AttributeType == AttributeType::Wrapping && type == AttributeType::Wrapping) {
                    if (engine::Text* caption = Caption(); caption && GetTargetObject(PropertyType::Text, AttributeType::None)) {
                        SetWrappingOptions(*caption, WrapOptionOf(*property, TextWrapOption::Wrap));
                    }
                }
                break;
            case PropertyType::Input:
                if (record.AttributeType == AttributeType::CharacterLimit && type == AttributeType::CharacterLimit) {
                    const int limit = attribute->ParseInt();
                    // The limit belongs to the Input property, but the text it shortens is an
                    // attribute of the Text property.
                    const auto textProperty = control_->GetProperty(PropertyType::Text);
                    const auto text = textProperty ? textProperty->GetAttribute(AttributeType::Text) : nullptr;
                    if (!text || !text->GetValue()) {
                        break;
                    }
                    const std::string current = text->GetValue()->Value.ToString();
                    const auto* commands = Core::Models::IEditorCommandFactory::Instance();
                    // A limit of zero or less means no cut. With limit 5 and the text "abcdefg",
                    // the count is 7, so the command sets "abcde".
                    if (limit > 0 && UnitCount(current) >= limit && commands) {
                        // Through the undo stack, as a user's edit.
                        Core::Signals::ExecuteCommandEvent::Invoke({commands->CreateSetAttributeValueCommand(
                            text, std::make_shared<Core::Models::AttributeValue>(KeepUnits(current, limit)), false)});
                    }
                }
                break;
            case PropertyType::Padding:
                if (record.AttributeType == AttributeType::Size && type == AttributeType::Size) {
                    const auto size = control_->GetAttributeValue<Core::Models::GSize>(PropertyType::Padding, AttributeType::Size);
                    // A line draws itself anew in full; other controls get their content inset.
                    if (const auto line = std::dynamic_pointer_cast<LineFacade>(control_->Facade())) {
                        line->Draw(Core::Models::GridPropType::All);
                    } else if (engine::SceneObject* content = controlView_->GetPropertyObject()) {
                        // Only the width is used, for all four sides: a width of 8 at density 2
                        // gives 16, so the minimum offsets become 16 and the maximum offsets -16.
                        const float w = size.width * Core::AndroidMetrics::Density();
                        content->Transform().SetOffsetMin({w, w});
                        content->Transform().SetOffsetMax({-w, -w});
                    }
                }
                break;
            default:
                break;
            }
        }
    }
}

// Works on the text the caption shows now, not on the attribute's value. The view is reset before
// the switch so that the Scroll case can turn scrolling on afterwards. Truncate and Mask return
// with the text still uncut, because ClipText only schedules its work.
void PropertyFacade::SetWrappingOptions(engine::Text& caption, TextWrapOption option)
{
    caption.SetText(Erase(caption.GetText(), WrappedMarker()));
    caption.Invalidate();
    if (!control_->IsControlForPopup) {
        controlView_->ResetTextViewToDefault();
    }
    const auto modes = [&caption](HorizontalWrapMode horizontal, VerticalWrapMode vertical) {
        caption.SetHorizontalOverflow(horizontal);
        caption.SetVerticalOverflow(vertical);
    };
    switch (option) {
    case TextWrapOption::Truncate:
    case TextWrapOption::Mask:
        // Both directions overflow so that the layout shows the caption's natural line width,
        // which ClipText then compares with the box.
        modes(HorizontalWrapMode::Overflow, VerticalWrapMode::Overflow);
        ClipText(caption, option == TextWrapOption::Mask);
        break;
    case TextWrapOption::Overflow:
        modes(HorizontalWrapMode::Overflow, VerticalWrapMode::Overflow);
        break;
    case TextWrapOption::Wrap:
        modes(HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate);
        break;
    case TextWrapOption::Scroll:
        modes(HorizontalWrapMode::Wrap, VerticalWrapMode::Overflow);
        controlView_->EnableTextViewScroll();
        break;
    default:
        break;
    }
}

// The caption may be destroyed before the frames come, so the tasks hold a handle and ask it again
// each time. They also capture this, which is why they are stored in members that Dispose resets.
void PropertyFacade::ClipText(engine::Text& caption, bool withMarker)
{
    engine::Scheduler* scheduler = engine::Scheduler::Current();
    if (!scheduler) {
        return;
    }
    engine::Handle<engine::Text> handle(&caption);
    // One frame for the new overflow modes to lay the text out, one more after the first cut.
    maskTaskOne_ = scheduler->NextFrame([this, handle, withMarker] {
        engine::Text* text = handle.Get();
        if (IsGone() || !text) {
            return;
        }
        const engine::TextLayout& layout = text->Layout();
        if (layout.LineCount() >= 2) {
            // Steps back one unit from the second line's start to drop the break as well: if that
            // line starts at 6, the cut is 5, and "Hello", a line break and "World" become
            // "Hello".
            const int cut = layout.lines[1].startCharIdx - 1;
            if (cut >= 0 && cut < UnitCount(text->GetText())) {
                text->SetText(KeepUnits(text->GetText(), cut));
            } else if (withMarker && logger_) {
                logger_->LogError("Trim index: " + std::to_string(cut) + " is out of range: " + text->GetText());
            }
        }
        maskTaskTwo_ = engine::Scheduler::Current()->NextFrame([this, handle, withMarker] {
            engine::Text* later = handle.Get();
            if (IsGone() || !later) {
                return;
            }
            // Measured in this later frame, so the layout reflects the cut to one line.
            const float width = later->Owner().Transform().GetRect().width;
            const engine::TextLayout& fitted = later->Layout();
            // A caption without a width of its own (a part drawn in its compound's view) has
            // nothing to fit: cutting it would leave its first letter.
            if (width <= 0 || fitted.contentSize.x < width) {
                return;
            }
            float sum = 0;
            int n = 0;
            // The count ends on the character that takes the sum past the width, or on the last
            // character if none does. With a width of 25 and characters 10 wide, the sums run 10,
            // 20, 30 and n is 3.
            for (const engine::TextCharacter& character : fitted.characters) {
                sum += character.width;
                ++n;
                if (sum > width) {
                    break;
                }
            }
            std::string text = later->GetText();
            if (!withMarker) {
                if (n < UnitCount(text)) {
                    later->SetText(KeepUnits(text, n));
                }
                return;
            }
            text = Erase(text, SimpleMarker());
            // Makes room for the marker by giving up as many units as it is long: with n at 10 and
            // a marker of length 3, 7 units stay in front of it.
            const int keep = n - UiTextHelper::GetSimpleSpecialStringLength();
            if (keep >= 0 && keep < UnitCount(text)) {
                text = KeepUnits(text, keep);
            }
            later->SetText(text + SimpleMarker());
        });
    });
}

void PropertyFacade::OnControlOuterSizeChanged()
{
    if (IsGone()) {
        return;
    }
    // Only facades that implement the callback depend on the outer size; the rest are passed over.
    for (const auto& facade : attributes_) {
        if (auto* callback = dynamic_cast<IControlOtherSizeChangeCallback*>(facade.get())) {
            callback->OnOuterSizeChange();
        }
    }
    engine::Text* caption = Caption();
    engine::Scheduler* scheduler = engine::Scheduler::Current();
    if (!caption || !scheduler) {
        return;
    }
    caption->SetText(Erase(caption->GetText(), WrappedMarker()));
    // The wait lets a run of resizes settle; each one stores its task in the same member,
    // replacing the previous handle. The caption is looked up again inside, since the pointer
    // found above may be out of date by then.
    maskTaskThree_ = scheduler->After(WrapDelay, [this] {
        engine::Text* later = Caption();
        if (IsGone() || !later) {
            return;
        }
        const auto text = control_->GetProperty(PropertyType::Text);
        SetWrappingOptions(*later, text ? WrapOptionOf(*text, TextWrapOption::Wrap) : TextWrapOption::Wrap);
    });
}

engine::Image* PropertyFacade::FirstImageBelow(engine::SceneObject& background) const
{
    // Usually the view's own image source comes first, with the image the view found at its rent.
    if (background.ChildCount() > 0) {
        // A shortcut past the deep search, valid only while the known image sits on the first
        // child and is not about to be destroyed.
        engine::Image* known = controlView_->ImageSourceImage();
        if (known && &known->Owner() == &background.GetChild(0) && !known->IsDestroyPending()) {
            return known;
        }
    }
    // Depth first; a panel's whole content lies below it.
    engine::Image* image = nullptr;
    for (int i = 0; i < background.ChildCount() && !image; ++i) {
        image = background.GetChild(i).GetComponentInChildren<engine::Image>(true);
    }
    return image ? image : background.GetComponent<engine::Image>();
}

// Safe to call twice, as the destructor does after an explicit call: the flag ends the second run.
void PropertyFacade::Dispose()
{
    if (isDisposed_) {
        return;
    }
    try {
        if (engine::SceneObject* background = GetTargetObject(PropertyType::Background, AttributeType::ImageSource)) {
            if (engine::Image* image = FirstImageBelow(*background)) {
                image->SetSprite(nullptr);
                // An object whose name contains "ImageSource" is switched off, and one with
                // another name is switched on, so a background's own image stays visible without
                // its sprite.
                image->Owner().SetActive(image->Owner().Name().find("ImageSource") == std::string::npos);
            }
        }
        wrapTimer_ = {};
        maskTaskOne_ = {};
        maskTaskTwo_ = {};
        maskTaskThree_ = {};
        // Subscriptions go before the facades, so that no change record reaches the rules while
        // the facades are being taken down.
        subscriptions_.Dispose();
        for (const auto& facade : attributes_) {
            facade->Dispose();
        }
        attributes_.clear();
    } catch (const std::exception&) {
        // The view goes back to the pool whatever failed here.
    }
    // Set outside the try block, so a failure above still leaves the facade disposed and the base
    // class is still told.
    isDisposed_ = true;
    EntityFacade::Dispose();
}

} // namespace PVA::GUI
