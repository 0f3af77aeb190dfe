#pragma once
// Prepared pages as ZPL II for label printers that take it directly, one
// label format (^XA ... ^XZ) per page, the label's size as ^PW/^LL. Text in
// a plain sans-serif font becomes the printer's scalable font (^A0), the
// bar codes the printer has commands for become those commands (^BC, ^BE,
// ^BU, ^B8, ^B3, ^B2, ^BQ, ^BX), lines, boxes and frames ^GB, ^GD and ^GE;
// everything else (pictures, rich text, other fonts, turned objects, codes
// without a command) is drawn into the printer's dots and sent as ^GFA.

#include "report/Prepared.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QStringList>

namespace tlp::report {

struct ZplOptions
{
    double dpi = 203;       // the printer's resolution
    int copies = 1;
    bool collate = true;    // with several pages: 1,2,3,1,2,3 (else 1,1,2,2,3,3)
    QPointF offsetMm;       // moves everything on the label (a printer's calibration)
    double scale = 1;       // enlarges positions and sizes (a printer that shrinks)
};

// The pages (zero-based indexes) as ZPL; notes receive problems met while
// drawing graphics.
QByteArray writeZpl(const PreparedReport& report, const QList<int>& pages, const ZplOptions& options,
                    QStringList* notes = nullptr);

// All pages into a file.
bool exportZpl(const PreparedReport& report, const QString& fileName, double dpi, QString* error,
               QStringList* notes = nullptr);

} // namespace tlp::report
