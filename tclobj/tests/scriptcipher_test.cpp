/*
 * Checks that ScriptCipher turns a script into prefixed text and back under the same key, and that
 * decipher yields no value for text of another form.
 */
#include "tclobj/interpreter/scriptcipher.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

TEST(ScriptCipher, DeciphersWhatItEnciphers)
{
    ScriptCipher cipher("a key");
    std::string script = "set x {caf\xc3\xa9}\nputs $x\n";
    std::string text = cipher.encipher(script);
    EXPECT_EQ(text.rfind(ScriptCipher::prefix, 0), 0u);
    EXPECT_EQ(text.find("puts"), std::string::npos);
    EXPECT_EQ(cipher.decipher(text), script);
}

TEST(ScriptCipher, IgnoresWhiteSpaceBetweenDigits)
{
    ScriptCipher cipher("k");
    std::string text = cipher.encipher("puts hello");
    std::string broken = text.substr(0, 10) + "\n  " + text.substr(10);
    EXPECT_EQ(cipher.decipher(broken), "puts hello");
}

TEST(ScriptCipher, AnotherKeyGivesAnotherText)
{
    EXPECT_NE(ScriptCipher("one").encipher("puts x"), ScriptCipher("two").encipher("puts x"));
    // This holds whether the wrong key gives garbage or no value at all, as an empty optional also
    // differs from the script.
    EXPECT_NE(ScriptCipher("two").decipher(ScriptCipher("one").encipher("puts x")), "puts x");
}

TEST(ScriptCipher, RefusesTextsThatAreNotEnciphered)
{
    ScriptCipher cipher("k");
    // In turn: no prefix, an odd digit, characters that are no digits, and a prefix in the wrong
    // case.
    for (const char *text : {"puts x", "PIMX1:0", "PIMX1:zz", "pimx1:00"})
        EXPECT_FALSE(cipher.decipher(text).has_value()) << text;
    EXPECT_EQ(cipher.decipher("PIMX1:"), "");
}

}  // namespace
}  // namespace pim
