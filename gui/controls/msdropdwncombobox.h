#pragma once

// An edit field with a drop-down list. Its text is what the user typed since the last choice,
// else the chosen entry's text, so that the selection notification already reads the entry
// chosen; every edit by the user calls textModified.

#include "gui/controls/msdropdwnlist.h"

namespace pim {

class MsDropDwnComboBox : public MsDropDwnList {
public:
    MsDropDwnComboBox(MsGuiParent *parent, const String &name);

    void *castTo(const std::type_info &type) override;

    String text() const;
    // An entry beginning with the text becomes selected; with none, the field shows the text,
    // selected.
    void setText(const String &text);
};

}  // namespace pim
