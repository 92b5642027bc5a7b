#include "gui/kernel/qtstring.h"

#include <tcl.h>

#include <algorithm>
#include <climits>

namespace pim {

namespace {

Tcl_Encoding utf8()
{
    static Tcl_Encoding encoding = Tcl_GetEncoding(nullptr, "utf-8");
    return encoding;
}

// Where the two forms differ: Tcl's NUL (C0 80) and surrogates (ED A0 to ED BF) one way, a NUL
// and the lead bytes of four-byte sequences (F0 to F4) the other. Texts without them, nearly
// all, are the same in both and are copied as they are.
bool differsInTcl(unsigned char byte)
{
    return byte == 0xC0 || byte == 0xED;
}

bool differsInStandard(unsigned char byte)
{
    return byte == 0 || byte >= 0xF0;
}

}  // namespace

QByteArray standardUtf8Of(const String &text)
{
    const auto *begin = reinterpret_cast<const unsigned char *>(text.text());
    const auto *end = begin + text.length();
    if (std::none_of(begin, end, differsInTcl)) return QByteArray(text.text(), qsizetype(text.length()));
    Tcl_DString converted;
    Tcl_UtfToExternalDString(utf8(), text.text(), int(text.length()), &converted);
    QByteArray bytes(Tcl_DStringValue(&converted), Tcl_DStringLength(&converted));
    Tcl_DStringFree(&converted);
    return bytes;
}

String fromStandardUtf8(const char *bytes, qsizetype length)
{
    // Tcl's form may be half as long again; a String holds at most INT_MAX bytes.
    length = std::min<qsizetype>(length, INT_MAX / 2);
    const auto *begin = reinterpret_cast<const unsigned char *>(bytes);
    if (std::none_of(begin, begin + length, differsInStandard)) return String(bytes, int(length));
    Tcl_DString converted;
    Tcl_ExternalToUtfDString(utf8(), bytes, int(length), &converted);
    String text(Tcl_DStringValue(&converted), Tcl_DStringLength(&converted));
    Tcl_DStringFree(&converted);
    return text;
}

}  // namespace pim
