#pragma once

// A transfer format: the name under which data moves between a transfer source and a transfer
// destination ("STRING", "PICT", "PICT16", "HDROP" or any other word). Qt carries the data under
// MIME types; this class is the one place where a name meets its types. A source offers a
// format under one type and a destination asks for one, and the two differ for "PICT16" (offered
// as a PNG picture, asked for under its private type), as the formats always have.
//
// Format lists (VtList<MsTfrFormat>) own their formats and destroy them whole through the
// virtual destructor, so derived formats may carry more (a script method, say).

#include "foundation/text/string.h"

#include <QString>

namespace pim {

class MsTfrFormat {
public:
    explicit MsTfrFormat(const String &name) : name_(name) {}
    MsTfrFormat(const MsTfrFormat &) = default;
    MsTfrFormat &operator=(const MsTfrFormat &) = default;
    virtual ~MsTfrFormat() = default;

    const String &name() const { return name_; }
    // Names compare exactly, case included.
    bool is(const char *name) const { return name_ == name; }

    // The MIME type a source offers the format under.
    QString offeredType() const;
    // The MIME type a destination asks the offered data for.
    QString acceptedType() const;
    // "application/x-pim-" and the name, every byte outside lower-case letters, digits and
    // ".+_-" written as "%XX": a valid type whatever the name, whose case survives transports
    // that fold the case of types.
    static QString privateType(const String &name);

private:
    String name_;
};

}  // namespace pim
