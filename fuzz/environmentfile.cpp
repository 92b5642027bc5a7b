// Reads arbitrary input as an environment file, then writes what was defined and reads it
// back: every variable must come back with its mode.
#include "foundation/q5fileenvironment.h"
#include "fuzz/scratchfile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace pim;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    static const ScratchFile inputFile("environment");
    static const ScratchFile outputFile("environment-written");
    const std::string &input = inputFile.path();
    const std::string &output = outputFile.path();
    std::FILE *file = std::fopen(input.c_str(), "wb");
    if (!file)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    Q5FileEnvironment environment{PathName(input.c_str())};
    environment.load();
    environment.find("Q5_home", "vb");
    if (environment.writeFile(PathName(output.c_str())) != 0)
        return 0;

    Q5FileEnvironment reread{PathName(output.c_str())};
    reread.load();
    Q5EnvIter iter(environment);
    for (Q5Var *var = iter.first(); var; var = iter.next()) {
        // A value holding ';' or a line break cannot be written back as one line.
        const std::string value(var->value().text());
        if (value.find_first_of(";\n\r") != std::string::npos || value.size() > 400 ||
            value.find('\0') != std::string::npos)
            continue;
        Q5Var *back = reread.find(var->name());
        if (!back || back->mode() != var->mode())
            std::abort();
    }
    return 0;
}
