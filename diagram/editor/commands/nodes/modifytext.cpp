/*
 * Turns pointer, key and data events into cursor moves, selections and text changes on one label
 * until an event ends the edit. Each text change hands its result to noteChange(), which alone
 * sets changed_, and that flag decides whether the ended command is kept for undo or dropped.
 * Whether the pointer counts as inside comes from the area's hit state, so presses and motions
 * refresh it with hitTest(). Undo and redo exchange the label's text with savedText_.
 */
#include "diagram/editor/commands/nodes/modifytext.h"

#include "diagram/components/class/classsymbol.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/editornode.h"
#include "diagram/components/knowledge/compkind.h"
#include "diagram/editor/editorarea.h"
#include "diagram/editor/editorcheck.h"
#include "foundation/text/programtext.h"
#include "graphics/events/graphicevent.h"

#include <string>

namespace pim {

namespace {

bool isControlCharacter(int character)
{
    return character < 32 || character == 127 || (character >= 128 && character <= 159);
}

// Standard UTF-8 of a character; empty for a surrogate or a value past the last character.
std::string standardUtf8Of(int character)
{
    const auto c = unsigned(character);
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
    std::string bytes;
    if (c < 0x80) {
        bytes += char(c);
    } else if (c < 0x800) {
        // Shifts bind tighter than & and |, so the high bits are moved down before the marker bits
        // are added. Character 233 (0xE9) gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
        bytes += char(0xC0 | c >> 6);
        bytes += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        bytes += char(0xE0 | c >> 12);
        bytes += char(0x80 | (c >> 6 & 0x3F));
        bytes += char(0x80 | (c & 0x3F));
    } else {
        bytes += char(0xF0 | c >> 18);
        bytes += char(0x80 | (c >> 12 & 0x3F));
        bytes += char(0x80 | (c >> 6 & 0x3F));
        bytes += char(0x80 | (c & 0x3F));
    }
    return bytes;
}

}  // namespace

// The text is kept once, before any edit, so a single undo takes back the whole session and not
// one keystroke. The label must not be null, as it is read already in the initialisers.
ModifyText::ModifyText(EditorArea *area, EditorLabel *label)
    : EditorCommand(area), savedText_(label->text()), label_(label), owner_(label->editorComponent())
{
    label_->setEditing(true);
}

String ModifyText::typedText(int character)
{
    // Negative values count as below 32 and stop here too, so they never reach the UTF-8
    // conversion.
    if (isControlCharacter(character)) return String();
    return programTextOfStandardUtf8(standardUtf8Of(character));
}

bool ModifyText::editable() const
{
    return !area()->readOnly();
}

bool ModifyText::inside() const
{
    // This is only as fresh as the last hitTest(): a caller that needs the answer for a new
    // position has to run that first.
    return area()->hitLabel() == static_cast<const FILabel *>(label_);
}

int ModifyText::finishEditing()
{
    label_->setEditing(false);
    return changed_ ? endKeptPassOn : endDroppedPassOn;
}

int ModifyText::handleEvent(GraphicEvent &event)
{
    switch (event.kind) {
        case LeftButtonPress: return leftPress(event);
        case LeftButtonRelease:
            if (label_->hasSelection() && area()->transferSource()->copyToSelection()) label_->clearSelection();
            area()->updatePossibleOperations();
            return goOn;
        case MiddleButtonPress:
            area()->hitTest(event.position, 0, 1);
            if (!inside()) return finishEditing();
            moveCursorTo(event.position);
            return goOn;
        case MiddleButtonRelease:
            if (!inside()) return finishEditing();
            if (editable()) area()->pasteFromSelection();
            return goOn;
        case PointerMotion:
            area()->hitTest(event.position, 0, 1);
            // A middle button drag ends the edit even inside the label, while a left button drag
            // extends the selection begun at the press.
            if (event.hasModifier(MiddleButtonHeld)) return finishEditing();
            if (event.hasModifier(LeftButtonHeld)) {
                moveCursorTo(event.position);
                label_->extendSelection(label_->cursor());
            }
            return goOn;
        // In a read-only area keys are swallowed, the cursor keys and Tab included, and the edit
        // goes on.
        case KeyPress: return editable() ? key(static_cast<const KeyEvent &>(event)) : goOn;
        case DataArrival: return dataArrived(event);
        default: return finishEditing();
    }
}

int ModifyText::leftPress(const GraphicEvent &event)
{
    EditorArea *editor = area();
    // The hit state of the last motion may lie elsewhere: a press is judged where it is.
    editor->hitTest(event.position, 0, 1);
    if (!inside() || !label_->contains(event.position)) return finishEditing();
    const int tool = editor->toolKind();
    // A press inside the text may still belong to the tool: a connector tool over a node, or CONN
    // over a connector where the rules let one start. The edit then ends and passes the press on.
    if (editor->hitNode() && isConnectorKind(tool)) return finishEditing();
    if (editor->hitConnector() && tool == CONN &&
        editor->editorCheck()->canStartAt(editor->hitConnector(), editor->currentSymbol()))
        return finishEditing();
    // The cursor has to move first, because the selection is anchored at it and later motions
    // extend from there.
    moveCursorTo(event.position);
    label_->startSelection(label_->cursor());
    editor->updatePossibleOperations();
    return goOn;
}

int ModifyText::dataArrived(GraphicEvent &event)
{
    if (!editable()) return goOn;
    // Only data with a positive x is placed by its position. Otherwise it goes in at the cursor as
    // it stands, without asking whether the pointer is inside.
    if (event.position.x > 0) {
        area()->hitTest(event.position, 0, 1);
        if (!inside()) return finishEditing();
        moveCursorTo(event.position);
    }
    // The text takes the selection's place in one step: a text the label refuses leaves the
    // selected characters where they were.
    const int result = label_->insertText(static_cast<const DataArrivalEvent &>(event).data);
    noteChange(result);
    report(result);
    return goOn;
}

int ModifyText::key(const KeyEvent &event)
{
    if (area()->focusFollowsPointer() && !inside()) return changed_ ? endKeptPassOn : endDroppedPassOn;
    const int modifiers = event.modifiers;
    // Keys that edit nothing leave this at 0, so report() treats them like an edit that went
    // through and noteChange() is not called for them.
    int result = 0;
    switch (event.keyCode) {
        case CharacterKey: {
            const String typed = typedText(event.character);
            if (typed.isEmpty()) break;
            // A character of several bytes goes in through one insertText() call, so the label
            // takes or refuses it whole and it counts as one edit.
            result = typed.length() == 1 ? label_->insertChar(typed[0]) : label_->insertText(typed);
            noteChange(result);
            break;
        }
        case BackspaceKey:
            noteChange(result = label_->hasSelection() ? label_->deleteSelection() : label_->deleteBackward());
            break;
        case DeleteKey:
            noteChange(result = label_->hasSelection() ? label_->deleteSelection() : label_->deleteForward());
            break;
        case ReturnKey:
        case LineFeedKey: noteChange(result = label_->insertChar('\n')); break;
        case TabKey: return finishEditing();
        case LeftArrowKey: label_->cursorLeft(modifiers); break;
        case RightArrowKey: label_->cursorRight(modifiers); break;
        case UpArrowKey: label_->cursorUp(modifiers); break;
        case DownArrowKey: label_->cursorDown(modifiers); break;
        case HomeKey: label_->cursorHome(modifiers); break;
        case EndKey: label_->cursorEnd(modifiers); break;
        default: break;
    }
    report(result);
    area()->updatePossibleOperations();
    return goOn;
}

void ModifyText::noteChange(int result)
{
    // A refused edit left the text as it was: nothing to undo, nothing modified.
    if (result != 0) return;
    // changed_ is still 0 only at the first accepted edit, so the definition is let go once. The
    // flag must therefore be set after this test.
    if (!changed_)
        if (ClassSymbol *symbol = classSymbol()) symbol->detachDefinition();
    if (owner_) owner_->labelEdited(label_);
    changed_ = 1;
    area()->markModified();
}

void ModifyText::report(int result)
{
    if (result != 0)
        area()->reportPendingErrors();
    else
        reportEmptyMessage();
}

void ModifyText::moveCursorTo(const FPoint &point)
{
    label_->setCursor(label_->indexAt(point));
}

ClassSymbol *ModifyText::classSymbol() const
{
    // Other labels of a class symbol yield null here, so editing them leaves its definition bound.
    auto *symbol = rttiCast<ClassSymbol>(owner_);
    return symbol && symbol->nameLabel() == label_ ? symbol : nullptr;
}

void ModifyText::swapText(bool bindAgain)
{
    // The shown text is saved before it is overwritten and becomes the kept one at the end. With
    // "B" shown and "A" kept, one call shows "A" and keeps "B", and the next reverses it, which is
    // why undo and redo can share this.
    const String current = label_->text();
    label_->setText(savedText_);
    if (owner_) owner_->labelEdited(label_);
    // The text is already back at this point, so the symbol binds again with its old name in
    // place. A failed binding is only reported, and the texts stay swapped.
    if (ClassSymbol *symbol = classSymbol()) {
        if (!bindAgain)
            symbol->detachDefinition();
        else if (symbol->reattachDefinition() != 0)
            area()->reportPendingErrors();
    }
    savedText_ = current;
}

}  // namespace pim
