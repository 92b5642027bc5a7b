#pragma once

// The toolkit's own tab order: the depth-first order of the element tree, each parent's
// children in list order. Containers are searched inside; a hidden or disabled element is
// skipped with everything in it. One search goes at most once around the whole tree.

namespace pim {

class MsDlgElement;
class MsGuiParent;

class TabSearch {
public:
    // The element after (or before, backward) from among parent's children, or the first (last)
    // when from is null; null when the tree holds no tab stop.
    static MsDlgElement *nextTabStop(MsGuiParent *parent, MsDlgElement *from, bool backward);

private:
    explicit TabSearch(bool backward) : backward_(backward) {}
    MsDlgElement *search(MsGuiParent *parent, MsDlgElement *from);
    MsDlgElement *candidateAnswer(MsDlgElement *candidate);
    MsDlgElement *leave(MsGuiParent *parent);

    bool backward_;
    bool wrapped_ = false;
};

}  // namespace pim
