#pragma once

// What a connector's line tells of a change of level of its first or last point goes to the log
// of the lifeline that last took the connector as starting, or ending, at it, with the entry it
// gave it. A connector that left that lifeline still tells it, which it no longer reads: a
// lifeline takes every level anew after its lists changed.

#include "diagram/components/sequence/endlevellog.h"
#include "graphics/objects/grendlevelwatch.h"

#include <memory>

namespace pim {

class ConnectorEndWatch : public GrEndLevelWatch {
public:
    void endLevelChanged(bool first) override
    {
        const Watched &watched = first ? start_ : end_;
        if (watched.log) watched.log->note(watched.entry);
    }
    void watchStart(const std::shared_ptr<EndLevelLog> &log, unsigned entry) { start_ = {log, entry}; }
    void watchEnd(const std::shared_ptr<EndLevelLog> &log, unsigned entry) { end_ = {log, entry}; }

private:
    struct Watched {
        std::shared_ptr<EndLevelLog> log;
        unsigned entry = 0;
    };
    Watched start_;
    Watched end_;
};

}  // namespace pim
