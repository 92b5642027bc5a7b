#pragma once

// The notifications the combo boxes share, and their event hooks: a choice of an entry calls
// selectionChanged (which calls textModified unless overridden), a double click doubleClicked,
// an edit by the user textModified. Whether the last notification was an edit decides what a
// combo box's text reads.

namespace pim {

class ComboNotifications {
public:
    enum Notification { SelectionChange = 1, DoubleClick = 2, EditChange = 5 };

    virtual ~ComboNotifications() = default;

    virtual void selectionChanged() { textModified(); }
    virtual void doubleClicked() {}
    virtual void textModified() {}

protected:
    void dispatch(int code)
    {
        edited_ = code == EditChange;
        switch (code) {
            case SelectionChange: selectionChanged(); break;
            case DoubleClick: doubleClicked(); break;
            case EditChange: textModified(); break;
            default: break;
        }
    }
    bool edited() const { return edited_; }
    void clearEdited() { edited_ = false; }

private:
    bool edited_ = false;
};

}  // namespace pim
