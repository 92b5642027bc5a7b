// Every test program of the customisation splits Tcl lists and makes Tcl objects: Tcl's
// subsystems start once, before the first test.

#include <gtest/gtest.h>
#include <tcl.h>

namespace {

class TclStartUp : public ::testing::Environment {
public:
    void SetUp() override { Tcl_FindExecutable(nullptr); }
};

::testing::Environment *const tclStartUp = ::testing::AddGlobalTestEnvironment(new TclStartUp);

}  // namespace
