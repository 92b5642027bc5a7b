#pragma once

// The binding class of each diagram kind's editor area (TclEditorAreaOf<CADArea> is the Tcl
// class "CADArea", and so on for the eight): the kind's area and its Tcl object in one, named
// by its dotted path. It adds to the area the three events ("changed", "doubleClicked",
// "possibleOperationsChanged"), fired once the area's work is done (EditorAreaEvents), the
// error hook's background error, the diagram's property information as a Tcl object that the
// area keeps, and the dispatch of dropped and pasted data: "STRING" goes to the editor, any
// other format to the Tcl method the area's destination set names for it, with four words:
// the data (NUL and every other byte kept), "1" or "0" (the drag started here), and x and y in
// screen pixels (a paste: "-1" "-1").

#include "diagram/editor/editorareaevents.h"
#include "diagram/editor/tcl/selectionsnapshots.h"
#include "diagram/editor/tcl/tcleditorarea.h"
#include "gui/kernel/msguiapplication.h"
#include "gui/kernel/qtstring.h"
#include "gui/tcl/kernel/tclbinding.h"
#include "gui/tcl/transfer/tcltransfer.h"

#include <string>

namespace pim {

template <class Area> class TclEditorAreaOf : public TclBinding<Area>, public EditorAreaEvents {
public:
    TclEditorAreaOf(TclClass *cls, const char *path, MsGuiParent *parent, const String &name)
        : TclBinding<Area>(cls, path, parent, name), EditorAreaEvents(this)
    {}
    // The script's snapshots of the area's components go with it: at once when a script
    // deletes it, else with the area.
    ~TclEditorAreaOf() override
    {
        if (this->hasCommand()) releaseSelectionSnapshots(this->getName());
    }
    // The window goes at once when none of the area's code runs; else when the loop is idle,
    // perhaps after a new area took its name.
    int deleteFromScript() override
    {
        const bool running = entered() || qtEntries_ > 0;
        releaseSelectionSnapshots(this->getName());
        const int code = TclBinding<Area>::deleteFromScript();
        if (!running) MsGuiApplication::current()->destroyNow(this);
        return code;
    }

    void changed() override { fire("changed"); }
    void doubleClicked() override { fire("doubleClicked"); }
    void possibleOperationsChanged() override { fire("possibleOperationsChanged"); }
    void reportPendingErrors() override { reportErrors(); }
    PIPropInfo *newPropInfo() override { return newAreaPropInfo(); }

    bool event(QEvent *event) override
    {
        const QtEntry entry(qtEntries_);
        return Area::event(event);
    }
    bool viewportEvent(QEvent *event) override
    {
        const QtEntry entry(qtEntries_);
        return Area::viewportEvent(event);
    }

    // The script hears of the operations when they differ from those it heard of last, as the
    // area hears of them: the changes of one press or member call come together.
    bool stillNews(const std::string &event) override
    {
        if (event != "possibleOperationsChanged") return true;
        if (this->possibleOperations() == reportedOperations_) return false;
        reportedOperations_ = this->possibleOperations();
        return true;
    }

    void keyEvent(KeyEvent &event) override
    {
        const Hold hold(*this, input);
        Area::keyEvent(event);
    }
    void buttonEvent(ButtonEvent &event) override
    {
        const Hold hold(*this, input);
        Area::buttonEvent(event);
    }
    void motionEvent(MouseMoveEvent &event) override
    {
        const Hold hold(*this, input);
        Area::motionEvent(event);
    }
    void setPointerFocus(int pointer) override
    {
        const Hold hold(*this, input);
        Area::setPointerFocus(pointer);
    }
    void dataArrived(MsTfrFormat &format, const String &text, int dragStartedHere, int x, int y) override
    {
        const Hold hold(*this, input);
        // The window comes to the front first, whatever arrived.
        MsDrawingArea::dataArrived(format, text, dragStartedHere, x, y);
        if (format.is("STRING")) {
            Area::dataArrived(format, text, dragStartedHere, x, y);
            return;
        }
        const String data = fromStandardUtf8(text.text(), text.length());
        const std::string across = std::to_string(x), down = std::to_string(y);
        const char *words[] = {data.text(), dragStartedHere ? "1" : "0", across.c_str(), down.c_str()};
        callFormatMethod(this, format, 4, words);
    }

private:
    // Counts the Qt events the area and its viewport are handling: a script run from one may
    // delete the area, whose handler then goes on.
    class QtEntry {
    public:
        explicit QtEntry(int &count) : count_(count) { ++count_; }
        ~QtEntry() { --count_; }
        QtEntry(const QtEntry &) = delete;
        QtEntry &operator=(const QtEntry &) = delete;

    private:
        int &count_;
    };

    int qtEntries_ = 0;
    // Those of a new area: its first change is news.
    EdOperations reportedOperations_{-1};
};

}  // namespace pim
