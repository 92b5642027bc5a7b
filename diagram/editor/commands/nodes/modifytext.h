#pragma once

// Edits one label's text in place: typed characters (UTF-8, one edit each), backspace, delete,
// Return (a line break), the cursor keys, clicks and drags inside the text, and dropped or
// pasted text. The label shows its editing display while the command runs. Anything outside the
// label, Tab and the buttons the label has no use for finish the edit: it becomes the undo
// command when an edit went through, and is dropped otherwise, passing the event on to the area.
// An edit the text refuses (read-only, a failed syntax check) changes nothing and is not counted;
// its reasons go to the area's hook for pending messages.
//
// Undo and redo swap the label's text with the one kept here, and the owner's box with it, and
// put back the ends of the connectors at the owner as each text had them (a shrinking node takes
// them in). The name label of a class symbol lets go of its class definition at the first edit
// and on redo, and binds it again on undo.

#include "diagram/editor/commands/connclickinfo.h"
#include "diagram/editor/editorcommand.h"
#include "foundation/text/string.h"
#include "graphics/geometry/frectangle.h"

#include <optional>
#include <vector>

namespace pim {

class ClassSymbol;
class EditorComponent;
class EditorLabel;
class KeyEvent;

class ModifyText : public EditorCommand {
public:
    // The label's editing display goes on; the connector ends at the owner node are taken now.
    ModifyText(EditorArea *area, EditorLabel *label);

    int handleEvent(GraphicEvent &event) override;
    int forceEnd() override { return finishEditing(); }
    void undo() override;
    void redo() override;

    // The character's UTF-8 bytes (in the program's form), or empty for a control character
    // (below 32, 127, 128 to 159) or a value that is no character.
    static String typedText(int character);

    EditorLabel *label() const { return label_; }
    const String &savedText() const { return savedText_; }
    int changed() const { return changed_; }

private:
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
    // The label's text and the kept one change places, and so do the owner's boxes; the class
    // symbol binds its name again (undo) or lets it go (redo).
    void swapText(bool bindAgain);

    String savedText_;
    // The owner's box as the kept text had it: typing may have grown the node, and undo and redo
    // give each text its own box back.
    FRectangle savedBox_;
    // Where the connectors at the owner node ended before the edit, and after it (taken at the
    // first undo): the box given back clips them anew, not always where they were.
    std::vector<ConnClickInfo> ends_;
    std::optional<std::vector<ConnClickInfo>> endsAfter_;
    int changed_ = 0;
    EditorLabel *label_;  // not owned
    EditorComponent *owner_;  // not owned
};

}  // namespace pim
