#pragma once

// What a connector's line tells of a change of level of its first or last point goes to the log
// of the lifeline that last took the connector as starting, or ending, at it, with the entry it
// gave it. A connector that left that lifeline still tells it, which it no longer reads: a
// lifeline takes every level anew after its lists changed. The first lifeline to take the
// connector installs the watch on its line, which owns it; lines of other diagrams have none.

#include "diagram/components/sequence/endlevellog.h"
#include "graphics/objects/grendlevelwatch.h"
#include "graphics/objects/grzigzagline.h"

#include <memory>

namespace pim {

class ConnectorEndWatch : public GrEndLevelWatch {
public:
    // The line's watch, installed at the first call.
    static ConnectorEndWatch &of(GrZigZagLine &line)
    {
        if (auto *installed = dynamic_cast<ConnectorEndWatch *>(line.endLevelWatch())) return *installed;
        auto watch = std::make_unique<ConnectorEndWatch>();
        ConnectorEndWatch &installed = *watch;
        line.watchEndLevels(std::move(watch));
        return installed;
    }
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
