#pragma once

// Enciphered scripts for eval_encrypted. The enciphered form of a script is the text "PIMX1:"
// followed by two lower-case hexadecimal digits per byte of the script, each byte XORed with
// the next byte of a key stream; white space between the digits is ignored, so the text may be
// broken into lines. The key stream comes from a xorshift64* generator seeded with the 64-bit
// FNV-1a hash of the key, eight bytes per step, lowest byte first. The key is the value of the
// configuration variable Q5_script_key (built-in default "pim-scripts").
//
// This keeps casual readers out of shipped scripts; it is not protection against anyone who
// has the key.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <tcl.h>

namespace pim {

class ScriptCipher {
public:
    static constexpr const char *prefix = "PIMX1:";
    static constexpr const char *keyVariable = "Q5_script_key";

    explicit ScriptCipher(std::string_view key);

    std::string encipher(std::string_view script) const;
    // The script, or nothing when the text is not in the enciphered form.
    std::optional<std::string> decipher(std::string_view text) const;

    // The key of the configuration (the built-in defaults always hold one).
    static std::string configuredKey();

private:
    std::uint64_t seed_;
};

// eval_encrypted <enciphered script>
int evalEncryptedCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv);

}  // namespace pim
