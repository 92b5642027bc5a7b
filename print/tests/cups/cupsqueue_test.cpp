#include "print/tests/cups/privatescheduler.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/configuration/q5environment.h"
#include "graphics/objects/grpicture.h"
#include "graphics/objects/shapes/grrectangle.h"
#include "print/printer/msprinter.h"
#include "print/printouts/printout.h"
#include "print/tests/psfixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace pim::cupstest {
namespace {

std::string fileText(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int renderedPages(const std::string &pdf, const std::string &folder)
{
    std::string output;
    EXPECT_EQ(pstest::run("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pnggray -r10 -sOutputFile=" + folder +
                              "/page-%03d.png " + pdf,
                          &output),
              0)
        << output;
    return pstest::run("ls " + folder + "/page-*.png | wc -l", &output) == 0 ? std::atoi(output.c_str()) : -1;
}

// A queue of the machine's own print system, through Qt's print support: the default printer is
// taken with its paper, and the job arrives at the queue's device as a PDF.
TEST(CupsQueueTest, APrinterWithoutANameTakesTheDefaultQueueAndItsJobsArrive)
{
    PrivateScheduler scheduler;
    ASSERT_TRUE(scheduler.running()) << scheduler.log();
    Q5Environment::current()->set("Q5_ps_printer", "", Q5Var::PW);
    GrPicture picture;
    GrRectangle shape(&picture, FPoint(30, 40), 300, 200);
    shape.show();
    PrintOut printOut;
    printOut.setPicture(&picture);
    printOut.setAutoScale(1);
    printOut.setHorNumPages(2);

    MsPrinter printer;
    ASSERT_EQ(printer.openPrinter("Queue (test) \\ job"), 0) << scheduler.log();
    EXPECT_EQ(printer.printerName(), String("pimq"));
    EXPECT_NEAR(printer.pageWidth(), 8.27, 0.01);  // the queue's A4
    EXPECT_EQ(printer.print(printOut), 0);
    EXPECT_EQ(printer.close(), 0);
    const std::string first = scheduler.waitForJob(1, 60);
    ASSERT_FALSE(first.empty()) << scheduler.log();
    EXPECT_EQ(fileText(first).substr(0, 5), "%PDF-");
    const std::string pages = scheduler.folder() + "/pages1";
    std::system(("mkdir -p " + pages).c_str());
    EXPECT_EQ(renderedPages(first, pages), 2);

    // A hundred pages in one job.
    printOut.setHorNumPages(10);
    printOut.setVerNumPages(10);
    ASSERT_EQ(printer.openPrinter("hundred"), 0);
    EXPECT_EQ(printer.print(printOut), 0);
    EXPECT_EQ(printer.close(), 0);
    const std::string second = scheduler.waitForJob(2, 120);
    ASSERT_FALSE(second.empty()) << scheduler.log();
    const std::string hundred = scheduler.folder() + "/pages2";
    std::system(("mkdir -p " + hundred).c_str());
    EXPECT_EQ(renderedPages(second, hundred), 100);

    // A printer deleted with its job open sends nothing.
    {
        MsPrinter doomed;
        ASSERT_EQ(doomed.openPrinter("aborted"), 0);
        EXPECT_EQ(doomed.print(printOut), 0);
    }
    EXPECT_TRUE(scheduler.waitForJob(3, 3).empty());
    EXPECT_EQ(ExceptionHandler::current()->count(), 0);
}

// The same through the Tcl class "Printer" of a script's pim: without a name it opens the default
// queue, and its page width reads the queue's paper afterwards.
TEST(CupsQueueTest, AScriptsPrinterWithoutANameOpensTheDefaultQueueWithItsPaper)
{
    PrivateScheduler scheduler;
    ASSERT_TRUE(scheduler.running()) << scheduler.log();
    const std::string script = scheduler.folder() + "/printer.tcl";
    pstest::writeFile(script, "set printer [Printer new]\n"
                              "puts [list [$printer id] [$printer pageWidth]]\n"
                              "$printer openPrinter {script's job}\n"
                              "puts [list [$printer id] [$printer pageWidth] [$printer pageHeight]]\n"
                              "$printer close\n"
                              "exit 0\n");
    std::string output;
    EXPECT_EQ(pstest::run(std::string(PIM_PROGRAM) + " -b extGui -Q5_ps_printer= " + script, &output), 0) << output;
    // The queue's A4.
    EXPECT_NE(output.find("{} 8.260000\npimq 8.270000 11.690000\n"), std::string::npos) << output;
}

}  // namespace
}  // namespace pim::cupstest
