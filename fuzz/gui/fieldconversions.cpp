// The number fields' conversions of their text, as a user or script leaves it in the field: any
// text gives a value without fault, an integer written back reads as itself, and a finite real
// written back reads within the six decimals it is written with.

#include "gui/controls/msfloatfield.h"
#include "gui/controls/msintfield.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

using namespace pim;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 4096) return 0;
    const std::string text(reinterpret_cast<const char *>(data), size);
    int whole = MsIntField::convert(text.c_str());
    if (MsIntField::convert(MsIntField::format(whole).text()) != whole) __builtin_trap();
    float real = MsFloatField::convert(text.c_str());
    String written = MsFloatField::format(real);
    float reread = MsFloatField::convert(written.text());
    if (std::isfinite(real) && std::fabs(double(reread) - double(real)) > 1e-6 + std::fabs(double(real)) * 1e-6)
        __builtin_trap();
    return 0;
}
