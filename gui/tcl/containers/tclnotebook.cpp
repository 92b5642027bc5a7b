// The Tcl classes "NoteBook" (its "currentPage" switches pages; the event "pageChanged") and
// "NoteBkPage" (made under a notebook or a notebook dialog; "label", the links "noteBkDialog"
// and "noteBook", and the events "raised" and "lowered").

#include "gui/tcl/containers/tclnotebook.h"

#include "gui/containers/msnotebkpage.h"
#include "gui/dialogs/msnotebkdialog.h"
#include "gui/dialogs/msntbkindialog.h"
#include "gui/tcl/kernel/controlclasses.h"
#include "gui/tcl/kernel/controlmembers.h"
#include "gui/tcl/kernel/tclbinding.h"
#include "tclobj/tclmessages.h"

namespace pim {

namespace {

// Turns the toolkit's virtual pageChanged call into a Tcl event; the name fired is the one listed
// in noteBookEvents.
class TclNoteBook : public TclBinding<MsNoteBook> {
public:
    using TclBinding::TclBinding;
    void pageChanged() override { fireGuiEvent(this, "pageChanged"); }
};

// Both overrides fire names listed in pageEvents, so a renamed event has to change in both places.
class TclNoteBkPage : public TclBinding<MsNoteBkPage> {
public:
    using TclBinding::TclBinding;
    void raised() override { fireGuiEvent(this, "raised"); }
    void lowered() override { fireGuiEvent(this, "lowered"); }
};

MsNoteBook *getNoteBook(const char *name)
{
    return castGuiObject<MsNoteBook>(name, "NoteBook");
}

// Returns the page as its RTTI base pointer, the form in which currentPageMember hands it to
// NameResult.
RTTI *currentPageOf(const MsNoteBook &noteBook)
{
    return noteBook.currentPage();
}

// Only a page of the notebook's own can become its current page.
int currentPageMember(TclObject *object, int argc, const char **argv)
{
    // Two words, as in ".nb currentPage", read the page; three, as in ".nb currentPage .nb.p2",
    // set it. Any other count is a usage error.
    if (argc == 2) return member<MsNoteBook, currentPageOf, NameResult>(object, argc, argv);
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    MsNoteBkPage *page = getNoteBkPage(argv[2]);
    if (!page) return TCL_ERROR;
    auto *noteBook = toolkitPart<MsNoteBook>(object);
    // The cast only proves that the name is some page, so membership is checked here, before the
    // notebook is changed. The error names the page first, then the notebook.
    if (page->listedBy() != noteBook) {
        ExceptionHandler::current()->raise(ERROR, tclmessages::noSuchPage) << argv[2] << argv[0];
        return TCL_ERROR;
    }
    noteBook->setCurrentPage(page);
    return memberStatus();
}

// A page lives in a notebook, or in a notebook dialog's notebook.
TclObject *pageCreator(TclClass *cls, int argc, const char **argv)
{
    CreatorPath path;
    if (!readCreatorPath(argc, argv, false, path)) return nullptr;
    TclObject *parent = TclObject::find(path.parentPath.c_str(), 1);
    if (!parent || !noExtraCreatorWords(argc, argv)) return nullptr;
    MsNoteBkPage *page = nullptr;
    // A notebook parent is tried first. A dialog counts only if it already has a notebook;
    // otherwise page stays null and the error below names both accepted classes.
    if (auto *noteBook = toolkitPart<MsNoteBook>(parent))
        page = new TclNoteBkPage(cls, path.path.c_str(), noteBook);
    else if (auto *dialog = toolkitPart<MsNoteBkDialog>(parent); dialog && dialog->noteBook())
        page = new TclNoteBkPage(cls, path.path.c_str(), dialog);
    if (!page) {
        wrongClassError(path.parentPath.c_str(), "NoteBook, NoteBkDialog");
        return nullptr;
    }
    // Runs after the constructor has finished, when virtual calls on the page reach the overrides
    // in TclNoteBkPage.
    page->setUpIfNoteBookIsSetUp();
    return tclObjectOf(page);
}

// The page leaves its notebook at once; its window goes later.
void destroyPage(TclObject *object)
{
    // Leaving has to come first, while the page object is still there to be taken out of its
    // notebook. An object without a page part skips this step but is still destroyed.
    if (auto *page = toolkitPart<MsNoteBkPage>(object)) page->leave();
    destroyGuiObject(object);
}

const char *noteBookSupers[] = {"DlgElement", nullptr};
const TclMethodEntry noteBookMembers[] = {
    {"currentPage", currentPageMember},
    {nullptr, nullptr},
};
const char *noteBookEvents[] = {"pageChanged", nullptr};

const char *pageSupers[] = {"GuiParent", nullptr};
// Each link entry names its getter, the cast that finds the target by name, and the link and
// unlink calls. Both links can therefore be read and changed from a script.
const TclMethodEntry pageMembers[] = {
    {"label", attributeMember<MsNoteBkPage, &MsNoteBkPage::label, &MsNoteBkPage::setLabel>},
    {"noteBkDialog", linkMember<MsNoteBkPage, MsNoteBkDialog, &MsNoteBkPage::noteBkDialog, getNoteBkDialog,
                                &MsNoteBkPage::linkNoteBkDialog, &MsNoteBkPage::unlinkNoteBkDialog>},
    {"noteBook", linkMember<MsNoteBkPage, MsNoteBook, &MsNoteBkPage::noteBook, getNoteBook, &MsNoteBkPage::linkNoteBook,
                            &MsNoteBkPage::unlinkNoteBook>},
    {nullptr, nullptr},
};
const char *pageEvents[] = {"raised", "lowered", nullptr};

}  // namespace

// Defined outside the unnamed namespace because the header shares it with other classes;
// currentPageMember above uses it through that declaration.
MsNoteBkPage *getNoteBkPage(const char *name)
{
    return castGuiObject<MsNoteBkPage>(name, "NoteBkPage");
}

void registerNoteBookClass()
{
    registerGuiClass(
        {"NoteBook", elementCreator<TclNoteBook>, noteBookSupers, noteBookMembers, noteBookEvents, destroyGuiObject});
}

void registerNoteBkPageClass()
{
    // Pages need their own creator and destroyer: pageCreator accepts two kinds of parent, and
    // destroyPage detaches the page before it is destroyed.
    registerGuiClass({"NoteBkPage", pageCreator, pageSupers, pageMembers, pageEvents, destroyPage});
}

}  // namespace pim
