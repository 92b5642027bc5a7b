/*
 * Checks that a destination set keeps script formats as their own type through a transfer, so the
 * method name can be read back from the format it hands over.
 */
#include "gui/tcl/transfer/tcltfrformat.h"

#include "gui/transfer/mstfrdestination.h"
#include "gui/transfer/mstfrsource.h"

#include <QMimeData>

#include <gtest/gtest.h>

namespace pim {
namespace {

class Destination : public MsTfrDestination {
public:
    void dataArrived(MsTfrFormat &format, const String &, int, int, int) override
    {
        // The cast holds because the test adds nothing but TclTfrFormat objects to this
        // destination.
        method = static_cast<TclTfrFormat &>(format).method();
    }
    String method;
};

// The sets destroy script formats whole: the leak checker sees every method name go.
TEST(TclTfrFormat, SetsHandTheirOwnFormatOverAndDestroyItWhole)
{
    Destination destination;
    destination.addFormat(new TclTfrFormat("PICT", "dropPicture"));
    destination.addFormat(new TclTfrFormat("Own Kind", "dropOwn"));
    QMimeData data;
    data.setData(MsTfrFormat::privateType("Own Kind"), "x");
    ASSERT_EQ(destination.takeData(data, 0, 0, 0), 1);
    EXPECT_EQ(destination.method, "dropOwn");
    destination.clearFormats();
    EXPECT_TRUE(destination.formats().isEmpty());
    // Left in the set on purpose: the destination's own destruction must free it, not
    // clearFormats().
    destination.addFormat(new TclTfrFormat("STRING", "convertText"));
}

}  // namespace
}  // namespace pim
