#pragma once

// What a command changed in a diagram, as two records of it: the diagram before the command and
// the diagram when it ended kept. Undo restores the one, redo the other, through the same code.
//
//     ChangeRecord record(collection);   // before
//     ... the change ...
//     record.takeAfter();
//     record.restore(0);                  // as before; restore(1): as after

#include "diagram/editor/diagramplaces.h"

#include <optional>

namespace pim {

class ChangeRecord {
public:
    explicit ChangeRecord(CompCollection *collection) : collection_(collection), before_(collection) {}

    void takeAfter() { after_.emplace(collection_); }
    // after 0 the record before; 1 the one after, when taken.
    void restore(int after) const
    {
        if (!after)
            before_.restore();
        else if (after_)
            after_->restore();
    }

private:
    CompCollection *collection_;  // not owned
    DiagramPlaces before_;
    std::optional<DiagramPlaces> after_;
};

}  // namespace pim
