#pragma once
// Writes pages into a PDF file as they come, with no more than a window of
// pages in memory however long the report is. Pages are gathered into parts;
// worker threads draw each part into a PDF document of its own (encoding its
// bar codes on the way), and the parts are joined into the file in order.
// Part boundaries depend on the pages only, so the same pages give the same
// file whatever the number of processor cores.

#include "report/output/PageOutput.h"

#include <memory>

namespace tlp::report {

class PdfPageStream
{
public:
    PdfPageStream(const QString& fileName, const PdfExportOptions& options = {});
    // Stops the workers; a file that was not finished is removed.
    ~PdfPageStream();
    PdfPageStream(const PdfPageStream&) = delete;
    PdfPageStream& operator=(const PdfPageStream&) = delete;

    // Takes the next page. Waits while the workers are a window behind.
    // False once writing has failed (finish() tells why).
    bool addPage(PreparedPage&& page);
    // Draws what is left and completes the file. False with *error when
    // there were no pages or the file cannot be written; no file is left then.
    // Problems met while drawing go to options.notes.
    bool finish(QString* error);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace tlp::report
