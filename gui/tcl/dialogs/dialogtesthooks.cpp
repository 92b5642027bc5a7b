/*
 * Lets a test script answer dialogs that would otherwise wait for a user. A driver installed as
 * the current DialogDriver is told when dialogs appear and end; it logs each one, keeps the open
 * ones in order and plays the next queued batch of actions on a new one. The Tcl command
 * "testDialog" fills that queue, acts on the latest open dialog, reads the log and can replace the
 * printer catalog. Batches must be queued before their dialogs are shown, because a batch is taken
 * at that moment.
 */
#include "gui/tcl/dialogs/dialogtesthooks.h"

#include "gui/dialogs/dialogdriver.h"
#include "gui/choosers/printercatalog.h"
#include "tclobj/objects/zltclglobs.h"

#include <QDialog>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace pim {

namespace {

constexpr int unansweredMilliseconds = 10000;

struct KeyName {
    const char *name;
    int key;
};

const KeyName keyNames[] = {
    {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Escape", Qt::Key_Escape},       {"F1", Qt::Key_F1},
    {"Tab", Qt::Key_Tab},       {"Space", Qt::Key_Space}, {"Backspace", Qt::Key_Backspace},
};

// Builds the list {kind caption text {button ...} ownerCaption}. It is returned with no reference
// held, so the caller must store it or count it.
Tcl_Obj *describe(const DialogSession &session)
{
    Tcl_Obj *buttons = Tcl_NewObj();
    for (const String &label : session.buttons())
        Tcl_ListObjAppendElement(nullptr, buttons, Tcl_NewStringObj(label.text(), -1));
    Tcl_Obj *items[] = {Tcl_NewStringObj(DialogDriver::kindName(session.kind()), -1),
                        Tcl_NewStringObj(session.caption().text(), -1), Tcl_NewStringObj(session.text().text(), -1),
                        buttons, Tcl_NewStringObj(session.ownerCaption().text(), -1)};
    return Tcl_NewListObj(5, items);
}

class ScriptDriver : public DialogDriver {
public:
    void dialogShown(DialogSession &session) override
    {
        Tcl_Obj *record = describe(session);
        // The log's own reference, released in takeLog().
        Tcl_IncrRefCount(record);
        log_.push_back(record);
        open_.push_back(&session);
        if (!queued_.empty()) {
            // The batch leaves the queue before it is played. With batches A and B queued, an
            // action of A that opens a second dialog comes back into this function, and that
            // dialog gets B.
            std::vector<std::string> actions = std::move(queued_.front());
            queued_.pop_front();
            // An action may end the dialog, so the session is looked up before each one and the
            // rest of the batch is skipped once it is gone.
            for (const std::string &action : actions)
                if (isOpen(&session) && perform(session, action.c_str()) != TCL_OK)
                    std::fprintf(stderr, "testDialog: %s\n", Tcl_GetStringResult(ZlTclGlobs::interp));
            return;
        }
        // A modal loop nobody answers would hang the test; the others end without one.
        if (session.kind() == TEMPLATE_DIALOG || session.kind() == SPLASH) return;
        // The widget is the timer's context, so Qt drops the call if the widget is destroyed
        // first. The lambda checks isOpen() before it touches the session, which may have ended
        // meanwhile.
        QTimer::singleShot(unansweredMilliseconds, session.widget(), [this, &session] {
            if (!isOpen(&session)) return;
            std::fprintf(stderr, "testDialog: no answer for \"%s\"\n", session.caption().text());
            // Ended without an answer, whatever the dialog's keys would do.
            if (auto *dialog = qobject_cast<QDialog *>(session.widget())) dialog->done(0);
        });
    }

    void dialogEnded(DialogSession &session) override
    {
        // Removes the session wherever it stands, so dialogs may end in any order; latest() then
        // gives the newest one left.
        open_.erase(std::remove(open_.begin(), open_.end(), &session), open_.end());
    }

    // Compares addresses only, so it can be asked about a session that has already ended.
    bool isOpen(DialogSession *session) const { return std::find(open_.begin(), open_.end(), session) != open_.end(); }
    DialogSession *latest() const { return open_.empty() ? nullptr : open_.back(); }
    void queue(std::vector<std::string> actions) { queued_.push_back(std::move(actions)); }

    Tcl_Obj *takeLog()
    {
        Tcl_Obj *list = Tcl_NewObj();
        for (Tcl_Obj *record : log_) {
            // The list takes its reference before the log gives up its own; the other way round
            // the record would be freed too early.
            Tcl_ListObjAppendElement(nullptr, list, record);
            Tcl_DecrRefCount(record);
        }
        log_.clear();
        return list;
    }

    // TCL_ERROR with a message in the result when the action is unknown or fails.
    int perform(DialogSession &session, const char *action)
    {
        Tcl_Interp *interp = ZlTclGlobs::interp;
        int count = 0;
        const char **words = nullptr;
        if (Tcl_SplitList(interp, action, &count, &words) != TCL_OK) return TCL_ERROR;
        // An action is a Tcl list of exactly two words, so "press {Save As}" gives the verb
        // "press" and the argument "Save As", while "press Save As" has three and is refused.
        int code = count == 2 ? performWords(session, words[0], words[1]) : TCL_ERROR;
        // Only a wrong word count gets this message; performWords() leaves its own in the result.
        if (code == TCL_ERROR && count != 2)
            Tcl_SetObjResult(interp, Tcl_ObjPrintf("bad dialog action \"%s\"", action));
        Tcl_Free(reinterpret_cast<char *>(words));
        return code;
    }

private:
    int performWords(DialogSession &session, const char *verb, const char *argument)
    {
        Tcl_Interp *interp = ZlTclGlobs::interp;
        bool done = false;
        if (std::strcmp(verb, "press") == 0) {
            done = session.press(argument);
        } else if (std::strcmp(verb, "key") == 0) {
            for (const KeyName &key : keyNames)
                if (std::strcmp(key.name, argument) == 0) {
                    session.pressKey(key.key);
                    done = true;
                }
        } else if (std::strcmp(verb, "type") == 0) {
            session.type(argument);
            done = true;
        } else if (std::strcmp(verb, "click") == 0 || std::strcmp(verb, "doubleClick") == 0) {
            int row = 0;
            // A row that is no integer returns at once and keeps Tcl's message.
            if (Tcl_GetInt(interp, argument, &row) != TCL_OK) return TCL_ERROR;
            // Only the first letter is needed here to tell "doubleClick" from "click".
            done = session.clickEntry(row, verb[0] == 'd');
        } else if (std::strcmp(verb, "tab") == 0) {
            done = session.clickTab(argument);
        } else if (std::strcmp(verb, "result") == 0) {
            done = session.setResult(argument);
        } else if (std::strcmp(verb, "grab") == 0) {
            done = session.grab(argument);
        } else if (std::strcmp(verb, "script") == 0) {
            // Returned directly, so the script's own result and code are kept and the session,
            // which the script may have ended, is not used again.
            return Tcl_EvalEx(interp, argument, -1, TCL_EVAL_GLOBAL);
        }
        // Reached by an unknown verb as well as by an action the session refused, since both leave
        // "done" false.
        if (!done) Tcl_SetObjResult(interp, Tcl_ObjPrintf("dialog action \"%s %s\" failed", verb, argument));
        return done ? TCL_OK : TCL_ERROR;
    }

    std::deque<std::vector<std::string>> queued_;
    std::vector<DialogSession *> open_;
    std::vector<Tcl_Obj *> log_;
};

ScriptDriver &driver()
{
    // Never deleted, so the pointer given to DialogDriver::setCurrent() holds until the process
    // ends.
    static auto *instance = new ScriptDriver;
    return *instance;
}

// {name state makeAndModel location comment {paper width height ...} currentPaper} per printer;
// the state is 0 ready, 1 printing or 2 stopped. The first printer is the default.
int readPrinter(Tcl_Interp *interp, Tcl_Obj *record, PrinterDescription &printer)
{
    Tcl_Obj **fields = nullptr;
    int fieldCount = 0;
    if (Tcl_ListObjGetElements(interp, record, &fieldCount, &fields) != TCL_OK) return TCL_ERROR;
    Tcl_Obj **papers = nullptr;
    int paperCount = 0;
    int state = 0;
    // The field count is tested first, as the later tests index into the fields. The state must be
    // 0 to 2 before it is cast to the enum. Papers come in threes: 6 elements make two papers, 0
    // make none, and 4 are refused.
    if (fieldCount != 7 || Tcl_GetIntFromObj(interp, fields[1], &state) != TCL_OK || state < 0 || state > 2 ||
        Tcl_ListObjGetElements(interp, fields[5], &paperCount, &papers) != TCL_OK || paperCount % 3 != 0) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("bad printer \"%s\"", Tcl_GetString(record)));
        return TCL_ERROR;
    }
    printer = {String(Tcl_GetString(fields[0])), PrinterDescription::State(state), String(Tcl_GetString(fields[2])),
               String(Tcl_GetString(fields[3])), String(Tcl_GetString(fields[4])), {},
               String(Tcl_GetString(fields[6]))};
    for (int index = 0; index < paperCount; index += 3) {
        PaperDescription paper{String(Tcl_GetString(papers[index]))};
        if (Tcl_GetDoubleFromObj(interp, papers[index + 1], &paper.width) != TCL_OK ||
            Tcl_GetDoubleFromObj(interp, papers[index + 2], &paper.height) != TCL_OK)
            return TCL_ERROR;
        printer.papers.push_back(paper);
    }
    return TCL_OK;
}

int setPrinters(Tcl_Interp *interp, Tcl_Obj *list)
{
    Tcl_Obj **records = nullptr;
    int count = 0;
    if (Tcl_ListObjGetElements(interp, list, &count, &records) != TCL_OK) return TCL_ERROR;
    // All records are read into this vector before the catalog is touched, so one bad record
    // leaves the current printers in place.
    std::vector<PrinterDescription> printers(count);
    for (int index = 0; index < count; ++index)
        if (readPrinter(interp, records[index], printers[index]) != TCL_OK) return TCL_ERROR;
    static std::unique_ptr<ListedPrinterCatalog> catalog;
    auto replacement = std::make_unique<ListedPrinterCatalog>(std::move(printers));
    // The new catalog becomes current before the old one is destroyed by the move below, so the
    // current pointer never refers to a deleted catalog.
    PrinterCatalog::setCurrent(replacement.get());
    catalog = std::move(replacement);
    return TCL_OK;
}

int testDialogCommand(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    static const char *const subcommands[] = {"queue", "do", "info", "log", "enabled", "printers", nullptr};
    // The order must follow "subcommands", because the index found there is used as the enum
    // value.
    enum { QUEUE, DO, INFO, LOG, ENABLED, PRINTERS };
    int which = 0;
    if (objc < 2) {
        Tcl_WrongNumArgs(interp, 1, objv, "queue|do|info|log ?action ...?");
        return TCL_ERROR;
    }
    // With flags 0, Tcl also accepts unique abbreviations, such as "q" for "queue".
    if (Tcl_GetIndexFromObj(interp, objv[1], subcommands, "subcommand", 0, &which) != TCL_OK) return TCL_ERROR;
    // Null when no dialog is open; the cases that need a session check for it.
    DialogSession *session = driver().latest();
    switch (which) {
        case QUEUE: {
            std::vector<std::string> actions;
            for (int index = 2; index < objc; ++index) actions.emplace_back(Tcl_GetString(objv[index]));
            driver().queue(std::move(actions));
            return TCL_OK;
        }
        case DO:
            if (objc != 3) {
                Tcl_WrongNumArgs(interp, 2, objv, "action");
                return TCL_ERROR;
            }
            if (!session) {
                Tcl_SetObjResult(interp, Tcl_NewStringObj("no dialog is shown", -1));
                return TCL_ERROR;
            }
            return driver().perform(*session, Tcl_GetString(objv[2]));
        case INFO:
            if (session) Tcl_SetObjResult(interp, describe(*session));
            return TCL_OK;
        case LOG: Tcl_SetObjResult(interp, driver().takeLog()); return TCL_OK;
        case ENABLED: {
            if (objc != 3) {
                Tcl_WrongNumArgs(interp, 2, objv, "label");
                return TCL_ERROR;
            }
            // A negative state covers both no open dialog and no such button, and both give the
            // same error.
            int state = session ? session->buttonState(Tcl_GetString(objv[2])) : -1;
            if (state < 0) {
                Tcl_SetObjResult(interp, Tcl_ObjPrintf("no button \"%s\" is shown", Tcl_GetString(objv[2])));
                return TCL_ERROR;
            }
            Tcl_SetObjResult(interp, Tcl_NewBooleanObj(state));
            return TCL_OK;
        }
        // Only PRINTERS gets here, since an unknown word was refused above.
        default:
            if (objc != 3) {
                Tcl_WrongNumArgs(interp, 2, objv, "printerList");
                return TCL_ERROR;
            }
            return setPrinters(interp, objv[2]);
    }
}

}  // namespace

void registerDialogTestCommandsIfAsked()
{
    // The variable only has to exist; its value is not looked at. Without it neither the driver
    // nor the command is installed.
    if (!std::getenv("PIM_TEST_HOOKS")) return;
    DialogDriver::setCurrent(&driver());
    Tcl_CreateObjCommand(ZlTclGlobs::interp, "testDialog", testDialogCommand, nullptr, nullptr);
}

}  // namespace pim
