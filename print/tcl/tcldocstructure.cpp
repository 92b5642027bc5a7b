/*
 * Gives scripts a document outline whose sections are Tcl objects, and keeps those scripts from
 * destroying records that a load still uses. load and edit enter through loadingMember;
 * loadContents raises loading_ while newRow builds sections and runs their promoters. Deletions
 * asked for meanwhile are only noted, in sectionsToDelete_ and deleteWhenFree_, and
 * finishDeletions carries them out afterwards. sectionsDying_ likewise holds back the outline's
 * own deletion while a section is being destroyed.
 */
#include "print/tcl/tcldocstructure.h"

#include "foundation/messages/exceptionhandler.h"
#include "orb/scripting/tclobjectmembers.h"
#include "print/printmessages.h"
#include "print/tcl/tcldoccomponent.h"
#include "repository/content/matrix.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclmembers.h"

namespace pim {

TclClass *TclDocStructure::tclClass = nullptr;

namespace {

constexpr char matrixClass[] = "Matrix";

// Ends a running edit, unbinds the matrix and deletes the sections; a remote quit that fails
// is not the script's concern.
int quitMember(TclObject *object, int argc, const char **argv)
{
    TclDocStructure *outline = receiverOf<TclDocStructure>(object);
    if (!outline) return TCL_ERROR;
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    // A promoter's «quit» would otherwise clear the sections that the load around it is still
    // building.
    if (outline->refuseWhileLoading(argv[1]) != 0) return TCL_ERROR;
    MessageMark mark;
    outline->clear();
    mark.drop();
    return TCL_OK;
}

// load and edit: the deletions the sections' promoters asked for follow the load.
template <auto operation> int loadingMember(TclObject *object, int argc, const char **argv)
{
    TclDocStructure *outline = receiverOf<TclDocStructure>(object);
    if (!outline) return TCL_ERROR;
    // A load nested in a promoter would reach finishDeletions below and destroy sections that the
    // outer load still holds.
    if (outline->refuseWhileLoading(argv[1]) != 0) return TCL_ERROR;
    const int code = member<TclDocStructure, operation, NoResult, ObjectWord<Matrix>>(object, argc, argv);
    // Runs after a failed load too, since promoters may have asked for deletions before the
    // failure. It may destroy the outline itself, so nothing after this line may use outline or
    // object.
    const int deletions = outline->finishDeletions();
    return code != TCL_OK ? code : deletions;
}

const TclMethodEntry members[] = {
    {"diagram", member<TclDocStructure, &TclDocStructure::diagram, ObjectResult<matrixClass>>},
    {"load", loadingMember<&TclDocStructure::load>},
    {"edit", loadingMember<&TclDocStructure::edit>},
    {"save", member<TclDocStructure, &TclDocStructure::save, NoResult>},
    {"quit", quitMember},
    {"findComponent", member<TclDocStructure, &TclDocStructure::findComponent, NameResult, TextWord>},
    {"firstComponent", member<TclDocStructure, &TclDocStructure::firstComponent, NameResult>},
    {"lastComponent", member<TclDocStructure, &TclDocStructure::lastComponent, NameResult>},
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
    // Not left to the base destructor: a dying section's Tcl destructor can still call the
    // outline, which needs this class's counters and list.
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
    // Comes after construction, as the promoter's script may use the section at once. If that
    // script deletes it during a load, deleteSection only notes the request, so the pointer
    // returned below stays valid.
    section->selfPromote();  // a promoter's failure is the script's, not the load's
    return section;
}

int TclDocStructure::loadContents(const Matrix &matrix, int copy)
{
    ++loading_;
    const int result = DocStructure::loadContents(matrix, copy);
    --loading_;
    return result;
}

int TclDocStructure::refuseWhileLoading(const char *member)
{
    if (!loading_) return 0;
    ExceptionHandler::current()->raise(ERROR, printmessages::outlineLoading) << getName() << member;
    return -1;
}

int TclDocStructure::deleteFromScript()
{
    // Both counters must be zero for the outline to go now. Otherwise the script gets TCL_OK while
    // the object still exists.
    if (!loading_ && !sectionsDying_) return destroy();
    deleteWhenFree_ = true;
    return TCL_OK;
}

int TclDocStructure::deleteSection(TclObject *section)
{
    if (loading_) {
        // The watch tells finishDeletions whether the section still exists by then. A section
        // deleted twice during a load is listed twice; destroying it for the first entry ends the
        // second entry's watch.
        sectionsToDelete_.emplace_back(section, ObjectWatch(section));
        return TCL_OK;
    }
    // The section's Tcl destructor may delete the structure, whose clear would free the section
    // under its own destructor: the structure goes once the section has.
    ++sectionsDying_;
    const int code = section->destroy();
    --sectionsDying_;
    return deleteIfAsked(code);
}

int TclDocStructure::deleteIfAsked(int code)
{
    // Only the outermost deletion may destroy the outline. When section A's destructor deletes
    // section B, the counter goes 1, 2, 1: B's call returns here at 1, and A's goes on once it is
    // 0.
    if (sectionsDying_ > 0 || !deleteWhenFree_) return code;
    // The object is gone after this call, so only locals are used below.
    const int deleted = destroy();
    return code != TCL_OK ? code : deleted;
}

int TclDocStructure::finishDeletions()
{
    int code = TCL_OK;
    // The loop walks a local list, which stays as it is even if a destructor's script starts a
    // load that notes new entries in the member.
    const auto sections = std::move(sectionsToDelete_);
    sectionsToDelete_.clear();
    // Held over the whole loop, so that a destructor deleting the outline cannot free the sections
    // still to be visited.
    ++sectionsDying_;
    // One failing section does not stop the others; the failure is kept as TCL_ERROR.
    for (const auto &[section, watch] : sections)
        if (watch.alive() && section->destroy() != TCL_OK) code = TCL_ERROR;
    --sectionsDying_;
    return deleteIfAsked(code);
}

void TclDocStructure::registerClass()
{
    tclClass = new TclClass("DocStructure", create, supers, members, nullptr);
}

}  // namespace pim
