/*
 * Binds a section of a document outline to a Tcl object, so that scripts can name, indent, move
 * and delete it. A section comes about either by a script's «new», which gives the name and goes
 * through create, or from a row loaded by TclDocStructure, which uses the second constructor and a
 * generated name. A script's deletion is routed through the outline, which can put it off.
 */
#include "print/tcl/tcldoccomponent.h"

#include "print/tcl/tcldocstructure.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclmembers.h"

namespace pim {

// Null until registerClass has run; until then TclDocStructure::newRow leaves the making of rows
// to its base class.
TclClass *TclDocComponent::tclClass = nullptr;

namespace {

constexpr char sectionClass[] = "DocComponent";
constexpr char structureClass[] = "DocStructure";

using SectionWord = OwnWord<DocComponent, sectionClass>;

void moveBefore(TclDocComponent &section, DocComponent *other)
{
    section.moveBefore(other);
}

// The script's word is moveBehind, the C++ method is moveAfter.
void moveBehind(TclDocComponent &section, DocComponent *other)
{
    section.moveAfter(other);
}

const TclMethodEntry members[] = {
    {"uiName", attributeMember<TclDocComponent, &TclDocComponent::uiName, &TclDocComponent::setUiName>},
    {"indentation", attributeMember<TclDocComponent, &TclDocComponent::indentation, &TclDocComponent::setIndentation>},
    {"moveBefore", member<TclDocComponent, moveBefore, NoResult, SectionWord>},
    {"moveBehind", member<TclDocComponent, moveBehind, NoResult, SectionWord>},
    {"next", member<TclDocComponent, &TclDocComponent::next, NameResult>},
    {"previous", member<TclDocComponent, &TclDocComponent::previous, NameResult>},
    {"structure", member<TclDocComponent, &TclDocComponent::structure, NameResult>},
    {nullptr, nullptr},
};

const char *supers[] = {"Object", nullptr};

// DocComponent new <name> <DocStructure object>
TclObject *create(TclClass *cls, int argc, const char **argv)
{
    if (argc != 4) {
        wrongArgsError(argv[0], argc > 1 ? argv[1] : "");
        return nullptr;
    }
    // The structure is looked up before anything is made, so a wrong name leaves no section
    // behind.
    TclDocStructure *structure = nullptr;
    if (findOwnObject<TclDocStructure, structureClass>(argv[3], structure) != 0) return nullptr;
    return new TclDocComponent(cls, argv[2], structure);
}

}  // namespace

TclDocComponent::TclDocComponent(TclClass *cls, const char *name, DocStructure *structure)
    : DocComponent(structure), TclObject(cls, name)
{}

TclDocComponent::TclDocComponent(TclClass *cls, DocStructure *structure, const Row &row, int copy)
    : DocComponent(structure, row, copy), TclObject(cls, makeObjectName(cls->className().c_str()).c_str())
{}

TclDocComponent::~TclDocComponent()
{
    // Has to run in this body: afterwards the TclObject part goes, then the DocComponent part, and
    // a Tcl destructor may still use both.
    callDestructor();
}

void *TclDocComponent::castTo(const std::type_info &type)
{
    return castToSelfOr<TclDocComponent, DocComponent>(this, type);
}

int TclDocComponent::deleteFromScript()
{
    // The cast gives null when there is no structure or when it is not a Tcl one. No load can then
    // be guarded against, and the section is destroyed at once.
    auto *outline = dynamic_cast<TclDocStructure *>(structure());
    return outline ? outline->deleteSection(this) : destroy();
}

void TclDocComponent::registerClass()
{
    tclClass = new TclClass("DocComponent", create, supers, members, nullptr);
}

}  // namespace pim
