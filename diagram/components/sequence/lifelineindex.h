#pragma once

// What a lifeline looks up at every message end it clips or moves: the nodes on it (activation
// boxes, its termination) with the boxes outside which they are not hit, and the connectors
// ending and starting at it, as the editor's. It is taken again from the lifeline's record when
// the record's lists changed (FIGraphComponent::listChanges), and a node's hit box again when
// its drawing's box changed, so that nothing has to tell it of a move. The boxes are compared
// only when the nodes' picture counted a change of some node's geometry since they were last
// compared (GrPicture::nodeGeometryChanges): between two moves of nodes, every message end
// asks. Whether a node and a connector are shown is read at every use.
//
// The levels of the drawn ends and starts are kept in order, for a box move to find those level
// with it: the connectors' lines tell of every change of level of their first and last points
// (GrZigZagLine::watchEndLevels, through the ConnectorEndWatch the index installs on them) to a log that the
// index shares with them, and the index takes again what the log names.
//
// It relies on a node never being hit outside its drawing's hit box (EGraphNode::contains), and
// on the drawings staying in the picture they were in when the lists were taken.

#include "diagram/components/sequence/endlevellog.h"
#include "diagram/components/sequence/levelorder.h"
#include "diagram/image/graph/figraphcomponent.h"
#include "graphics/geometry/frectangle.h"

#include <memory>
#include <optional>
#include <vector>

namespace pim {

class EditorCoNode;
class EditorConnector;
class FIConnector;
class GrLabeledLine;
class GrNode;
class GrPicture;
template <class T> class VtList;

class LifelineIndex {
public:
    LifelineIndex() = default;
    // The log is the index's own: a copy would take the other's changes away.
    LifelineIndex(const LifelineIndex &) = delete;
    LifelineIndex &operator=(const LifelineIndex &) = delete;

    // The levels above low and below high, where a point is outside the box whatever its x.
    struct Levels {
        float low;
        float high;
        bool excludes(float y) const { return y < low || y > high; }
    };
    static Levels levelsOutside(const FRectangle &box);

    // The levels strictly between above and below.
    struct Stretch {
        float above;
        float below;
        bool holds(float y) const { return y > above && y < below; }
    };

    // The last shown node on the record, in list order, that contains the point; null if none.
    // With `free`, also whether every node on the record, shown or not, excludes the point's
    // level, so that none is found there whatever the x: a clip asks both, in one walk.
    EditorCoNode *nodeAt(const FIGraphComponent &record, const FPoint &point, bool *free = nullptr);
    // Every stretch of such levels, lowest first: between the nodes' levels, above the highest
    // and below the lowest (the whole line without a node), each as wide as it is.
    void freeStretches(const FIGraphComponent &record, std::vector<Stretch> &stretches);
    // Whether the picture counts every change of the nodes' boxes (GrPicture::nodeGeometryChanges)
    // as the lists were last taken: none are on the record, or all lie in that picture.
    bool countedIn(const GrPicture *picture) const { return nodes_.empty() || picture_ == picture; }
    // The record's connectors that are the editor's, in list order.
    const std::vector<EditorConnector *> &ending(const FIGraphComponent &record);
    const std::vector<EditorConnector *> &starting(const FIGraphComponent &record);
    // By the same index: the line point that draws each ending connector's end (which stays the
    // connector's for its life), and each starting connector's line. A box move reads the drawn
    // end of every connector at the lifeline, and most lie far from the box.
    const std::vector<const FPoint *> &endVertices(const FIGraphComponent &record);
    const std::vector<const GrLabeledLine *> &startLines(const FIGraphComponent &record);
    // The positions of the ending connectors whose drawn end lies at a level within the levels
    // (the bounds included; a level that is no number too), in list order; the same of the
    // starting connectors' drawn starts. The levels are kept in order and taken again only for
    // the ends their lines tell of (GrZigZagLine::watchEndLevels), and all after the lists
    // changed: a box move sets again only the ends level with it, of about a hundred.
    const std::vector<unsigned> &endingWithin(const FIGraphComponent &record, const Levels &levels);
    const std::vector<unsigned> &startingWithin(const FIGraphComponent &record, const Levels &levels);
    // The count of those answers and of the lists taken, right after an answer its number.
    unsigned answers() const { return answers_; }
    // Whether, since the answer of that number, there was another or the lists were taken again,
    // or a line told of another end of the same kind (ending or starting) than the one at the
    // position: then the answer may miss an end that came level with the bounds.
    bool movedBesideEnd(unsigned position, unsigned answer) { return movedBeside(endTag(position), answer); }
    bool movedBesideStart(unsigned position, unsigned answer) { return movedBeside(startTag(position), answer); }

private:
    struct Node {
        EditorCoNode *node;
        const GrNode *drawing;
        FRectangle box;  // of the drawing when the hit box was taken
        FRectangle hit;
        Levels outside;  // of the hit box
    };

    // The node with its drawing's present box and hit box.
    static Node entry(EditorCoNode *node);
    // Inline: every message end clipped at the lifeline asks, and the lists almost never changed.
    void update(const FIGraphComponent &record)
    {
        if (listChanges_ != record.listChanges()) rebuild(record);
    }
    void rebuild(const FIGraphComponent &record);
    // refreshBoxes unless the picture counted no change of a node since.
    void refreshBoxesIfMoved();
    // The entries whose drawing's box changed taken again.
    void refreshBoxes();
    // The log tells an end by its position, ending ones even, starting ones odd.
    static unsigned endTag(unsigned position) { return 2 * position; }
    static unsigned startTag(unsigned position) { return 2 * position + 1; }
    // Every level, with the lines told to tell this index, after the lists were taken; else
    // those the log holds.
    void catchUpLevels();
    void takeLevels();
    float endLevel(unsigned position) const;
    float startLevel(unsigned position) const;
    const std::vector<unsigned> &within(const LevelOrder &order, const Levels &levels);
    bool movedBeside(unsigned tag, unsigned answer);

    std::optional<ChangeCount> listChanges_;
    const GrPicture *picture_ = nullptr;  // of every node's drawing; null when they differ or none
    std::optional<ChangeCount> geometryChanges_;  // the picture's count at the last look
    std::vector<Node> nodes_;
    std::vector<Levels> sortedLevels_;  // freeStretches sorts in it
    std::vector<EditorConnector *> ending_;
    std::vector<EditorConnector *> starting_;
    std::vector<const FPoint *> endVertices_;
    std::vector<const GrLabeledLine *> startLines_;
    // Taken at the first answer after the lists were, when every connector has its line.
    bool levelsTaken_ = false;
    LevelOrder endLevels_;
    LevelOrder startLevels_;
    std::shared_ptr<EndLevelLog> log_ = std::make_shared<EndLevelLog>();
    std::size_t logSeen_ = 0;  // the log's entries that movedBeside has looked at
    unsigned answers_ = 0;
    std::vector<unsigned> within_;
};

}  // namespace pim
