// A broker's whole log, which it hands out piece by piece.

#include "orb/brokerproxy.h"

namespace pim {

String BrokerProxy_proxy::logFileContents()
{
    String contents;
    // A failed call gives an empty piece too, which ends the loop.
    for (String piece = logFileContentsStub(); !piece.isEmpty(); piece = logFileContentsStub()) contents += piece;
    return contents;
}

}  // namespace pim
