#pragma once

// A drop-down list of texts without an edit field, and the machinery the drop-down combo box
// shares with it: the entries, the top entry of the dropped list, the natural size, the
// notifications and the keyboard. The user's choice of an entry calls selectionChanged, which
// calls textModified unless overridden; what the program selects calls neither. The dropped
// list shows rowCount rows.

#include "gui/controls/combonotifications.h"
#include "gui/kernel/msguiparent.h"
#include "gui/layout/mswidgetelement.h"

#include <QComboBox>

#include <vector>

namespace pim {

struct TextMetrics;

class MsDropDwnList : public MsWidgetElement<QComboBox>, public ComboNotifications {
public:
    MsDropDwnList(MsGuiParent *parent, const String &name);
    ~MsDropDwnList() override;

    void *castTo(const std::type_info &type) override;

    std::vector<String> entrySet() const;
    // The new entries, none selected.
    void setEntrySet(const std::vector<String> &entries);
    int entryCount() const { return count(); }
    // The selected entry's text; empty when none is.
    String selected() const;
    // Selects the first entry beginning with the text (any case); none leaves the selection.
    void selectString(const String &text);
    // The entry (or the first one beginning with the text) the dropped list starts with.
    void setTopIndex(int index);
    void setTop(const String &text);
    int rowCount() const { return listRows_; }
    void setRowCount(int rows);
    void setFont(const FontSpec &font) override;

    void notify(int code) override { dispatch(code); }
    virtual void computeNaturalSize();

    static void naturalSizeFor(int widestEntry, const TextMetrics &metrics, int scrollBar, int &width, int &height);

    void showPopup() override;

protected:
    void setUpWindow() override;
    QStringList entryTexts() const;
    int findPrefix(const String &text) const;

private:
    int listRows_ = 8;
    int topIndex_ = -1;
    String topText_;
};

}  // namespace pim
