#pragma once

// One column of a list browser's detail mode. Its width is kept in average characters (the
// view's character width turns it into pixels), so it survives mode switches. The column shows
// one text of every row: its subItem, fixed when the column is first inserted (0 the label,
// n the n-th detail) and kept when columns move.

#include "foundation/rtti.h"
#include "foundation/text/string.h"

namespace pim {

class MsBrowsView;

class MsBrowsHeader : public virtual RTTI {
public:
    // Appended to the view's headers; its column is inserted last when the view has a window.
    explicit MsBrowsHeader(MsBrowsView *view);
    MsBrowsHeader(const MsBrowsHeader &) = delete;
    MsBrowsHeader &operator=(const MsBrowsHeader &) = delete;
    ~MsBrowsHeader() override;

    void *castTo(const std::type_info &type) override;

    // Event hook: the user clicked the column's title.
    virtual void activated() {}

    const String &label() const { return label_; }
    void setLabel(const String &label);
    // In characters; in the detail mode read from the column.
    int width() const;
    void setWidth(int characters);
    int index() const;
    // Moves the column (once it is inserted) to the position.
    void setIndex(int position);
    MsBrowsView *view() const { return view_; }
    int subItem() const { return subItem_; }
    bool isInserted() const { return inserted_; }

private:
    friend class MsBrowsView;

    mutable int widthChars_ = 0;
    String label_;
    bool inserted_ = false;
    int subItem_ = 0;
    MsBrowsView *view_;
};

}  // namespace pim
