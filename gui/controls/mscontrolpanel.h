#pragma once

// A palette of picture buttons of which at most one is pressed in: each entry names a bitmap
// of the installation and gets one button showing it. Pressing a button selects its entry and
// calls selectionChanged. Entries can be made insensitive and carry tool tips, both by entry.
// An entry whose bitmap cannot be read gets no button; the others keep their entries. The
// button size is the first bitmap's plus 7 each way; 0 x 0 until one is read. The horizontal
// panel arranges its buttons in a number of rows, the vertical one in a number of columns.

#include "gui/kernel/msguiparent.h"
#include "gui/layout/mswidgetelement.h"

#include <QWidget>

#include <vector>

class QButtonGroup;
class QToolButton;

namespace pim {

class MsControlPanel : public MsWidgetElement<QWidget> {
public:
    ~MsControlPanel() override;

    void *castTo(const std::type_info &type) override;

    const std::vector<String> &entrySet() const { return entries_; }
    // The same list again keeps everything; another one clears the insensitive names.
    void setEntrySet(const std::vector<String> &entries);
    const std::vector<String> &insensitiveSet() const { return insensitive_; }
    void setInsensitiveSet(const std::vector<String> &names);
    const std::vector<String> &tipSet() const { return tips_; }
    void setTipSet(const std::vector<String> &tips);
    const String &selected() const { return selected_; }
    // Any name is stored; an entry's button is pressed in.
    void setSelected(const String &name);
    int buttonWidth() const { return buttonWidth_; }
    int buttonHeight() const { return buttonHeight_; }
    // The number of buttons (entries whose bitmap was read).
    int buttonCount() const;

    virtual void selectionChanged() {}
    // Places the buttons and sets the natural size.
    void layout();

    // The grid for a count of buttons and a number of rows (horizontal) or columns (vertical),
    // below 1 counting as 1.
    static void gridFor(bool byRows, int count, int lines, int &columns, int &rows);

protected:
    MsControlPanel(MsGuiParent *parent, const String &name, bool byRows);
    void setUpWindow() override;
    // The rows of a horizontal panel, the columns of a vertical one.
    int lines() const { return lines_; }
    void setLines(int lines);

private:
    int find(const String &name) const;
    void addButtons();
    void removeButtons();
    void applySensitivity(const std::vector<String> &names, bool enabled);
    void applyTips();
    void pressed(int entry);

    bool byRows_;
    int lines_ = 1;
    std::vector<String> entries_;
    std::vector<String> insensitive_;
    std::vector<String> tips_;
    String selected_;
    int buttonWidth_ = -1;
    int buttonHeight_ = -1;
    // One per entry, null for an entry without a button.
    std::vector<QToolButton *> buttons_;
    QButtonGroup *group_;
};

class MsHorControlPanel : public MsControlPanel {
public:
    MsHorControlPanel(MsGuiParent *parent, const String &name) : MsControlPanel(parent, name, true) {}
    void *castTo(const std::type_info &type) override;
    int rowCount() const { return lines(); }
    void setRowCount(int count) { setLines(count); }
};

class MsVerControlPanel : public MsControlPanel {
public:
    MsVerControlPanel(MsGuiParent *parent, const String &name) : MsControlPanel(parent, name, false) {}
    void *castTo(const std::type_info &type) override;
    int columnCount() const { return lines(); }
    void setColumnCount(int count) { setLines(count); }
};

}  // namespace pim
