#pragma once

// A hidden connected node of an EdNonosNode: one entry of its holder's list, never drawn,
// shown, selected through the picture or committed on its own. Its labels are hidden labels
// that carry the entry's name and references; its stored position is (index, index), its index
// in the holder's list.
//
// A new node attaches itself to its owner; a stored one to the owner its record names, when that
// is in the image: without it the node stays unattached and is saved as it was.

#include "diagram/components/framework/editorconode.h"

namespace pim {

class EdNonosNode;

class ReuseNono : public EditorCoNode {
public:
    ReuseNono(FIFileInfo *image, const CompFact *fact, GrNode *drawing, EditorComponent *owner);
    ReuseNono(FIFileInfo *image, const ConnectedNode &node, int copy, const CompFact *fact, GrNode *drawing);
    // Leaves the holder's list.
    ~ReuseNono() override;
    void *castTo(const std::type_info &type) override;

    void show() override {}
    void hide() override {}
    void prepare() override {}
    void commit() override {}
    void placeLabels() override {}
    void followOwner() override {}
    void takePlacement() override {}
    int isEmbedded() override { return 1; }

    int stale() const { return stale_; }
    void setStale(int stale) { stale_ = stale; }
    EdNonosNode *holder() const { return holder_; }
    // For the holder's attach and detach.
    void setHolder(EdNonosNode *holder) { holder_ = holder; }

private:
    int stale_ = 0;
    EdNonosNode *holder_ = nullptr;
};

}  // namespace pim
