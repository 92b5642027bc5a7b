#pragma once

// One row of a list browser: its label (column 0), its detail texts (columns 1, 2, ...), the
// names of its small and large icons, and its marks. The row is the model: while the view has
// a window and the row is not filtered out it is shown, and the view reads it from here.

#include "foundation/containers/indexedlist.h"
#include "foundation/rtti.h"
#include "foundation/text/string.h"
#include "gui/transfer/mstfrsource.h"

#include <vector>

namespace pim {

class BrowsViewModel;
class MsBrowsView;

class MsBrowsObject : public MsTfrSource, public virtual RTTI {
    // Written by the view's lists: the place among all its rows, and among the shown ones.
    long objectSlot_ = 0;
    long rowSlot_ = 0;

public:
    using Objects = IndexedList<MsBrowsObject, &MsBrowsObject::objectSlot_>;
    using Rows = IndexedList<MsBrowsObject, &MsBrowsObject::rowSlot_>;

    // Appended to the view's rows (shown last when the view has a window).
    explicit MsBrowsObject(MsBrowsView *view);
    MsBrowsObject(const MsBrowsObject &) = delete;
    MsBrowsObject &operator=(const MsBrowsObject &) = delete;
    ~MsBrowsObject() override;

    void *castTo(const std::type_info &type) override;

    MsTfrSource *transferSource() override { return this; }

    // Event hooks: the row was activated (Return, double click); it gained or lost the
    // selection.
    virtual void activated() {}
    virtual void selected() {}

    const String &label() const { return label_; }
    void setLabel(const String &label);
    const std::vector<String> &details() const { return details_; }
    void setDetails(const std::vector<String> &details);
    const String &smallIcon() const { return smallIcon_; }
    void setSmallIcon(const String &name);
    const String &largeIcon() const { return largeIcon_; }
    void setLargeIcon(const String &name);
    bool selectState() const;
    void setSelectState(bool selected);
    bool cutState() const { return cutMark_; }
    void setCutState(bool cut);
    bool filteredOutState() const { return filteredOut_; }
    void setFilteredOutState(bool filteredOut);
    void makeVisible();
    MsBrowsView *view() const { return view_; }
    bool isShown() const { return shown_; }

    // The text a column shows: the label for 0, detail n for n (empty past the last).
    const String &columnText(int subItem) const;

private:
    friend class MsBrowsView;
    friend class BrowsViewModel;

    // Tells the views of a change, when one of them may hold something of the row.
    void changed();

    String smallIcon_;
    String largeIcon_;
    std::vector<String> details_;
    bool shown_ = false;
    // The model gave a view something of the row since it was shown. Until then no view holds
    // a size or a text of it that a change could make stale, and a script filling a new row
    // need not tell them of every setter.
    mutable bool readByViews_ = false;
    String label_;
    bool filteredOut_ = false;
    bool selectMark_ = false;
    bool cutMark_ = false;
    MsBrowsView *view_;
};

}  // namespace pim
