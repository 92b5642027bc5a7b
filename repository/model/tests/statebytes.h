#pragma once

// Packed states written byte by byte for the tests, apart from the client's coders: XDR words
// and strings, identifiers in their wire form, and one record per section, each one fragment
// with the last-fragment mark.

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace pim::testing {

using Bytes = std::vector<unsigned char>;

struct Ident {
    std::string className;
    std::uint32_t serial = 0;
    std::int32_t userData = 0;
    std::uint32_t implementation = 0x00020001;
};

inline const Ident nilIdent{};

class StateBytes {
public:
    // Opens the record of a class; the previous one is closed.
    StateBytes &section(const std::string &className)
    {
        close();
        open_ = true;
        return text(className);
    }
    StateBytes &word(std::uint32_t value)
    {
        for (int shift = 24; shift >= 0; shift -= 8) current_.push_back(static_cast<unsigned char>(value >> shift));
        return *this;
    }
    StateBytes &integer(std::int32_t value) { return word(static_cast<std::uint32_t>(value)); }
    StateBytes &real(float value) { return word(std::bit_cast<std::uint32_t>(value)); }
    StateBytes &text(const std::string &value)
    {
        word(static_cast<std::uint32_t>(value.size()));
        current_.insert(current_.end(), value.begin(), value.end());
        while (current_.size() % 4) current_.push_back(0);
        return *this;
    }
    // An identifier of the peer's host; the nil identifier for an empty class name.
    StateBytes &ref(const Ident &id)
    {
        const bool nil = id.className.empty();
        word(id.serial).word(nil ? 0 : 0x7F000001u).integer(nil ? 0 : 1000).text(id.className);
        return word(nil ? 0 : id.implementation).integer(id.userData);
    }
    StateBytes &refs(const std::vector<Ident> &ids)
    {
        integer(static_cast<std::int32_t>(ids.size()));
        for (const Ident &id : ids) ref(id);
        return *this;
    }
    // Words written outside any section (argument and result records), as they stand.
    const Bytes &fields() const { return current_; }
    // The hexadecimal text of those words, as the test peer writes and reads it.
    std::string hexFields() const
    {
        static const char digits[] = "0123456789abcdef";
        std::string text;
        for (unsigned char byte : current_) {
            text += digits[byte >> 4];
            text += digits[byte & 15];
        }
        return text;
    }
    // The empty nested state that follows a reference in a reply.
    StateBytes &noState() { return word(0); }
    StateBytes &bytesOf(const Bytes &raw)
    {
        word(static_cast<std::uint32_t>(raw.size()));
        current_.insert(current_.end(), raw.begin(), raw.end());
        while (current_.size() % 4) current_.push_back(0);
        return *this;
    }

    // The records so far, the open one closed; cut short by `drop` bytes at the end when the
    // last record should break off (its mark still announces the full length).
    Bytes bytes(std::size_t drop = 0)
    {
        close();
        Bytes out = out_;
        out.resize(out.size() - drop);
        return out;
    }

    // The sections every controlled object begins with: RepositoryObject to ControlledObject.
    StateBytes &controlled(const std::string &text, const Ident &corporate, const Ident &securityLevel)
    {
        section("RepositoryObject").text(text).ref(corporate);
        section("PropertyObject");
        section("Controlled").word(24).integer(1).ref(securityLevel);
        return section("ControlledObject");
    }

private:
    void close()
    {
        if (!open_) return;
        const std::uint32_t mark = 0x80000000u | static_cast<std::uint32_t>(current_.size());
        for (int shift = 24; shift >= 0; shift -= 8) out_.push_back(static_cast<unsigned char>(mark >> shift));
        out_.insert(out_.end(), current_.begin(), current_.end());
        current_.clear();
        open_ = false;
    }

    Bytes out_;
    Bytes current_;
    bool open_ = false;
};

}  // namespace pim::testing
