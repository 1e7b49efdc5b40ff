/*
 * Runs an edit from focus to end around buffer_, which holds the real text and selection; the Text
 * component, placeholder, caret graphic and soft keyboard are only brought into line with it.
 * Typed or assigned text passes through Filter, changes the buffer and ends in Edited, which
 * refreshes the views before telling listeners. Moves of the selection alone go through Select.
 * ActivateInputField starts an edit and EndEdit finishes it, with focused_ making sure that each
 * happens once.
 */
#include "engine/scene/input/InputField.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/PointerEventData.h"
#include "engine/scene/Scene.h"
#include "engine/scene/input/InputCaret.h"
#include "engine/scene/input/SoftKeyboard.h"
#include "engine/scene/text/Text.h"
#include "engine/scene/text/Utf16.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::unique_ptr<Component> InputField::Clone() const
{
    auto copy = std::make_unique<InputField>(*this);
    // A copy that kept the focus would count as being edited with no keyboard opened for it, and
    // ActivateInputField would return at once.
    copy->focused_ = false;
    copy->blinkTime_ = 0;
    return copy;
}

void InputField::RemapReferences(const CloneMap& map)
{
    text_ = Handle<Text>(map.MapComponent(text_.Get()));
    placeholder_ = Handle<Graphic>(map.MapComponent(placeholder_.Get()));
    caret_ = Handle<InputCaret>(map.MapComponent(caret_.Get()));
}

void InputField::SetTextComponent(Text* text)
{
    text_ = Handle<Text>(text);
    if (text) {
        text->SetSupportRichText(richText_); // off: positions in the field are positions in the text
        // The resting position that UpdateScroll adds its offset to. It is read before Refresh,
        // which may already move the text, so hand the component over unscrolled.
        textOrigin_ = text->Transform().AnchoredPosition();
    }
    Refresh();
}

void InputField::SetRichText(bool value)
{
    richText_ = value;
    if (auto* text = text_.Get()) {
        text->SetSupportRichText(value);
    }
    Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder)
{
    placeholder_ = Handle<Graphic>(placeholder);
    Refresh();
}

std::string InputField::GetText() const
{
    return Utf16::ToUtf8(buffer_.Text());
}

void InputField::SetText(const std::string& text)
{
    Replace(Utf16::FromUtf8(text), true);
}

void InputField::SetTextWithoutNotify(const std::string& text)
{
    Replace(Utf16::FromUtf8(text), false);
}

void InputField::SetCaretPosition(int position)
{
    Select(position, position);
}

void InputField::SetSelectionAnchorPosition(int position)
{
    Select(position, buffer_.Focus());
}

void InputField::SetSelectionFocusPosition(int position)
{
    Select(buffer_.Anchor(), position);
}

void InputField::SelectAll()
{
    Select(0, static_cast<int>(buffer_.Text().size()));
}

void InputField::MoveTextStart(bool shift)
{
    Select(shift ? buffer_.Anchor() : 0, 0);
}

void InputField::MoveTextEnd(bool shift)
{
    const int end = static_cast<int>(buffer_.Text().size());
    Select(shift ? buffer_.Anchor() : end, end);
}

void InputField::SetLineType(LineType type)
{
    lineType_ = type;
    Refresh();
}

void InputField::SetCharacterLimit(int limit)
{
    characterLimit_ = std::max(limit, 0);
    // Runs the present text through Filter again so that it obeys the new limit; listeners hear of
    // it only if something was cut.
    Replace(buffer_.Text(), true);
}

void InputField::SetContentType(InputContentType type)
{
    contentType_ = type;
    // Text already in the field must fit the new type too: "a1b2" becomes "12" under
    // IntegerNumber. The refresh that follows also switches masking on or off.
    Replace(buffer_.Text(), true);
}

void InputField::SetInteractable(bool value)
{
    interactable_ = value;
    if (!value) {
        DeactivateInputField();
    }
}

void InputField::SetCaretWidth(float pixels)
{
    caretWidth_ = pixels;
    UpdateCaret();
}

Color InputField::CaretColor() const
{
    const Text* text = text_.Get();
    return caretColor_.value_or(text ? text->GetColor() : Color{});
}

void InputField::SetCaretColor(Color color)
{
    caretColor_ = color;
    UpdateCaret();
}

void InputField::SetSelectionColor(Color color)
{
    selectionColor_ = color;
    UpdateCaret();
}

// Returns the part of typed that may be inserted at position. Each accepted character goes into a
// working copy first, so the next one is judged against the text as it would then stand; a second
// '-' in one paste is refused just as if typed.
std::u16string InputField::Filter(std::u16string_view typed, const std::u16string& base, int position) const
{
    std::u16string text = base;
    std::u16string accepted;
    const bool newlines = lineType_ == LineType::MultiLineNewline;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char16_t c = typed[i];
        // Without a limit, 2 means room for a whole surrogate pair. With a limit of 5 and 4 units
        // used, room is 1: a letter still fits, but a pair ends the loop rather than being split.
        const int room = characterLimit_ > 0 ? characterLimit_ - static_cast<int>(text.size()) : 2;
        if (room <= 0 || (room < 2 && Utf16::IsHighSurrogate(c))) {
            break;
        }
        const char16_t v = InputContentRules::Validate(contentType_, text, position, c, newlines);
        if (v == 0) {
            if (Utf16::IsHighSurrogate(c) && i + 1 < typed.size()) {
                ++i; // the pair goes as a whole
            }
            continue;
        }
        text.insert(text.begin() + position, v);
        accepted += v;
        ++position;
    }
    return accepted;
}

// Filters against the text without the selection, so the units about to be replaced free up room.
// With a limit of 5, "hello" and "ell" selected, typing "abcd" leaves room for three and gives
// "habco".
void InputField::Type(std::u16string_view typed)
{
    const std::u16string before = buffer_.Text();
    const int anchor = buffer_.Anchor();
    const int focus = buffer_.Focus();
    std::u16string rest = before;
    rest.erase(static_cast<std::size_t>(buffer_.SelectionStart()),
               static_cast<std::size_t>(buffer_.SelectionEnd() - buffer_.SelectionStart()));
    const std::u16string accepted = Filter(typed, rest, buffer_.SelectionStart());
    if (accepted.empty()) {
        return; // a refused character leaves the selection in place
    }
    buffer_.Insert(accepted);
    Edited(before, anchor, focus, true);
}

// Filters the whole text from an empty base, as if it were typed anew. An unfocused field puts its
// caret at the end, ready for the next edit.
void InputField::Replace(std::u16string text, bool notify)
{
    const std::u16string before = buffer_.Text();
    const int anchor = buffer_.Anchor();
    const int focus = buffer_.Focus();
    buffer_.SetText(Filter(text, {}, 0));
    if (!focused_) {
        buffer_.SetCaret(static_cast<int>(buffer_.Text().size()));
    }
    Edited(before, anchor, focus, notify);
}

// The common tail of a text edit. The caller changes buffer_ first and passes the text and
// selection from before. Display and keyboard are brought up to date ahead of the signals, so a
// handler that reads the field finds the new state. Resetting blinkTime_ shows the caret at once
// after a key.
void InputField::Edited(const std::u16string& before, int anchor, int focus, bool notify)
{
    blinkTime_ = 0;
    Refresh();
    MirrorToKeyboard();
    if (notify && before != buffer_.Text()) {
        onValueChanged_.Invoke(Utf16::ToUtf8(before), GetText());
    }
    SelectionEvents(anchor, focus);
}

// The text does not change here, so scroll and caret are updated without a full Refresh. The old
// positions must be read before SetSelection, as SelectionEvents compares against them.
void InputField::Select(int anchor, int focus)
{
    const int oldAnchor = buffer_.Anchor();
    const int oldFocus = buffer_.Focus();
    buffer_.SetSelection(anchor, focus);
    blinkTime_ = 0;
    MirrorToKeyboard();
    UpdateScroll(true);
    UpdateCaret();
    SelectionEvents(oldAnchor, oldFocus);
}

// Going from 2..5 to 2..6 reports a selection, and from there to a caret at 4 reports its end. A
// bare caret moving from 4 to 7 reports nothing.
void InputField::SelectionEvents(int oldAnchor, int oldFocus)
{
    const int anchor = buffer_.Anchor();
    const int focus = buffer_.Focus();
    if (anchor == oldAnchor && focus == oldFocus) {
        return;
    }
    if (anchor != focus) {
        onTextSelection_.Invoke(GetText(), anchor, focus);
    } else if (oldAnchor != oldFocus) {
        onEndTextSelection_.Invoke(GetText(), anchor, focus);
    }
}

void InputField::ActivateInputField()
{
    // One press can arrive here twice, through OnSelect and again from OnPointerDown; the focus
    // check keeps the second call from opening another edit.
    if (focused_ || !interactable_ || !IsActiveAndEnabled()) {
        return;
    }
    // Set before the rest, because UpdateCaret hides the caret and UpdateScroll ignores it while
    // the field is unfocused.
    focused_ = true;
    originalText_ = buffer_.Text();
    blinkTime_ = 0;
    if (!hideSoftKeyboard_) {
        if (SoftKeyboard* keyboard = SoftKeyboard::Current()) {
            SoftKeyboard::Options options;
            options.multiline = MultiLine();
            options.secure = InputContentRules::IsMasked(contentType_);
            options.autocorrection = contentType_ == InputContentType::Autocorrected;
            keyboard->OpenFor(*this, GetText(), options);
        }
    }
    // Comes after OpenFor, since mirroring reaches the keyboard only once it is open for this
    // field. SelectAll mirrors through Select, so both branches send the selection.
    if (onFocusSelectAll_) {
        SelectAll();
    } else {
        MirrorToKeyboard();
    }
    UpdateCaret();
    onBeginEdit_.Invoke(GetText());
}

void InputField::DeactivateInputField(bool clearSelection)
{
    if (!focused_) {
        return;
    }
    if (clearSelection) {
        // Collapsed while the edit is still on, so listeners hear that the selection ended before
        // they hear OnEndEdit.
        SetCaretPosition(buffer_.Focus());
    }
    EndEdit(EndEditReason::Deselect);
}

void InputField::EndEdit(EndEditReason reason)
{
    if (!focused_) {
        return;
    }
    // Cleared before Detach, so a close reported back from there would find the edit already over.
    // It also makes UpdateCaret hide the caret below.
    focused_ = false;
    if (SoftKeyboard* keyboard = SoftKeyboard::Current()) {
        keyboard->Detach(*this);
    }
    UpdateCaret();
    onEndEdit_.Invoke(GetText(), reason);
}

void InputField::Submit()
{
    if (!focused_) {
        return;
    }
    // Handlers run while the field is still focused. If one of them ends the edit itself, the
    // EndEdit below does nothing, and the reason given first stands.
    onSubmit_.Invoke(GetText());
    EndEdit(EndEditReason::Submit);
}

void InputField::Cancel()
{
    if (!focused_) {
        return;
    }
    // The saved text goes back without Filter, since it was already in the buffer when editing
    // began. Edited then reports the change, so OnValueChanged comes before OnEndEdit.
    if (restoreOnEscape_ && buffer_.Text() != originalText_) {
        const std::u16string before = buffer_.Text();
        const int anchor = buffer_.Anchor();
        const int focus = buffer_.Focus();
        buffer_.SetText(originalText_);
        buffer_.SetCaret(static_cast<int>(originalText_.size()));
        Edited(before, anchor, focus, true);
    }
    EndEdit(EndEditReason::Cancel);
}

void InputField::ProcessKey(const KeyPress& key)
{
    if (!focused_) {
        return;
    }
    const std::u16string before = buffer_.Text();
    const int anchor = buffer_.Anchor();
    const int focus = buffer_.Focus();
    // Text, Enter and Back return early because the methods they call do their own reporting.
    // Deletion and caret keys share the Edited call at the end; when only the caret moved, the
    // text compares equal and no value change is sent.
    switch (key.key) {
    case KeyPress::Key::Text:
        Type(Utf16::FromUtf8(key.text));
        return;
    case KeyPress::Key::Enter:
        if (lineType_ == LineType::MultiLineNewline) {
            Type(u"\n");
        } else {
            Submit();
        }
        return;
    case KeyPress::Key::Back:
        Cancel();
        return;
    case KeyPress::Key::Backspace:
        buffer_.Backspace();
        break;
    case KeyPress::Key::Delete:
        buffer_.Delete();
        break;
    default:
        buffer_.Move(key.key);
        break;
    }
    Edited(before, anchor, focus, true);
}

void InputField::MirrorToKeyboard()
{
    // The current keyboard may be serving another field, so setting the text of an idle field must
    // not write into it. It receives the buffer's text, not the masked display.
    if (SoftKeyboard* keyboard = SoftKeyboard::Current(); keyboard && keyboard->IsOpenFor(*this)) {
        keyboard->Mirror(buffer_.Text(), buffer_.Anchor(), buffer_.Focus());
    }
}

void InputField::OnKeyboardKey(const KeyPress& key)
{
    ProcessKey(key);
}

void InputField::OnKeyboardText(const std::string& text)
{
    const std::u16string before = buffer_.Text();
    const int anchor = buffer_.Anchor();
    const int focus = buffer_.Focus();
    buffer_.SetText(Filter(Utf16::FromUtf8(text), {}, 0));
    // Unlike Replace, this moves the caret to the end even though the field is focused. Edited
    // then mirrors the filtered text back, so the keyboard loses whatever was refused.
    buffer_.SetCaret(static_cast<int>(buffer_.Text().size()));
    Edited(before, anchor, focus, true);
}

void InputField::OnKeyboardClosed(SoftKeyboardStatus status)
{
    switch (status) {
    case SoftKeyboardStatus::Done:
        Submit();
        break;
    case SoftKeyboardStatus::Canceled:
        Cancel();
        break;
    default:
        EndEdit(EndEditReason::Deselect);
        break;
    }
}

void InputField::Update()
{
    if (focused_) {
        // Unscaled time keeps the caret blinking at its own pace whatever the scene's time scale.
        blinkTime_ += GetScene().UnscaledDeltaSeconds();
        UpdateCaret();
    }
}

void InputField::OnDisable()
{
    EndEdit(EndEditReason::Deselect);
}

void InputField::OnDestroy()
{
    // Detaches whether or not an edit is on and fires no signals; the keyboard was given this
    // object by reference and must not outlive it as a client.
    if (SoftKeyboard* keyboard = SoftKeyboard::Current()) {
        keyboard->Detach(*this);
    }
}

void InputField::OnPointerDown(PointerEventData& data)
{
    if (!interactable_) {
        return;
    }
    const int position = text_ ? text_->CursorIndexAt(data.position) : static_cast<int>(buffer_.Text().size());
    dragAnchor_ = position;
    // Placed before focusing, so that with onFocusSelectAll_ the select-all comes last and wins
    // over the pressed position.
    Select(position, position);
    if (!focused_) {
        EventSystem& events = GetScene().Events();
        if (events.CurrentSelectedGameObject() != &Owner()) {
            events.SetSelectedGameObject(&Owner()); // focuses through OnSelect
        }
        // Needed when the object is already selected but its edit has ended, as after a submit: no
        // selection change then brings OnSelect.
        ActivateInputField();
    }
}

void InputField::OnBeginDrag(PointerEventData& data)
{
    OnDrag(data);
}

void InputField::OnDrag(PointerEventData& data)
{
    if (focused_ && text_) {
        Select(dragAnchor_, text_->CursorIndexAt(data.position));
    }
}

void InputField::OnSelect(BaseEventData&)
{
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData&)
{
    DeactivateInputField();
}

std::u16string InputField::Display() const
{
    if (InputContentRules::IsMasked(contentType_)) {
        // One '*' for each UTF-16 unit keeps positions in the shown text equal to positions in the
        // buffer.
        return std::u16string(buffer_.Text().size(), u'*');
    }
    return buffer_.Text();
}

void InputField::Refresh()
{
    if (Text* text = text_.Get()) {
        text->SetText(Utf16::ToUtf8(Display()));
    }
    if (Graphic* placeholder = placeholder_.Get()) {
        placeholder->SetEnabled(buffer_.Text().empty());
    }
    UpdateScroll(true);
    UpdateCaret();
}

// Creates the caret object on first need, as a child of the text's object, so it covers the text
// and moves with it when scrolled. Returns null only when there is no text component.
InputCaret* InputField::Caret()
{
    if (InputCaret* caret = caret_.Get()) {
        return caret;
    }
    Text* text = text_.Get();
    if (!text) {
        return nullptr;
    }
    SceneObject& object = GetScene().CreateObject("Caret", &text->Owner());
    object.Transform().StretchToFill();
    InputCaret& caret = object.AddComponent<InputCaret>();
    caret_ = Handle<InputCaret>(&caret);
    return &caret;
}

void InputField::UpdateCaret()
{
    Text* text = text_.Get();
    if (!text) {
        return;
    }
    if (!focused_) {
        // Uses the handle rather than Caret(), so a field that was never focused does not create a
        // caret just to hide it.
        if (InputCaret* caret = caret_.Get()) {
            caret->SetCaret({}, false);
            caret->SetSelectionRects({});
        }
        return;
    }
    InputCaret* caret = Caret();
    const TextLayout& layout = text->Layout();
    caret->SetColor(CaretColor());
    caret->SetSelectionColor(selectionColor_);
    Rect at = layout.CaretRect(buffer_.Focus());
    // Centres the bar on the gap between characters: at x 10 with width 2 it covers 9 to 11.
    at.x -= caretWidth_ / 2;
    at.width = caretWidth_;
    // Lit for the first half of each cycle: at 0.85 blinks per second a cycle lasts about 1.18 s,
    // and the caret shows for the first 0.59 s.
    const bool blinkOn = caretBlinkRate_ <= 0 || std::fmod(blinkTime_ * caretBlinkRate_, 1.0) < 0.5;
    caret->SetCaret(at, !buffer_.HasSelection() && blinkOn);

    std::vector<Rect> selection;
    const int start = buffer_.SelectionStart();
    const int end = buffer_.SelectionEnd();
    // Cuts the selection to each line, end exclusive. With lines of five characters starting at 0
    // and 5, selection 3..8 gives 3..5 and 5..8. An empty selection yields no rectangles, which
    // clears the old ones.
    for (const TextLine& line : layout.lines) {
        const int from = std::max(start, line.startCharIdx);
        const int to = std::min(end, line.startCharIdx + line.length);
        if (from >= to) {
            continue;
        }
        const TextCharacter& last = layout.characters[static_cast<std::size_t>(to - 1)];
        const float x0 = layout.characters[static_cast<std::size_t>(from)].x;
        selection.push_back({x0, line.top, last.x + last.width - x0, line.height});
    }
    caret->SetSelectionRects(std::move(selection));
}

float InputField::VerticalScrollSize() const
{
    const Text* text = text_.Get();
    if (!text || !MultiLine() || !text->Owner().Parent()) {
        return 1;
    }
    const float content = text->PreferredHeight();
    const float viewport = text->Owner().Parent()->Transform().GetRect().height;
    // A viewport of 100 over content of 400 gives 0.25. Content that fits, or has no height, gives
    // 1.
    return content > viewport && content > 0 ? viewport / content : 1;
}

void InputField::SetVerticalScrollValue(float value)
{
    scroll_ = std::clamp(value, 0.0f, 1.0f);
    // Passes false so the view may leave the caret; following it would pull a scrolled view
    // straight back.
    UpdateScroll(false);
}

void InputField::UpdateScroll(bool followCaret)
{
    Text* text = text_.Get();
    if (!text || !MultiLine() || !text->Owner().Parent()) {
        return;
    }
    text->SetVerticalOverflow(VerticalWrapMode::Overflow);
    const float viewport = text->Owner().Parent()->Transform().GetRect().height;
    const float overflow = std::max(0.0f, text->PreferredHeight() - viewport);
    float offset = scroll_ * overflow;
    if (followCaret && focused_) {
        const Rect caret = text->Layout().CaretRect(buffer_.Focus());
        // Moves the view only as far as the caret needs. With a viewport of 100, offset 0 and a
        // caret at y 120 of height 20, the offset becomes 40.
        if (caret.y < offset) {
            offset = caret.y;
        } else if (caret.y + caret.height > offset + viewport) {
            offset = caret.y + caret.height - viewport;
        }
    }
    offset = std::clamp(offset, 0.0f, overflow);
    // Worked back from the clamped offset, so scroll_ stays true after following the caret or when
    // the text shrinks: offset 40 of overflow 150 gives about 0.27. Text that fits resets it to 0,
    // which also avoids dividing by zero.
    scroll_ = overflow > 0 ? offset / overflow : 0;
    text->Transform().SetAnchoredPosition(textOrigin_ + Vector2{0, offset});
}

} // namespace engine
