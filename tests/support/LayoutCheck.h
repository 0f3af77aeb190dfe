#pragma once
// What a clerk sees wrong on a printed label, checked on prepared pages:
// an object reaching past the printable area of its page (the margins), and
// a text that does not fit its box, so that it is cut off or drawn over the
// band above or below.

#include "report/Prepared.h"

#include <QStringList>

namespace tlp::testing {

// One line per fault ("Seite 1, qrInv: ..."); empty when the pages are clean.
QStringList layoutFaults(const report::PreparedReport& report);

} // namespace tlp::testing
