#pragma once
// Layout faults still open in the simulators and fun labs, in one list that the journeys and the
// sweeps both read: a fault the list names is printed instead of failing, until its mend takes
// its line out. A line names the simulator kind of the entry (or the lab's route), the rule's
// words in the fault's line, what is wrong and, where the fault is open only there, a part of
// the place (a window size).
#include <QString>

namespace test_support {

struct OpenLayoutFault {
    const char* unit;
    const char* part;
    const char* what;
    const char* where = "";
};

// What a location shows, as the list names it: the simulator kind of a shipped entry's pages
// ("/simulator/<id>/run" → its kind), else the location's path ("/labs/dry-ice").
QString layoutUnit(const QString& location);

// The open line that covers a fault of the unit, or nullptr.
const OpenLayoutFault* openLayoutFault(const QString& unit, const QString& fault);

}  // namespace test_support
