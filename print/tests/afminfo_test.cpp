/*
 * Feeds small AFM texts, built in memory, to AfmInfo and checks the widths, heights, ink boxes and
 * messages that come back. Other tests read metric files by font name, map families and styles to
 * PostScript names, and examine the encoding vector that AfmInfo writes. metrics() makes a
 * complete text and readText() reads it, so a case states just what it adds or leaves out. Raised
 * messages gather in one ExceptionHandler shared by the process, which is why it is cleared
 * between table rows and after each AfmInfoTest.
 */
#include "print/postscript/afminfo.h"
#include "print/postscript/comppsfont.h"
#include "print/printmessages.h"

#include "foundation/messages/exceptionhandler.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace pim {
namespace {

using namespace printmessages;

// The metric lines of every letter and digit at width 500, and of the names given.
std::string metrics(const std::string &header, const std::string &extra = "", bool withSpace = true)
{
    // The count of 80 does not match the lines that follow, 62 letters and digits and perhaps a
    // space. The cases still expect success, so reading must not depend on it.
    std::string text = header + "StartCharMetrics 80\n";
    for (const char *range : {"az", "AZ", "09"}) {
        for (char c = range[0]; c <= range[1]; ++c) {
            const char *name = AfmInfo::isoLatin1GlyphNames[static_cast<unsigned char>(c)];
            // int(c) makes the code print as a number: 'a' gives "C 97 ; WX 500 ; N a ;".
            text += "C " + std::to_string(int(c)) + " ; WX 500 ; N " + name + " ;\n";
        }
    }
    if (withSpace) text += "C 32 ; WX 250 ; N space ;\n";
    // The extra lines come last, so one that repeats a name replaces the width given above it, as
    // the ink test does for A.
    return text + extra + "EndCharMetrics\n";
}

int readText(AfmInfo &info, const std::string &text)
{
    // The stream reads the string's own bytes, so text must outlive it; mode "r" never writes to
    // them, which makes the const_cast harmless. read() leaves the stream open, and it is closed
    // here.
    std::FILE *input = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
    const int result = info.read(input, "Test-Font");
    std::fclose(input);
    return result;
}

// One text to read and what AfmInfo must report afterwards. Height and width are checked for a
// failed read too.
struct AfmCase {
    const char *name;
    std::string text;
    int result;
    int message;  // the last raised, 0 for none
    int height;
    int code;  // a code whose width is checked
    int width;
};

class AfmInfoTest : public ::testing::Test {
protected:
    ~AfmInfoTest() override { ExceptionHandler::current()->clear(); }
    int lastMessage() const
    {
        ExceptionHandler *handler = ExceptionHandler::current();
        // An empty handler has no last entry, so the count is tested before at(count - 1).
        return handler->count() == 0 ? 0 : handler->at(handler->count() - 1).number();
    }
};

TEST_F(AfmInfoTest, FilesReadAsTheirLinesSay)
{
    const std::string missingLetter = [] {
        std::string text = metrics("Ascender 700\nDescender -200\n");
        const std::size_t at = text.find("N q ;");
        // Cuts from just after the newline before "N q ;" through the newline that ends that line,
        // so the whole line goes and no blank one stays.
        return text.erase(text.rfind('\n', at) + 1, text.find('\n', at) - text.rfind('\n', at));
    }();
    const std::string longName(511, 'x');
    // Height is ascender minus descender, 700 - (-200) = 900, and -2 when neither is given. The
    // glyph's name decides where a width goes, not the number after C: acute is written with code
    // 0 and lands on 180. A code without a line takes the space's width, so 146 has 250, or 400
    // when there is no space either.
    const AfmCase cases[] = {
        {"ascender and descender", metrics("Ascender 700\nDescender -200\n"), 0, 0, 900, 'a', 500},
        {"no ascender or descender", metrics(""), 0, 0, -2, 'a', 500},
        {"both inside the metrics", metrics("", "Ascender 650\nDescender -250\n"), 0, 0, 900, 'Z', 500},
        {"a doubled name's lower code", metrics("Ascender 1\nDescender -1\n", "C 0 ; WX 333 ; N acute ;\n"), 0, 0, 2,
         146, 250},
        {"a doubled name's higher code", metrics("Ascender 1\nDescender -1\n", "C 0 ; WX 333 ; N acute ;\n"), 0, 0, 2,
         180, 333},
        {"no space: 400", metrics("Ascender 1\nDescender -1\n", "", false), 0, 0, 2, 'e' + 128, 400},
        {"a missing letter", missingLetter, -1, metricsIncomplete, 900, 'q', -1},
        {"a malformed line changes nothing", metrics("", "C 1 ; WX nine ; N B ;\nC 2 ; WX 7\n"), 0, 0, -2, 'B', 500},
        {"a name as long as a line", metrics("", "C 1 ; WX 9 ; N " + longName + " ;\n"), 0, 0, -2, 'a', 500},
    };
    for (const AfmCase &test : cases) {
        SCOPED_TRACE(test.name);
        AfmInfo info;
        EXPECT_EQ(readText(info, test.text), test.result);
        EXPECT_EQ(lastMessage(), test.message);
        EXPECT_EQ(info.height(), test.height);
        EXPECT_EQ(info.width(test.code), test.width);
        EXPECT_EQ(info.fontName(), "Test-Font");
        // Without this, the message of the missing letter would still be the last one in the rows
        // after it, which expect 0.
        ExceptionHandler::current()->clear();
    }
}

TEST_F(AfmInfoTest, AnUnopenableFileRaisesTheSystemErrorAnd260001)
{
    AfmInfo info;
    EXPECT_EQ(info.read("No-Such-Font"), -1);
    // Exactly two entries, the system's error first and the metrics message on top of it; the
    // assertion also protects at(0).
    ASSERT_EQ(ExceptionHandler::current()->count(), 2);
    EXPECT_EQ(ExceptionHandler::current()->at(0).severity(), SYSERR);
    EXPECT_EQ(lastMessage(), metricsUnopenable);
}

TEST_F(AfmInfoTest, TextWidthsAreThoseOfTheLatin1Codes)
{
    AfmInfo info;
    // 444 and 111 differ from the 500 of the letters and the 250 of the space, so each sum below
    // shows which codes were measured.
    ASSERT_EQ(readText(info, metrics("", "C 233 ; WX 444 ; N eacute ;\nC 63 ; WX 111 ; N question ;\n")), 0);
    EXPECT_EQ(info.stringWidth(std::string_view("ab")), 1000);
    EXPECT_EQ(info.stringWidth(std::string_view("\xC3\xA9")), 444);  // é in UTF-8
    EXPECT_EQ(info.stringWidth(std::string_view("\xE2\x82\xAC")), 111);  // the euro sign becomes "?"
    EXPECT_EQ(info.stringWidth(std::string_view("\xE9")), 111);  // not UTF-8
}

// The glyphs' boxes placed along the text by the widths; a glyph without ink (no box, or an empty
// one as for a space) adds none, and a text of only such glyphs has no ink.
TEST_F(AfmInfoTest, TheInkOfATextUnitesItsGlyphsBoxesAlongTheirWidths)
{
    AfmInfo info;
    ASSERT_EQ(readText(info, metrics("", "C 65 ; WX 600 ; N A ; B -20 0 620 700 ;\n"
                                         "C 103 ; WX 500 ; N g ; B 10 -220 480 460 ;\n"
                                         "C 32 ; WX 250 ; N space ; B 0 0 0 0 ;\n")),
              0);
    // A covers -20 to 620 from position 0. The space adds no box but moves the position on by 250,
    // so g starts at 600 + 250 = 850 and ends at 850 + 480 = 1330. The bottom comes from g and the
    // top from A.
    const std::optional<AfmInk> ink = info.latin1Ink("A g");
    ASSERT_TRUE(ink);
    EXPECT_EQ(ink->left, -20);
    EXPECT_EQ(ink->bottom, -220);
    EXPECT_EQ(ink->right, 850 + 480);
    EXPECT_EQ(ink->top, 700);
    EXPECT_FALSE(info.latin1Ink(" "));
    EXPECT_FALSE(info.latin1Ink("b"));  // a line without a box
    EXPECT_FALSE(info.latin1Ink(""));
}

TEST_F(AfmInfoTest, EveryGeneratedFileReadsWithAllLettersAndDigits)
{
    for (const char *name :
         {"Times-Roman", "Times-Bold", "Times-Italic", "Times-BoldItalic", "Helvetica", "Helvetica-Bold",
          "Helvetica-Oblique", "Helvetica-BoldOblique", "Courier", "Courier-Bold", "Courier-Oblique",
          "Courier-BoldOblique", "Arial", "Arial-Bold", "Arial-Oblique", "Arial-BoldOblique"}) {
        SCOPED_TRACE(name);
        AfmInfo info;
        ASSERT_EQ(info.read(name), 0);
        EXPECT_EQ(info.height(), 1000);
        EXPECT_GT(info.ascender(), info.descender());
        // Equality is allowed because in the Courier fonts all characters are equally wide.
        EXPECT_GE(info.width('W'), info.width('i'));
        EXPECT_GT(info.width(0xE9), 0);  // é
        // latin1Ink takes Latin-1 bytes, not UTF-8, so Å is the single byte C5.
        EXPECT_GT(info.latin1Ink("\xC5")->top, info.latin1Ink("A")->top);  // Å's ring above A
    }
    AfmInfo courier;
    ASSERT_EQ(courier.read("Courier"), 0);
    EXPECT_EQ(courier.width('i'), 600);
}

TEST(PostScriptNameTest, FamiliesNameTheStandardFonts)
{
    // Styles 1, 2 and 3 select bold, italic and both, whatever the case of the family. Style 5
    // matches no standard font and gives the family in lower case; a family with a space, slash or
    // parenthesis, or an empty one, gives an empty name.
    const struct {
        const char *family;
        int style;
        const char *name;
    } cases[] = {
        {"Times", 2, "Times-Italic"},
        {"times", 0, "Times-Roman"},
        {"TIMES", 5, "times"},
        {"helvetica", 3, "Helvetica-BoldOblique"},
        {"Arial", 1, "Arial-Bold"},
        {"courier", 2, "Courier-Oblique"},
        {"Courier New", 0, ""},
        {"Times New Roman", 1, ""},
        {"../etc/x", 0, ""},
        {"a(b", 0, ""},
        {"", 0, ""},
    };
    for (const auto &test : cases) {
        EXPECT_EQ(CompPSFont::postScriptName(FontSpec(test.family, test.style, 12, 0)), test.name) << test.family;
    }
}

TEST(EncodingVectorTest, NamesEveryCodeThatHasAGlyph)
{
    char *text = nullptr;
    std::size_t length = 0;
    std::FILE *out = open_memstream(&text, &length);
    EXPECT_EQ(AfmInfo::writeEncodingVector(out), 0);
    // open_memstream settles text and length on a flush or close, so the stream is closed before
    // they are read. The buffer is malloc'ed and belongs to the caller.
    std::fclose(out);
    const std::string vector(text, length);
    std::free(text);
    // rfind from position 0 can match at the start alone, so this tests a prefix.
    EXPECT_EQ(vector.rfind("\n/ISOLATIN1 256 array def\n0 1 255 {ISOLATIN1 exch /.notdef put} for\nISOLATIN1\n", 0),
              0u);
    EXPECT_NE(vector.find("dup 16#027 /quoteright put\n"), std::string::npos);
    EXPECT_NE(vector.find("dup 16#0a0 /nobreakspace put\n"), std::string::npos);
    EXPECT_NE(vector.find("dup 16#0ad /hyphen put\ndup 16#0ae /registered put\n"), std::string::npos);
    EXPECT_EQ(vector.find("16#099"), std::string::npos);
    // The header leaves the array on the PostScript stack, each entry duplicates it before its
    // put, and the closing pop removes it.
    EXPECT_EQ(vector.substr(vector.size() - 30), "dup 16#0ff /ydieresis put\npop\n");
    int entries = 0;
    for (std::size_t at = 0; (at = vector.find("dup 16#", at)) != std::string::npos; ++at) ++entries;
    // 205 entries: codes without a glyph get no line and keep the /.notdef that the header's loop
    // gave them.
    EXPECT_EQ(entries, 256 - 32 - 17 - 2);
}

}  // namespace
}  // namespace pim
