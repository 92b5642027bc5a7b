#pragma once

// One argument of a remote call: its direction and how its value travels. Inputs (direction
// 1) are written with the request, outputs and results (direction 2) read from the reply.

namespace pim {

class MemRecStream;
class ORB_object;
class ORB_ostream;

class ORB_AbstractArgument {
public:
    enum Direction { in = 1, out = 2 };

    explicit ORB_AbstractArgument(int direction) : direction_(direction) {}
    ORB_AbstractArgument(const ORB_AbstractArgument &) = delete;
    ORB_AbstractArgument &operator=(const ORB_AbstractArgument &) = delete;
    virtual ~ORB_AbstractArgument() = default;

    virtual void encode(ORB_ostream &stream) = 0;
    virtual void decode(MemRecStream &stream) = 0;
    // Deletes the value and forgets it; only for argument vectors that own their values.
    virtual void releaseValue() = 0;

    int direction() const { return direction_; }

private:
    int direction_;
};

// 0, or -1 for a null handle: then ERROR 120039 with the parameter name ("?" without one) and
// error bit 2 on the stream, so the request is not sent.
int checkRequiredObject(ORB_ostream &stream, const ORB_object &object, const char *parameterName);

}  // namespace pim
