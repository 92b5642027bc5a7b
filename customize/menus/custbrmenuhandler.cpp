/*
 * Sets the sensitivity of a browser window's menu entries after a selection or level change.
 * selectionChanged reads the selected names once into a Selection, then tests each entry by count,
 * browser types, Tcl classes and last the enable script. The first rule that does not fit makes
 * the button insensitive and spares the later ones. Scripts run in between may delete objects, so
 * selected objects and entries are held weakly.
 */
#include "customize/menus/custbrmenuhandler.h"

#include "customize/menus/custmenuentry.h"
#include "gui/menus/msmenubutton.h"
#include "tclobj/objects/tclclass.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace pim {

namespace {

// What one selection change looks at: the objects found by the selected names (held weakly,
// as the scripts run meanwhile), their distinct classes, and their browser types once asked.
struct Selection {
    // The number of selected names, including those for which no Tcl object is found.
    std::size_t count = 0;
    std::vector<WeakTclObject> objects;
    std::vector<TclClass *> classes;
    std::optional<std::vector<std::string>> browserTypes;
};

// "browserType" of every object found, without reporting a missing method: false when a call
// failed.
bool askBrowserTypes(Selection &selection)
{
    std::vector<std::string> types;
    for (const WeakTclObject &weak : selection.objects) {
        // An object deleted by an earlier call is passed over, so the list can be shorter than the
        // objects.
        TclObject *object = weak.get();
        if (!object) continue;
        if (object->getClass()->callMethod(object, "browserType", 0, nullptr, 0) != TCL_OK) return false;
        types.emplace_back(Tcl_GetStringResult(ZlTclGlobs::interp));
    }
    Tcl_ResetResult(ZlTclGlobs::interp);
    selection.browserTypes = std::move(types);
    return true;
}

bool countFits(int selCount, std::size_t count)
{
    switch (selCount) {
        case CustMenuEntry::noSelection: return count == 0;
        case CustMenuEntry::exactlyOne: return count == 1;
        case CustMenuEntry::oneOrMore: return count != 0;
        default: return true;
    }
}

bool classesFit(const CustMenuEntry &entry, const Selection &selection)
{
    // Each class needs one fitting name from the entry's list; when no object was found the loop
    // is empty and the entry fits.
    for (TclClass *cls : selection.classes) {
        const bool fits = std::any_of(entry.selIsATypes().begin(), entry.selIsATypes().end(),
                                      [cls](const String &name) { return cls->isA(name.text()); });
        if (!fits) return false;
    }
    return true;
}

bool typesFit(const CustMenuEntry &entry, const Selection &selection)
{
    // The caller must have filled browserTypes. Selected types a and b against a list of a alone
    // give false, as b has no match.
    for (const std::string &type : *selection.browserTypes) {
        const bool fits = std::any_of(entry.selTypes().begin(), entry.selTypes().end(),
                                      [&type](const String &name) { return name.view() == type; });
        if (!fits) return false;
    }
    return true;
}

}  // namespace

void *CustBrMenuHandler::castTo(const std::type_info &type)
{
    return castToSelfOr<CustBrMenuHandler, CustMenuHandler>(this, type);
}

int CustBrMenuHandler::selectionChanged()
{
    std::vector<std::string> names;
    if (mainWindowList("selectedObjSet", names) != 0) return 1;
    Selection selection;
    selection.count = names.size();
    for (const std::string &name : names) {
        TclObject *object = TclObject::find(name.c_str(), 0);
        if (!object) continue;
        selection.objects.emplace_back(object);
        if (std::find(selection.classes.begin(), selection.classes.end(), object->getClass()) ==
            selection.classes.end())
            selection.classes.push_back(object->getClass());
    }
    for (const WeakTclObject &weak : entryObjects()) {
        auto *entry = rttiCast<CustMenuEntry>(weak.get());
        auto *button = rttiCast<MsMenuButton>(weak.get());
        if (!entry || !button || entry->checkOn() != CustMenuEntry::onSelectionChange) continue;
        if (!countFits(entry->selCount(), selection.count)) {
            button->setSensitive(false);
            continue;
        }
        if (!entry->selTypes().empty()) {
            // Asked at the first entry that lists types and then reused, so later entries cause no
            // further calls.
            if (!selection.browserTypes && !askBrowserTypes(selection)) return 1;
            if (!typesFit(*entry, selection)) {
                button->setSensitive(false);
                continue;
            }
        }
        if (!entry->selIsATypes().empty() && !classesFit(*entry, selection)) {
            button->setSensitive(false);
            continue;
        }
        // The script has to set the button itself; only its failure is looked at, and that leaves
        // the entries after it as they were.
        if (entry->enableScript().isEmpty())
            button->setSensitive(true);
        else if (runEnableScript(entry->enableScript()) != 0)
            return 1;
    }
    return 0;
}

int CustBrMenuHandler::levelChanged()
{
    // The tool bar is brought up to date before any enable script runs.
    CustMenuHandler::levelChanged();
    for (const WeakTclObject &weak : entryObjects()) {
        auto *entry = rttiCast<CustMenuEntry>(weak.get());
        if (!entry || entry->checkOn() != CustMenuEntry::onLevelChange) continue;
        if (!entry->enableScript().isEmpty()) {
            if (runEnableScript(entry->enableScript()) != 0) return 1;
        } else if (auto *button = rttiCast<MsMenuButton>(weak.get()))
            button->setSensitive(true);
    }
    return 0;
}

}  // namespace pim
