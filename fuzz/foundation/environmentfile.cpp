// The whole round trip of a configuration file: arbitrary input is read as an environment
// file, the input's tail (after a zero byte: "name=value", the mode from the name's length) is
// set as a script would set it, everything is written and read back. Exactly the variables
// written come back, each with its own mode and value: nothing saved reads back as another
// variable or mode.
#include "foundation/configuration/q5fileenvironment.h"
#include "fuzz/foundation/scratchfile.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace pim;

namespace {

// The reader keeps only the configuration's own names.
bool isReadBack(const Q5Var &var)
{
    return var.name().length() > 3 && std::string_view(var.name().text()).starts_with("Q5_");
}

// The reader drops the blanks before a value.
std::string_view withoutLeadingBlanks(std::string_view value)
{
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.front()))) value.remove_prefix(1);
    return value;
}

void setFromScript(Q5Environment &environment, std::string_view tail)
{
    std::size_t equals = tail.find('=');
    std::string name(tail.substr(0, equals));
    std::string value(equals == std::string_view::npos ? std::string_view() : tail.substr(equals + 1));
    if (Q5Environment::isStorable(String(name.c_str()), String(value.c_str())))
        environment.set(String(name.c_str()), String(value.c_str()), int(name.size() % 4));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    static const ScratchFile inputFile("environment");
    static const ScratchFile outputFile("environment-written");
    std::string_view input(reinterpret_cast<const char *>(data), size);
    std::size_t cut = input.find('\0');
    std::FILE *file = std::fopen(inputFile.path().c_str(), "wb");
    if (!file) return 0;
    std::string_view text = input.substr(0, cut);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);

    Q5FileEnvironment environment{PathName(inputFile.path().c_str())};
    environment.load();
    environment.find("Q5_home", "vb");
    if (cut != std::string_view::npos) setFromScript(environment, input.substr(cut + 1));
    if (environment.writeFile(PathName(outputFile.path().c_str())) != 0) return 0;

    Q5FileEnvironment reread{PathName(outputFile.path().c_str())};
    reread.load();
    int written = 0;
    Q5EnvIter iter(environment);
    for (Q5Var *var = iter.first(); var; var = iter.next()) {
        if (!Q5Environment::isStorable(var->name(), var->value()) || !isReadBack(*var)) continue;
        ++written;
        Q5Var *back = reread.find(var->name());
        if (!back || back->mode() != var->mode() ||
            std::string_view(back->value().text()) != withoutLeadingBlanks(var->value().text()))
            std::abort();
    }
    int readBack = 0;
    Q5EnvIter again(reread);
    for (Q5Var *var = again.first(); var; var = again.next()) ++readBack;
    if (readBack != written) std::abort();
    return 0;
}
