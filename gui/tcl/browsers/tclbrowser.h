#pragma once

// The Tcl classes of the browsers: "BrowsTree", "BrowsNode", "TreePopUpMenu", "BrowsView",
// "BrowsObject", "BrowsHeader" and "ViewPopUpMenu", and their cast functions.

namespace pim {

class MsBrowsHeader;
class MsBrowsNode;
class MsBrowsObject;
class MsBrowsTree;
class MsBrowsView;

MsBrowsTree *getBrowsTree(const char *name);
MsBrowsNode *getBrowsNode(const char *name);
MsBrowsView *getBrowsView(const char *name);
MsBrowsObject *getBrowsObject(const char *name);
MsBrowsHeader *getBrowsHeader(const char *name);

void registerBrowsTreeClass();
void registerBrowsNodeClass();
void registerTreePopUpMenuClass();
void registerBrowsViewClass();
void registerBrowsObjectClass();
void registerBrowsHeaderClass();
void registerViewPopUpMenuClass();

}  // namespace pim
