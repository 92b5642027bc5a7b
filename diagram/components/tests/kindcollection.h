#pragma once

// The collection of a diagram kind by its code ("cad", "ccd", "dfd", "mgd", "ucd"), behind the
// base class so that one table of cases holds the rows of several kinds, on display resources
// that tell each other apart and drawn on the recording device.

#include "diagram/components/cadcompcollection.h"
#include "diagram/components/ccdcompcollection.h"
#include "diagram/components/dfdcompcollection.h"
#include "diagram/components/mgdcompcollection.h"
#include "diagram/components/tests/codfixture.h"
#include "diagram/components/ucdcompcollection.h"

#include <memory>
#include <string>

namespace pim::testing {

struct KindCollection {
    explicit KindCollection(const std::string &code)
    {
        const DisplayResources given = styles.resources();
        if (code == "cad") collection = std::make_unique<CADCompCollection>(given);
        if (code == "ccd") collection = std::make_unique<CCDCompCollection>(given);
        if (code == "dfd") collection = std::make_unique<DFDCompCollection>(given);
        if (code == "mgd") collection = std::make_unique<MGDCompCollection>(given);
        if (code == "ucd") collection = std::make_unique<UCDCompCollection>(given);
        collection->setDevice(&device);
    }
    // The pens and brushes by their numbers from 1; null for 0.
    const Pen *pen(int number) const { return number ? &styles.pens[number - 1] : nullptr; }
    const Brush *brush(int number) const { return number ? &styles.brushes[number - 1] : nullptr; }

    CodResources styles;
    GrRecordingDevice device;
    std::unique_ptr<CompCollection> collection;
};

}  // namespace pim::testing
