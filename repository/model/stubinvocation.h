#pragma once

// How every stub of a repository interface runs its request.

namespace pim {

class ORB_Request;

// Sends the request and decodes its outputs: 0 when the reply came, decoded whole and carried
// no error of the server; else -1, and the stub returns its failure value, not what part of
// the outputs was decoded. The messages stay in the current error handler.
int invokeStub(ORB_Request &request);

}  // namespace pim
