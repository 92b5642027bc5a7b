/*
 * Checks which font is used when metrics are missing or unusable, by pointing Q5_home at a
 * temporary folder whose etc/ps starts empty. The fixture remembers the former Q5_home, from which
 * install() copies metric files, and restores it at the end. Warnings reach a WarningMessenger and
 * errors stay in the ExceptionHandler, so the tests can tell a fallback that worked from a
 * failure.
 */
#include "print/postscript/comppsfont.h"
#include "print/postscript/grpsdevice.h"
#include "print/printmessages.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/messages/messenger.h"
#include "foundation/configuration/q5environment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace pim {
namespace {

using namespace printmessages;

// Nothing here registers the messenger: constructing it is enough to receive warnings, so a test
// creates it before the call it watches.
class WarningMessenger : public Messenger {
public:
    void putWarning(const Message &message) override { numbers.push_back(message.number()); }
    std::vector<int> numbers;
};

// An installation of its own whose ps folder holds only the metrics a test puts there.
class FontInstallationTest : public ::testing::Test {
protected:
    FontInstallationTest()
    {
        // The message texts are found through the installation this test replaces: read them first.
        Message::lookupText(260, 1);
        kept = Q5Environment::current()->find("Q5_home")->value();
        // The process id keeps the folders of test programs running at the same time apart.
        folder = "/tmp/pim-fonttest-" + std::to_string(getpid());
        QDir().mkpath(QString::fromStdString(folder + "/etc/ps"));
        Q5Environment::current()->set("Q5_home", String(folder.c_str()), Q5Var::PW);
    }
    ~FontInstallationTest() override
    {
        Q5Environment::current()->set("Q5_home", kept, Q5Var::PW);
        QDir(QString::fromStdString(folder)).removeRecursively();
        ExceptionHandler::current()->clear();
    }
    void install(const char *name)
    {
        // A failed ASSERT returns from this helper, not from the test that called it.
        ASSERT_TRUE(QFile::copy(QString::fromStdString(std::string(kept.text()) + "/etc/ps/" + name + ".afm"),
                                QString::fromStdString(folder + "/etc/ps/" + name + ".afm")));
    }
    void write(const char *name, const std::string &text)
    {
        std::FILE *out = std::fopen((folder + "/etc/ps/" + name + ".afm").c_str(), "w");
        std::fputs(text.c_str(), out);
        std::fclose(out);
    }

    String kept;
    std::string folder;
};

TEST_F(FontInstallationTest, MetricsThatCannotScaleFallBackToHelvetica)
{
    install("Helvetica");
    // Widths of every letter and digit, but no height.
    std::string flat = "StartCharMetrics 62\n";
    for (const char *range : {"az", "AZ", "09"}) {
        for (char c = range[0]; c <= range[1]; ++c) {
            flat +=
                std::string("C 0 ; WX 500 ; N ") + AfmInfo::isoLatin1GlyphNames[static_cast<unsigned char>(c)] + " ;\n";
        }
    }
    // All letters and digits are there, so the file is complete, but its height is 0 - 0 = 0 and
    // no scale can be derived from it.
    write("Flat", "Ascender 0\nDescender 0\n" + flat);
    WarningMessenger messenger;
    CompPSFont font;
    ASSERT_EQ(font.init(FontSpec("flat", 0, 12, 0)), 0);
    EXPECT_EQ(font.psName(), "Helvetica");
    EXPECT_GT(font.verticalScale(), 0.0f);
    EXPECT_EQ(messenger.numbers, std::vector<int>{fontFallback});
    // A fallback that works is reported as a warning alone and leaves no error behind.
    EXPECT_EQ(ExceptionHandler::current()->count(), 0);
}

TEST_F(FontInstallationTest, HelveticaCapitalisedFallsBackOnceThenFails)
{
    WarningMessenger messenger;
    CompPSFont font;
    // The folder is empty, so the bold face and then plain Helvetica both fail to open. Helvetica
    // has no further fallback, hence one warning and not two.
    EXPECT_EQ(font.init(FontSpec("Helvetica", 1, 12, 0)), -1);
    EXPECT_EQ(messenger.numbers, std::vector<int>{fontFallback});
    ASSERT_GT(ExceptionHandler::current()->count(), 0);
    EXPECT_EQ(ExceptionHandler::current()->at(ExceptionHandler::current()->count() - 1).number(), metricsUnopenable);
}

TEST_F(FontInstallationTest, WithoutAnyPostScriptFontTextIsMeasuredAsOnTheScreen)
{
    WarningMessenger messenger;
    GrPSDevice device;
    const FontSpec font("Times", 0, 14, 0);
    String text("Measured");
    const SubString whole(text, Range(0, int(text.length())));
    EXPECT_FLOAT_EQ(device.fontHeight(font), CompPSFont::screenHeight(font));
    EXPECT_FLOAT_EQ(device.fontAscent(font), CompPSFont::screenAscent(font));
    EXPECT_FLOAT_EQ(device.stringWidth(whole, font), CompPSFont::screenStringWidth(text.view(), font));
    // Rules out that the two widths above agree just because both are zero.
    EXPECT_GT(device.stringWidth(whole, font), 0.0f);
}

}  // namespace
}  // namespace pim
