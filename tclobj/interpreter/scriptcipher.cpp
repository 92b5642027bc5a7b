/*
 * Turns a script into printable text and back by XOR with a key stream, and evaluates such text as
 * a command. Both directions start a new KeyStream from the same seed, so byte n of the script
 * meets byte n of the stream each way and calls leave no state behind. The command handler looks
 * up the configured key on each call, so a changed setting applies to the next script.
 */
#include "tclobj/interpreter/scriptcipher.h"

#include "foundation/configuration/q5environment.h"
#include "tclobj/objects/tclexception.h"
#include "tclobj/tclmessages.h"

#include <cctype>
#include <cstdint>

namespace pim {

namespace {

class KeyStream {
public:
    // A zero state would stay zero through the shifts and XORs, making the whole stream zero, so a
    // zero seed is replaced.
    explicit KeyStream(std::uint64_t seed) : state_(seed ? seed : 0x9e3779b97f4a7c15ULL) {}

    std::uint8_t next()
    {
        // The count starts at 8, so the first call already steps the state before block_ is used.
        if (used_ == 8) {
            state_ ^= state_ >> 12;
            state_ ^= state_ << 25;
            state_ ^= state_ >> 27;
            block_ = state_ * 0x2545f4914f6cdd1dULL;
            used_ = 0;
        }
        return static_cast<std::uint8_t>(block_ >> (8 * used_++));
    }

private:
    std::uint64_t state_;
    std::uint64_t block_ = 0;
    int used_ = 8;
};

std::uint64_t fnv1a(std::string_view text)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    // Taking the bytes as unsigned keeps those above 127 from being sign-extended into the upper
    // bits of the hash.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

ScriptCipher::ScriptCipher(std::string_view key) : seed_(fnv1a(key)) {}

std::string ScriptCipher::encipher(std::string_view script) const
{
    static const char digits[] = "0123456789abcdef";
    KeyStream stream(seed_);
    std::string text = prefix;
    for (unsigned char c : script) {
        std::uint8_t byte = c ^ stream.next();
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

std::optional<std::string> ScriptCipher::decipher(std::string_view text) const
{
    if (text.substr(0, std::string_view(prefix).size()) != prefix) return std::nullopt;
    text.remove_prefix(std::string_view(prefix).size());
    KeyStream stream(seed_);
    std::string script;
    // Holds the first digit of a pair, or -1 between pairs: "4" then "a" gives 4 << 4 | 10 = 74,
    // which is then XORed.
    int high = -1;
    for (char c : text) {
        // Skipped before the stream is touched, so line breaks do not shift the key bytes, even
        // inside a pair.
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        int value = hexValue(c);
        if (value < 0) return std::nullopt;
        if (high < 0) {
            high = value;
            continue;
        }
        script += static_cast<char>((high << 4 | value) ^ stream.next());
        high = -1;
    }
    // An odd number of digits leaves half a byte over, and the whole text is refused.
    if (high >= 0) return std::nullopt;
    return script;
}

std::string ScriptCipher::configuredKey()
{
    Q5Var *key = Q5Environment::current()->find(String(keyVariable));
    return key ? std::string(key->value().view()) : std::string();
}

int evalEncryptedCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc != 2) return TclException(tclmessages::evalEncryptedUsage).raise();
    std::optional<std::string> script = ScriptCipher(ScriptCipher::configuredKey()).decipher(argv[1]);
    if (!script) return TclException(tclmessages::notEnciphered).raise();
    // The explicit size keeps zero bytes in the script; without the global flag it runs in the
    // caller's frame and sees its local variables.
    return Tcl_EvalEx(interp, script->data(), static_cast<int>(script->size()), 0);
}

}  // namespace pim
