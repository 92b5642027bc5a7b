#pragma once

// Edits one label's text in place: typed characters (UTF-8, one edit each), backspace, delete,
// Return (a line break), the cursor keys, clicks and drags inside the text, and dropped or
// pasted text. The label shows its editing display while the command runs. Anything outside the
// label, Tab and the buttons the label has no use for finish the edit: it becomes the undo
// command when an edit went through, and is dropped otherwise, passing the event on to the area.
// An edit the text refuses (read-only, a failed syntax check) changes nothing and is not counted;
// its reasons go to the area's hook for pending messages.
//
// Steps beside the record, which gives back the owner's box and the connector ends at it as each
// text had them (a shrinking node takes them in): undo and redo swap the label's text with the
// one kept here, and the name label of a class symbol, which lets go of its class definition at
// the first edit, binds it again on undo and lets it go again on redo.

#include "diagram/editor/editorcommand.h"
#include "foundation/text/string.h"

namespace pim {

class ClassSymbol;
class EditorComponent;
class EditorLabel;
class KeyEvent;

class ModifyText : public EditorCommand {
public:
    // The label's editing display goes on.
    ModifyText(EditorArea *area, EditorLabel *label);

    int handleEvent(GraphicEvent &event) override;
    int forceEnd() override { return finishEditing(); }

    // The character's UTF-8 bytes (in the program's form), or empty for a control character
    // (below 32, 127, 128 to 159) or a value that is no character.
    static String typedText(int character);

    EditorLabel *label() const { return label_; }
    const String &savedText() const { return savedText_; }
    int changed() const { return changed_; }

private:
    void undo() override { swapText(true); }
    void redo() override { swapText(false); }
    bool editable() const;
    // The area's hit label is this one.
    bool inside() const;
    // The editing display goes off: 3 when an edit went through, else 5.
    int finishEditing();
    int leftPress(const GraphicEvent &event);
    int dataArrived(GraphicEvent &event);
    int key(const KeyEvent &event);
    // The text operation's result, 0 or -1 for refused: counted, then reported.
    void noteChange(int result);
    void report(int result);
    void moveCursorTo(const FPoint &point);
    // The class symbol whose name label this is, or null.
    ClassSymbol *classSymbol() const;
    // The label's text and the kept one change places; the class symbol binds its name again
    // (undo) or lets it go (redo).
    void swapText(bool bindAgain);

    String savedText_;
    int changed_ = 0;
    EditorLabel *label_;  // not owned
    EditorComponent *owner_;  // not owned
};

}  // namespace pim
