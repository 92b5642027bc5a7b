#pragma once

// One page of a notebook: a window in the notebook's page area that is also the parent of its
// content (normally one container, which fills the page). Its label is its tab's text; raised
// and lowered run when it is shown and hidden. A page of a notebook dialog also knows the
// dialog. The notebook and dialog links can be pointed elsewhere by the scripts; the notebook
// that lists the page never changes.

#include "foundation/text/string.h"
#include "gui/kernel/msguiparent.h"

#include <QPointer>
#include <QWidget>

namespace pim {

class MsNoteBkDialog;
class MsNoteBook;

class MsNoteBkPage : public QWidget, public MsGuiParent {
public:
    // The page joins the notebook's pages; dialog is the notebook dialog it belongs to, or null.
    MsNoteBkPage(MsNoteBook *noteBook, MsNoteBkDialog *dialog = nullptr);
    // A page of the dialog's notebook.
    explicit MsNoteBkPage(MsNoteBkDialog *dialog);
    ~MsNoteBkPage() override;

    void *castTo(const std::type_info &type) override;

    using MsGuiParent::children;
    QWidget *window() const { return MsGuiParent::window(); }

    const String &label() const { return label_; }
    void setLabel(const String &label);
    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int index) { tabIndex_ = index; }
    MsNoteBook *noteBook() const { return noteBook_; }
    MsNoteBkDialog *noteBkDialog() const;
    // The notebook whose pages list this page; null once it is gone.
    MsNoteBook *listedBy() const { return listedBy_; }
    void clearListedBy() { listedBy_ = nullptr; }

    // Shows the page, then raised; hides it, then lowered.
    void raisePage();
    void lowerPage();
    virtual void raised() {}
    virtual void lowered() {}

    // The pairs of links between the page and a notebook's or dialog's current page.
    void linkNoteBook(MsNoteBook *noteBook);
    void unlinkNoteBook();
    void linkNoteBkDialog(MsNoteBkDialog *dialog);
    void unlinkNoteBkDialog();
    // The dialog's end, for the dialog's own link operations.
    void setNoteBkDialog(MsNoteBkDialog *dialog);

    // The first child's natural size and margins; 0 x 0 without children.
    void naturalSize(int &width, int &height) const;

    // Leaves its notebook and drops its links at once, ahead of a deferred destruction.
    void leave();

    void setValue(int value) override;
    bool isSetUp() const override { return setUp_; }
    void setUp();
    // The end of construction: set up at once when the notebook is.
    void setUpIfNoteBookIsSetUp();
    void layoutChildren() override;
    TabScope tabScope() const override { return TabScope::NoteBookPage; }
    MsDlgElement *tabOwner() override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<MsNoteBook> listedBy_;
    QPointer<MsNoteBook> noteBook_;
    QPointer<MsNoteBkDialog> noteBkDialog_;
    String label_;
    int tabIndex_;
    bool setUp_ = false;
};

}  // namespace pim
