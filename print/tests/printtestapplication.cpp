// The devices measure text on the screen and the tree print-outs print tree areas, which need
// the toolkit's application object for the whole run (CTest sets the offscreen platform).

#include "gui/tests/testapplication.h"

#include <gtest/gtest.h>

namespace {

class PrintTestApplication : public ::testing::Environment {
public:
    void SetUp() override { pim::testApplication(); }
};

const auto *registered = ::testing::AddGlobalTestEnvironment(new PrintTestApplication);

}  // namespace
