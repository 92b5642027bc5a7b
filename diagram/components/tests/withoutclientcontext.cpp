// The components' tests run without the process's client context. A program that links the
// repository's context gets it on first use of the level context, and whether this program links
// it depends only on which objects come along with the files it uses; a diagram's level comes
// from a context a test installs, else there is none.

#include "repository/content/levelcontext.h"

#include <gtest/gtest.h>

namespace {

class WithoutClientContext : public ::testing::Environment {
public:
    void SetUp() override { pim::LevelContext::setCreator(nullptr); }
};

// Set up by RUN_ALL_TESTS, after every static initialiser (the client context's among them).
::testing::Environment *const withoutClientContext = ::testing::AddGlobalTestEnvironment(new WithoutClientContext);

}  // namespace
