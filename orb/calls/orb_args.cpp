/*
 * Walks a null-terminated argument vector to encode, decode or release its values, with a
 * direction mask choosing which arguments travel.
 */
#include "orb/calls/orb_args.h"

#include "foundation/messages/exceptionhandler.h"
#include "orb/calls/orb_abstractargument.h"
#include "orb/calls/orb_object.h"
#include "orb/orbmessages.h"
#include "orb/wire/memrecstream.h"

namespace pim {

void ORB_Args::encode(ORB_ostream &stream, int mask) const
{
    if (!arguments_ || !stream.ok()) return;
    // With mask 1, an input (1 & 1) is written and an output (2 & 1 = 0) skipped; the first stream
    // error ends the walk.
    for (ORB_AbstractArgument **argument = arguments_; *argument && !stream.error(); ++argument)
        if ((*argument)->direction() & mask) (*argument)->encode(stream);
}

void ORB_Args::decode(MemRecStream &stream, int mask) const
{
    if (!arguments_ || !stream.ORB_istream::ok()) return;
    for (ORB_AbstractArgument **argument = arguments_; *argument && !stream.error(); ++argument)
        if ((*argument)->direction() & mask) (*argument)->decode(stream);
}

void ORB_Args::releaseValues()
{
    // Without the ownsValues flag the values belong to the caller and must not be deleted here.
    if (!arguments_ || !(flags_ & ownsValues)) return;
    for (ORB_AbstractArgument **argument = arguments_; *argument; ++argument) (*argument)->releaseValue();
}

int checkRequiredObject(ORB_ostream &stream, const ORB_object &object, const char *parameterName)
{
    if (!object.isNull()) return 0;
    ExceptionHandler::current()->raise(ERROR, orbmessages::objectArgumentMissing)
        << (parameterName ? parameterName : "?");
    // When called from an argument's encode, this error stops ORB_Args::encode before the next
    // argument.
    stream.setError(ORB_streamBase::badData);
    return -1;
}

}  // namespace pim
