#pragma once

#include "Engine/Canvas/Control.h"
#include "Engine/Canvas/LineEditor.h"
#include "Engine/Canvas/LineMarks.h"
#include "Engine/Core/Signal.h"

namespace Quillmarsh::inline Engine {

class Picture;
class Text;

/// A line of text that the player edits, with a caret, selection by pointer or keys, and the clipboard.
/// Enter ends the editing, as does a press elsewhere; Escape also brings back the text from before.
///
/// The caret stands where the next letter typed appears: after a letter that reads from right to left, at its left.
/// ← and → move it across the line as it is drawn, by whole characters, and a selection covers the characters that
/// it holds, wherever the line's directions put them. A line too long for the field shows its start while it is not
/// being edited, at the right for one that reads from right to left, and its caret while it is.
///
/// What an input method is composing shows underlined in place of the selection, with the caret where the method
/// has it, and becomes part of the value only when the player commits it; meanwhile the editing keys are the method's.
/// A press in the field, or the end of the editing, gives it up. While the field has the focus it tells the system
/// where its caret is, so that the method's candidates stand beside it.
class InputField : public Control {
public:
    /// Raised with the text when the editing ends.
    Signal<const std::string&> OnEndEdit;

    /// `label` shows the line, sliding sideways when that is too long; `placeholder` shows while it is empty.
    InputField(Text& label, Text& placeholder);

    std::string Value() const { return _editor.Value(); }
    void SetValue(std::string_view line);
    void SetCharacterLimit(std::size_t limit) { _editor.characterLimit = limit; }
    void SetFilter(LineEditor::Filter filter) { _editor.filter = std::move(filter); }

    void BeginEditing();

private:
    void Update() override;
    void OnDisable() override;
    void OnPress(Vec2 screenPoint) override;
    void OnDrag(Vec2 screenPoint) override;
    void OnFocus(bool focused) override;
    void OnKeystroke(const Input::Keystroke& keystroke) override;

    int PlaceUnder(Vec2 screenPoint) const;
    void Compose(const InputEvents::Composition& composition);
    void Show();
    void ShowStart();
    void ShowCaretAndSelection();

    LineEditor _editor;
    Ref<Text> _label;
    Ref<Text> _placeholder;
    Ref<Picture> _caret;
    LineMarks _selection;
    LineMarks _underline;
    std::u32string _composing;  ///< Shown in place of the selection; not in the value.
    int _composingCaret = 0;    ///< In characters from its start.
    std::string _before;
    Vec2 _dragPoint{0};
    float _blinkStart = 0;
    bool _editing = false;
};

}  // namespace Quillmarsh::inline Engine
