#pragma once

// The root of every element of an open diagram the user can select: nodes, connected nodes,
// connectors and their segments. A concrete component is at once a record of the diagram's file
// image (fiComponent) and the owner of a drawable graphic; this base holds what all share:
// whether it is shown, its selection handles while selected, and the knowledge of its type.
// Every operation here is virtual with a default, so the editor, the print-outs and the
// collection drive every kind alike; the components of the diagram kinds override them by name.
//
// The selection lists of the collection hold exactly the selected components that are shown:
// select enters a shown component, setShown enters or takes out a selected one, deselect takes
// it out. Every concrete destructor calls deselect first.
//
// The labels of a component are the label records of its image; in an open diagram the drawn
// ones are EditorLabels, the others hidden labels, which the label loops here skip.
//
// A component of an open diagram is a member of its collection's hit index: its drawing objects
// tell it of every change of their region (GrRegionWatch), which it passes on to the index.

#include "foundation/changecount.h"
#include "foundation/rtti.h"
#include "foundation/containers/vtlist.h"
#include "graphics/geometry/fpoint.h"
#include "graphics/objects/grregionwatch.h"

#include <set>
#include <vector>

namespace pim {

class Brush;
class CompCollection;
class CompFact;
class EditorCoNode;
class EditorConnector;
class EditorLabel;
class FIComponent;
class FIGraphComponent;
class FILabel;
class GrSelection;
class HitIndex;
class HitRegion;
class String;

class EditorComponent : public virtual RTTI, public GrRegionWatch {
public:
    // Hidden and unselected.
    explicit EditorComponent(const CompFact *fact) : fact_(fact) {}
    EditorComponent(const EditorComponent &) = delete;
    EditorComponent &operator=(const EditorComponent &) = delete;
    // Deletes the handles and leaves the hit index; the concrete destructors have left the
    // selection list before.
    ~EditorComponent() override;
    void *castTo(const std::type_info &type) override;

    // Enters a shown component into its selection list; the subclasses then make the handles.
    virtual void select();
    virtual void show() { showLabels(); }
    virtual void hide() { hideLabels(); }
    virtual void draw() { drawLabels(); }
    // The drawn labels, last first.
    virtual void showLabels();
    virtual void hideLabels();
    virtual void drawLabels();
    virtual int contains(const FPoint &point) = 0;
    // Containers answer whether the point lies inside them.
    virtual int enclosesPoint(const FPoint &point) { return 0; }
    virtual int hasLabels();
    // Every place where the hit test may find the component: where it contains a point, where
    // its inside holds one, where a label it answers holds one (a segment: its labels). Here the
    // drawn labels.
    virtual void addHitRegion(HitRegion &region);
    // Tells the hit index to ask for the region again, and the components whose regions may
    // take in this one's (othersMayTakeIn); nothing outside an index.
    void regionChanged() final;
    // 1 for components laid out inside another one or drawn as part of it.
    virtual int isEmbedded() { return 0; }
    // The only label when there is exactly one, else null; the point is not looked at.
    virtual FILabel *labelAt(const FPoint &point);
    // Told that a label was attached, or that its text changed.
    virtual void addLabel(FILabel *label) {}
    virtual void labelEdited(FILabel *label) {}
    // Places the labels again after one was attached.
    virtual void updateLabelLayout() {}
    // Asks the collection for a label of every label type of the knowledge that the component
    // lacks; the types that segments carry are left to them.
    virtual void addMissingLabels();
    // The components inside this one; a container that must open something to list them
    // clears the open flag when that fails.
    virtual void containedComponents(VtList<FIComponent> &components, int &open) {}
    // Adds, transitively, the shown connectors that start or end at the component and the shown
    // connected nodes on it, each once: the sets stop the walk on cycles.
    virtual void collectAttached(std::set<EditorConnector *> &connectors, std::set<EditorCoNode *> &nodes);
    // Every connected node on the component follows it. A component that is already updating
    // (connected nodes that sit on each other, as a damaged file may have them) is left alone.
    virtual void updateAttached();
    // The drawn labels' texts into the records and back, last first.
    virtual void commitLabels();
    virtual void restoreLabels();
    // Writes the editing state into the image before a save; prepare does the opposite after a
    // load, an edit, a read or a rename.
    virtual void commit() { commitLabels(); }
    virtual void prepare();
    // The record as one of a graph image (what connectors end at); null for the rows and cells
    // of a matrix.
    virtual FIGraphComponent *fiGraphComponent();
    virtual const FIGraphComponent *fiGraphComponent() const;
    virtual FIComponent *fiComponent() = 0;
    virtual const FIComponent *fiComponent() const = 0;
    // Every own drawn label takes the shown text of the other's label of the same type.
    virtual void copyLabelTexts(EditorComponent *other);
    // Where a line toward the point meets the component.
    virtual FPoint attachPoint(const FPoint &point) { return point; }
    // Where a connector end wanted at the point is put; side 0 is the start, 1 the end.
    virtual FPoint connectionPoint(const FPoint &wanted, int side) { return wanted; }
    // Whether a component that must lie inside this one may be placed at the point (which the
    // answer may move).
    virtual int acceptsInside(FPoint &point) { return 1; }
    // After the picture's layout pass.
    virtual void relayout() {}
    // For one label: it. For two: the one that is not given; with none given the "name" label
    // is primary and the other secondary. Else null.
    virtual FILabel *primaryLabel(FILabel *given);
    virtual FILabel *secondaryLabel(FILabel *given);
    // Nothing when unchanged; a selected component joins or leaves its selection list.
    virtual void setShown(int shown);
    virtual void addToSelectionList() = 0;
    virtual void removeFromSelectionList() = 0;

    // Takes a shown component out of its selection list and deletes the handles; nothing when
    // not selected.
    void deselect();
    // The subclasses' select hands over the handles they made; owned from then on.
    void setSelection(GrSelection *selection) { selection_ = selection; }
    // The image record's type: the name the knowledge and the diagram rules know it by. A
    // concrete component, which also has the record's type(), names the one it means.
    const String &type() const;
    // The collection whose image holds the record; null outside one.
    CompCollection *collection() const;
    // The collection's selection brush, with which every kind of handles is drawn.
    const Brush *handleBrush() const;

    int shown() const { return shown_; }
    GrSelection *selection() const { return selection_; }
    const CompFact *fact() const { return fact_; }
    // The record's labels that are drawn texts, in the record's order. Found again only once a
    // label was added or removed: the hit test asks at every motion of the pointer.
    const std::vector<EditorLabel *> &texts() const;

protected:
    // The components whose regions may take in this one's are told of its change: none here.
    virtual void othersMayTakeIn() {}
    // The labels that are drawn, last first: hidden labels have no text on screen.
    std::vector<EditorLabel *> drawnLabelsLastFirst() const;
    // The first label when it is drawn, else null.
    EditorLabel *firstLabel() const;

private:
    // Exactly two labels, the first of type "name".
    bool nameComesFirst() const;

    // What texts() found, and at which of the record's label changes.
    struct FoundTexts {
        bool found = false;
        ChangeCount atLabelChange;
        std::vector<EditorLabel *> texts;
    };

    friend class HitIndex;

    int shown_ = 0;
    bool updating_ = false;  // within updateAttached
    // The hit index the component is a member of, and its place there; null outside one.
    HitIndex *hitIndex_ = nullptr;
    int hitSlot_ = -1;
    mutable FoundTexts foundTexts_;
    GrSelection *selection_ = nullptr;  // owned
    const CompFact *fact_;  // not owned
};

}  // namespace pim
