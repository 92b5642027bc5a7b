#pragma once

// A message of a sequence diagram ("etd_event"): an arrow from lifeline to lifeline, drawn as
// a GrEtdEvent with a timing mark text beside each end. Its kind, the property "msg_type"
// ("nested" or empty, "flat", "asynchronous", "return"), decides the arrowhead and the pen once,
// when the message is made or prepared; a later change shows only in a message built anew.
// At commit it records in "msg_action" whether it creates the object it points at (its end
// lies at that object's head) or destroys it (it ends at a termination cross).
//
// The editor cycles through its labels: the text label of its segment, then the end and the
// start timing mark.

#include "diagram/components/framework/editorconnector.h"

namespace pim {

class EventConnector : public EditorConnector {
public:
    using EditorConnector::EditorConnector;
    void *castTo(const std::type_info &type) override;

    // A timing mark becomes the line's text at its end.
    void addLabel(FILabel *label) override;
    void commit() override;
    void prepare() override;
    // Forward: text, end mark, start mark, text; backward the other way round.
    FILabel *primaryLabel(FILabel *given) override;
    FILabel *secondaryLabel(FILabel *given) override;

    // Once per message: the end symbol and the pen by "msg_type".
    void setUpArrow();
    bool endsAtObjectHead();
    bool endsAtTermination();

    int arrowMade() const { return arrowMade_; }

private:
    FILabel *textLabel();
    FILabel *startMark();
    FILabel *endMark();

    int arrowMade_ = 0;
};

}  // namespace pim
