#pragma once

// The argument vector of a remote call: a null-terminated array of arguments that belongs to
// the caller, usually made on the stack for one call.

namespace pim {

class MemRecStream;
class ORB_AbstractArgument;
class ORB_ostream;

class ORB_Args {
public:
    enum Flag { ownsValues = 4 };

    explicit ORB_Args(ORB_AbstractArgument **arguments = nullptr, int flags = 0) : arguments_(arguments), flags_(flags)
    {}
    ORB_Args(const ORB_Args &) = delete;
    ORB_Args &operator=(const ORB_Args &) = delete;
    ~ORB_Args() { releaseValues(); }

    // In order, until the terminator or the first stream error, every argument whose
    // direction shares a bit with the mask; nothing without an array or on a stream that is
    // not healthy in that direction.
    void encode(ORB_ostream &stream, int mask) const;
    void decode(MemRecStream &stream, int mask) const;
    // Only when the vector owns the values.
    void releaseValues();

    ORB_AbstractArgument **arguments() const { return arguments_; }
    int flags() const { return flags_; }

private:
    ORB_AbstractArgument **arguments_;
    int flags_;
};

}  // namespace pim
