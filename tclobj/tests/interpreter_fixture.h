#pragma once

#include "foundation/messages/exceptionhandler.h"
#include "tclobj/interpreter/zltclinterp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace pim {

// A fresh interpreter holder for each test, with an empty handler.
class InterpreterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Tcl_FindExecutable(nullptr); }

    void SetUp() override
    {
        holder = std::make_unique<ZlTclInterp>();
        ExceptionHandler::current()->clear();
    }
    void TearDown() override
    {
        holder.reset();
        ExceptionHandler::current()->clear();
    }

    // The result of a script that must succeed.
    std::string eval(const char *script)
    {
        int code = Tcl_EvalEx(ZlTclGlobs::interp, script, -1, TCL_EVAL_GLOBAL);
        std::string result = Tcl_GetStringResult(ZlTclGlobs::interp);
        EXPECT_EQ(code, TCL_OK) << script << ": " << result;
        return result;
    }
    // The result of a script that must fail.
    std::string evalError(const char *script)
    {
        EXPECT_EQ(Tcl_EvalEx(ZlTclGlobs::interp, script, -1, TCL_EVAL_GLOBAL), TCL_ERROR) << script;
        return Tcl_GetStringResult(ZlTclGlobs::interp);
    }
    std::string errorCode() { return Tcl_GetVar2(ZlTclGlobs::interp, "errorCode", nullptr, TCL_GLOBAL_ONLY); }

    std::unique_ptr<ZlTclInterp> holder;
};

}  // namespace pim
