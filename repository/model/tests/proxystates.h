#pragma once

// The client's side of the tests' identifiers and packed states: the identifier of an Ident on
// the test host, and a packed state read into a proxy as a load does.

#include "orb/calls/orb_proxy.h"
#include "orb/calls/packedobject.h"
#include "orb/tests/brokerfixture.h"
#include "orb/tests/wirefixture.h"
#include "orb/wire/obid.h"
#include "repository/model/tests/statebytes.h"

namespace pim::testing {

// The corporate object the state tests load.
inline const Ident corporateId{"Corporate", 1};

// Made on 127.0.0.1 by process 1000.
inline OBID idOf(const Ident &id)
{
    return OBID(id.serial, 0x7F000001, 1000, id.className.c_str(), id.implementation, id.userData);
}

// Reads the bytes into the proxy as a load does; the stream's error bits afterwards.
inline int unpackInto(ORB_proxy &proxy, const Bytes &bytes)
{
    PackedObject state(ORB_streamBase::decode);
    wire::load(state, bytes);
    proxy.unpack(state);
    return state.error();
}

// The same, and the proxy marked loaded.
inline int loadFrom(ORB_proxy &proxy, const Bytes &bytes)
{
    int error = unpackInto(proxy, bytes);
    proxy.setState(ORB_proxy::loaded);
    return error;
}

// Answers a load ("Interface.0") with the bytes as the object's packed state.
inline ScriptedQueue::Results packedReply(const Bytes &bytes)
{
    return [bytes](MemRecStream &record) {
        PackedObject packed(ORB_streamBase::decode);
        wire::load(packed, bytes);
        record << packed;
    };
}

// The Version section of version "1.1" with the status (a Version::Status), without base.
inline StateBytes &versionSection(StateBytes &state, int status)
{
    state.section("Version").text("1.1").text("first").integer(status).text("").integer(1).integer(2).integer(0);
    return state.text("ann").text("ann").ref(nilIdent).ref(nilIdent).ref(nilIdent);
}

// A file version "orders 1.1" of the file `file` up to its own section; `external` adds the
// remote-file part.
inline StateBytes fileVersionState(int status, const Ident &file, bool external,
                                   const Ident &corporate = {"Corporate", 1})
{
    StateBytes state;
    state.controlled("orders 1.1", corporate, nilIdent);
    versionSection(state, status);
    state.section("FileVersion").integer(0).ref({"Project", 2}).ref({"System", 3}).ref(file).ref({"Config", 4});
    state.ref({"Phase", 5}).ref(nilIdent);
    if (external) state.section("RemoteFile");
    return state;
}

}  // namespace pim::testing
