// The tab walk through a notebook: the notebook is one stop; forward from it the keys enter its
// current page, leaving the page's end goes on after the notebook, leaving its start goes back
// to the notebook, and a backward walk arriving at the notebook enters the page at its end.

#include "gui/containers/msnotebkpage.h"
#include "gui/containers/msnotebook.h"
#include "gui/kernel/tabsearch.h"
#include "gui/tests/fixtureelements.h"

#include <gtest/gtest.h>

#include <string>

namespace pim {
namespace {

// A dialog holding: a, a notebook with pages one {x1, x2} and two {}, z.
struct NoteBookDialog {
    FixtureParent top;
    FixtureElement a{&top, "a"};
    MsNoteBook noteBook{&top, "book"};
    FixtureElement z{&top, "z"};
    MsNoteBkPage one{&noteBook};
    MsNoteBkPage two{&noteBook};
    FixtureElement x1{&one, "x1"}, x2{&one, "x2"};

    NoteBookDialog() { noteBook.show(); }
};

TEST(NoteBookTabWalk, PagesAreEnteredAndLeftAroundTheNotebook)
{
    NoteBookDialog dialog;
    dialog.noteBook.linkCurrentPage(&dialog.one);
    struct Case {
        MsGuiParent *parent;
        MsDlgElement *from;
        bool backward;
        const char *expected;
    } cases[] = {
        {&dialog.top, &dialog.a, false, "book"}, {&dialog.one, &dialog.x1, false, "x2"},
        {&dialog.one, &dialog.x2, false, "z"},   {&dialog.one, &dialog.x1, true, "book"},
        {&dialog.top, &dialog.z, true, "x2"},    {&dialog.top, &dialog.noteBook, true, "a"},
    };
    for (const Case &test : cases)
        EXPECT_EQ(nextTabStopName(test.parent, test.from, test.backward), test.expected)
            << (test.from ? test.from->name().text() : "start") << (test.backward ? " backward" : " forward");
    EXPECT_EQ(dialog.noteBook.tabPage(), &dialog.one);
}

TEST(NoteBookTabWalk, WithoutAPageToEnterTheNotebookIsTheStop)
{
    NoteBookDialog dialog;
    EXPECT_EQ(nextTabStopName(&dialog.top, &dialog.z, true), "book");
    dialog.noteBook.linkCurrentPage(&dialog.two);
    EXPECT_EQ(dialog.noteBook.tabPage(), nullptr);
    EXPECT_EQ(nextTabStopName(&dialog.top, &dialog.z, true), "book");
}

}  // namespace
}  // namespace pim
