#pragma once

// The knowledge base and the checker cache live as long as the process. Tests that depend on
// what was built before them run their checks in a new process of this test program, in which
// no other test has built anything.

#include <gtest/gtest.h>

#include <cstdlib>

namespace pim {

template <class Checks> void inFreshProcess(Checks checks)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            checks();
            std::exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace pim
