#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Signal.h"
#include "engine/scene/input/ISoftKeyboardClient.h"
#include "engine/scene/input/InputContentRules.h"
#include "engine/scene/input/TextEditBuffer.h"
#include "engine/scene/Vector2.h"

#include <optional>
#include <string>

namespace engine {

class Graphic;
class InputCaret;
class Text;

// An editable text: shows its text in a Text component (its placeholder while empty), edits
// with the soft keyboard while focused, and draws a caret and the selection over the text.
// A press focuses it (selecting its object) and places the caret; a drag selects. Focused, it
// opens SoftKeyboard::Current() (unless hideSoftKeyboard) and takes the keys typed there: Enter
// on a single line submits, Back cancels (restoring the text it had when editing began, unless
// told not to). Losing the selection, deactivation or the keyboard closing otherwise end the edit
// with Deselect. Positions count UTF-16 units. A multi-line field scrolls its text inside the
// text's parent (the viewport; give it a RectMask2D) to keep the caret in view.
//
// Events, in order of an edit: OnBeginEdit(text); OnValueChanged(old, new) for every change
// except SetTextWithoutNotify; OnTextSelection / OnEndTextSelection (text, anchor, focus) when a
// selection appears, changes or goes; OnSubmit(text) then OnEndEdit(text, Submit), or
// OnEndEdit(text, Cancel | Deselect).
class InputField : public Component,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public ISoftKeyboardClient {
public:
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
    enum class EndEditReason { Submit, Deselect, Cancel };

    std::unique_ptr<Component> Clone() const override;
    void RemapReferences(const CloneMap& map) override;

    // The text component shows the text as typed (rich text off); its parent is the viewport.
    Text* TextComponent() const { return text_.Get(); }
    void SetTextComponent(Text* text);
    // A field that shows tagged text with the tags hidden: a tap's caret index then counts the
    // characters the user sees. Kept when the text component changes.
    bool RichText() const { return richText_; }
    void SetRichText(bool value);
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    std::string GetText() const;
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    int CaretPosition() const { return buffer_.Focus(); }
    void SetCaretPosition(int position);
    int SelectionAnchorPosition() const { return buffer_.Anchor(); }
    void SetSelectionAnchorPosition(int position);
    int SelectionFocusPosition() const { return buffer_.Focus(); }
    void SetSelectionFocusPosition(int position);
    void SelectAll();
    void MoveTextStart(bool shift);
    void MoveTextEnd(bool shift);

    LineType GetLineType() const { return lineType_; }
    void SetLineType(LineType type);
    bool MultiLine() const { return lineType_ != LineType::SingleLine; }
    // 0: no limit; a longer text set by code is cut to it.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    InputContentType ContentType() const { return contentType_; }
    void SetContentType(InputContentType type);
    bool Interactable() const { return interactable_; }
    // A field made non-interactable while focused ends its edit.
    void SetInteractable(bool value);

    bool OnFocusSelectAll() const { return onFocusSelectAll_; }
    void SetOnFocusSelectAll(bool value) { onFocusSelectAll_ = value; }
    bool RestoreOriginalTextOnEscape() const { return restoreOnEscape_; }
    void SetRestoreOriginalTextOnEscape(bool value) { restoreOnEscape_ = value; }
    // Edited without opening the soft keyboard: someone else feeds it.
    bool HideSoftKeyboard() const { return hideSoftKeyboard_; }
    void SetHideSoftKeyboard(bool value) { hideSoftKeyboard_ = value; }

    float CaretWidth() const { return caretWidth_; }
    void SetCaretWidth(float pixels);
    // The colour set, or else the text's own: a caret reads wherever its text does.
    Color CaretColor() const;
    void SetCaretColor(Color color);
    Color SelectionColor() const { return selectionColor_; }
    void SetSelectionColor(Color color);
    // Blinks per second; 0 keeps the caret on.
    float CaretBlinkRate() const { return caretBlinkRate_; }
    void SetCaretBlinkRate(float rate) { caretBlinkRate_ = rate; }

    // Multi-line scrolling: 0 shows the top of the text, 1 its bottom.
    float VerticalScrollValue() const { return scroll_; }
    void SetVerticalScrollValue(float value);
    // The part of the text the viewport shows (1 when it all fits).
    float VerticalScrollSize() const;

    bool IsFocused() const { return focused_; }
    // Focuses the field (when interactable and active) and begins an edit.
    void ActivateInputField();
    // Ends the edit (Deselect); the selection stays unless told otherwise.
    void DeactivateInputField(bool clearSelection = false);
    // An editing key, as the keyboard hands them over (Enter and Back included).
    void ProcessKey(const KeyPress& key);

    Signal<const std::string&>& OnBeginEdit() { return onBeginEdit_; }
    Signal<const std::string&, const std::string&>& OnValueChanged() { return onValueChanged_; }
    Signal<const std::string&>& OnSubmit() { return onSubmit_; }
    Signal<const std::string&, EndEditReason>& OnEndEdit() { return onEndEdit_; }
    Signal<const std::string&, int, int>& OnTextSelection() { return onTextSelection_; }
    Signal<const std::string&, int, int>& OnEndTextSelection() { return onEndTextSelection_; }

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;
    void OnKeyboardKey(const KeyPress& key) override;
    void OnKeyboardText(const std::string& text) override;
    void OnKeyboardClosed(SoftKeyboardStatus status) override;

private:
    // The text through the content type and the limit.
    std::u16string Filter(std::u16string_view typed, const std::u16string& base, int position) const;
    void Type(std::u16string_view typed);
    void Replace(std::u16string text, bool notify);
    void Edited(const std::u16string& before, int anchor, int focus, bool notify);
    void Select(int anchor, int focus);
    void SelectionEvents(int oldAnchor, int oldFocus);
    void EndEdit(EndEditReason reason);
    void Submit();
    void Cancel();
    void MirrorToKeyboard();
    void Refresh();
    void UpdateCaret();
    void UpdateScroll(bool followCaret);
    InputCaret* Caret();
    std::u16string Display() const;

    Handle<Text> text_;
    Handle<Graphic> placeholder_;
    Handle<InputCaret> caret_;
    TextEditBuffer buffer_;
    std::u16string originalText_;
    LineType lineType_ = LineType::SingleLine;
    int characterLimit_ = 0;
    InputContentType contentType_ = InputContentType::Standard;
    bool interactable_ = true;
    bool richText_ = false;
    bool onFocusSelectAll_ = false;
    bool restoreOnEscape_ = true;
    bool hideSoftKeyboard_ = false;
    float caretWidth_ = 2;
    std::optional<Color> caretColor_;
    Color selectionColor_{0.66f, 0.81f, 1.0f, 0.75f};
    float caretBlinkRate_ = 0.85f;
    double blinkTime_ = 0;
    float scroll_ = 0;
    Vector2 textOrigin_;
    bool focused_ = false;
    int dragAnchor_ = 0;

    Signal<const std::string&> onBeginEdit_;
    Signal<const std::string&, const std::string&> onValueChanged_;
    Signal<const std::string&> onSubmit_;
    Signal<const std::string&, EndEditReason> onEndEdit_;
    Signal<const std::string&, int, int> onTextSelection_;
    Signal<const std::string&, int, int> onEndTextSelection_;
};

} // namespace engine
