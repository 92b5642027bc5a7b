#pragma once

// An edit field over an always visible list of texts. Choosing an entry puts its text in the
// field and calls selectionChanged, which calls textModified unless overridden; a double click
// on an entry calls doubleClicked; every edit by the user calls textModified. What the program
// sets calls none of them.

#include "gui/controls/combonotifications.h"
#include "gui/kernel/msguiparent.h"
#include "gui/layout/mswidgetelement.h"

#include <QWidget>

#include <vector>

class QLineEdit;
class QListWidget;

namespace pim {

struct TextMetrics;

class MsComboBox : public MsWidgetElement<QWidget>, public ComboNotifications {
public:
    // The most characters the field takes.
    static constexpr int textLimit = 256;

    MsComboBox(MsGuiParent *parent, const String &name);
    ~MsComboBox() override;

    void *castTo(const std::type_info &type) override;

    std::vector<String> entrySet() const;
    // The new entries, none selected; the field is emptied.
    void setEntrySet(const std::vector<String> &entries);
    // The selected entry's text; empty when none is.
    String selected() const;
    // What the user typed since the last choice, else the chosen entry's text.
    String text() const;
    // An entry beginning with the text becomes selected; with none, the field shows the text,
    // selected.
    void setText(const String &text);
    void setTopIndex(int index);
    void setTop(const String &text);
    int rowCount() const { return listRows_; }
    void setRowCount(int rows);
    void setFont(const FontSpec &font) override;

    QLineEdit *editField() const { return field_; }
    QListWidget *list() const { return list_; }

    void notify(int code) override { dispatch(code); }
    virtual void computeNaturalSize();

    static void naturalSizeFor(int rows, int widestEntry, const TextMetrics &metrics, int scrollBar, int &width,
                               int &height);

protected:
    void setUpWindow() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QStringList entryTexts() const;
    int findPrefix(const String &text) const;
    void select(int index);
    void userSelected();
    void placeParts();
    void applyTop();

    QLineEdit *field_;
    QListWidget *list_;
    int listRows_ = 8;
    int topIndex_ = -1;
    String topText_;
    int programChanges_ = 0;
};

}  // namespace pim
