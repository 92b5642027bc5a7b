/*
 * Finds the next tab stop by mutual recursion on one short-lived object. search scans one parent's
 * children, candidateAnswer accepts a child or descends into it, and leave climbs out and resumes
 * beside the container just finished. backward_ is fixed for the whole search, while wrapped_
 * remembers that the top was already passed once.
 */
#include "gui/kernel/tabsearch.h"

#include "gui/kernel/msdlgelement.h"
#include "gui/kernel/msguiparent.h"

namespace pim {

MsDlgElement *TabSearch::nextTabStop(MsGuiParent *parent, MsDlgElement *from, bool backward)
{
    TabSearch search(backward);
    return search.search(parent, from);
}

MsDlgElement *TabSearch::search(MsGuiParent *parent, MsDlgElement *from)
{
    const VtList<MsDlgElement> &children = parent->children();
    int count = children.count();
    int step = backward_ ? -1 : 1;
    int index;
    if (!from)
        index = backward_ ? count - 1 : 0;
    else
        index = parent->indexOfChild(from) + step;  // from outside the list counts as position -1
    // A from that is not a child gives 0 forward, so the scan starts at the first child, and -2
    // backward, so the loop is skipped.
    for (; index >= 0 && index < count; index += step)
        if (MsDlgElement *answer = candidateAnswer(children[index])) return answer;
    return leave(parent);
}

MsDlgElement *TabSearch::candidateAnswer(MsDlgElement *candidate)
{
    if (!candidate->isShownAndEnabled()) return nullptr;
    // Backward, the page's contents come before the element holding it; leave answers with the
    // notebook once they are exhausted.
    if (backward_)
        if (MsGuiParent *page = candidate->tabPage()) return search(page, nullptr);
    if (candidate->isTabStop()) return candidate;
    if (auto *inner = rttiCast<MsGuiParent>(candidate)) return search(inner, nullptr);
    return nullptr;
}

MsDlgElement *TabSearch::leave(MsGuiParent *parent)
{
    switch (parent->tabScope()) {
        case MsGuiParent::TabScope::NoteBookPage: {
            MsDlgElement *notebook = parent->tabOwner();
            if (backward_) return notebook;
            return notebook->parent() ? search(notebook->parent(), notebook) : nullptr;
        }
        case MsGuiParent::TabScope::Container: {
            MsDlgElement *container = parent->tabOwner();
            return container->parent() ? search(container->parent(), container) : nullptr;
        }
        case MsGuiParent::TabScope::TopLevel: break;
    }
    // Reaching the top a second time ends the search; without this a tree with no tab stop would
    // recurse forever.
    if (wrapped_) return nullptr;
    wrapped_ = true;
    if (!parent->wrapsToClient()) return search(parent, nullptr);
    MsDlgElement *client = parent->tabClient();
    if (!client) return nullptr;
    if (auto *inner = rttiCast<MsGuiParent>(client)) return search(inner, nullptr);
    return client;
}

}  // namespace pim
