#include "print/tcl/tcldocstructure.h"

#include "foundation/exceptionhandler.h"
#include "orb/scripting/tclobjectmembers.h"
#include "print/tcl/tcldoccomponent.h"
#include "repository/content/matrix.h"
#include "tclobj/tclclass.h"
#include "tclobj/tclerror.h"
#include "tclobj/tclmembers.h"

namespace pim {

TclClass *TclDocStructure::tclClass = nullptr;

namespace {

using C = TclDocStructure;

constexpr char matrixClass[] = "Matrix";

// Ends a running edit, unbinds the matrix and deletes the sections; a remote quit that fails
// is not the script's concern.
int quitMember(TclObject *object, int argc, const char **argv)
{
    C *outline = receiverOf<C>(object);
    if (!outline) return TCL_ERROR;
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    MessageMark mark;
    outline->clear();
    mark.drop();
    return TCL_OK;
}

const TclMethodEntry members[] = {
    {"diagram", member<C, &C::diagram, ObjectResult<matrixClass>>},
    {"load", member<C, &C::load, NoResult, ObjectWord<Matrix>>},
    {"edit", member<C, &C::edit, NoResult, ObjectWord<Matrix>>},
    {"save", member<C, &C::save, NoResult>},
    {"quit", quitMember},
    {"findComponent", member<C, &C::findComponent, NameResult, TextWord>},
    {"firstComponent", member<C, &C::firstComponent, NameResult>},
    {"lastComponent", member<C, &C::lastComponent, NameResult>},
    {nullptr, nullptr},
};

const char *supers[] = {"Object", nullptr};

// DocStructure new <name>
TclObject *create(TclClass *cls, int argc, const char **argv)
{
    if (argc != 3) {
        wrongArgsError(argv[0], argc > 1 ? argv[1] : "");
        return nullptr;
    }
    return new TclDocStructure(cls, argv[2]);
}

}  // namespace

TclDocStructure::TclDocStructure(TclClass *cls, const char *name) : TclObject(cls, name) {}

TclDocStructure::~TclDocStructure()
{
    callDestructor();
    clear();
}

void *TclDocStructure::castTo(const std::type_info &type)
{
    return castToSelfOr<TclDocStructure, TclObject>(this, type);
}

FIRow *TclDocStructure::newRow(const Row &row, int copy)
{
    if (!TclDocComponent::tclClass) return DocStructure::newRow(row, copy);
    auto *section = new TclDocComponent(TclDocComponent::tclClass, this, row, copy);  // owned by the rows
    section->selfPromote();  // a promoter's failure is the script's, not the load's
    return section;
}

void TclDocStructure::registerClass()
{
    tclClass = new TclClass("DocStructure", create, supers, members, nullptr);
}

}  // namespace pim
