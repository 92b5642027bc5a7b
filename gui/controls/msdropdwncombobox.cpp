/*
 * Adds an edit line to the drop-down list: typing is reported through notify, and the text is read
 * from the edit line or from the chosen entry, whichever is current.
 */
#include "gui/controls/msdropdwncombobox.h"

#include "gui/kernel/qtstring.h"

#include <QLineEdit>

namespace pim {

MsDropDwnComboBox::MsDropDwnComboBox(MsGuiParent *parent, const String &name) : MsDropDwnList(parent, name)
{
    setEditable(true);
    // The field keeps what the user typed: no entry is added, none completed.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { notify(EditChange); });
}

void *MsDropDwnComboBox::castTo(const std::type_info &type)
{
    return castToSelfOr<MsDropDwnComboBox, MsDropDwnList>(this, type);
}

String MsDropDwnComboBox::text() const
{
    if (edited() || currentIndex() < 0) return fromQString(currentText());
    return fromQString(itemText(currentIndex()));
}

void MsDropDwnComboBox::setText(const String &text)
{
    int index = findPrefix(text);
    if (index >= 0) {
        setCurrentIndex(index);
        return;
    }
    // The index goes first because changing it rewrites the edit line, which would wipe out the
    // text set next.
    setCurrentIndex(-1);
    setEditText(toQString(text));
    lineEdit()->selectAll();
}

}  // namespace pim
