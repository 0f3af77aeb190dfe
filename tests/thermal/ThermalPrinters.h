#pragma once
// The label printers of the fixture (scripts/services/label-printers): their
// queues and the folders where the listener keeps the jobs, and what a job
// shows once its graphics are turned back into dots: the codes zbarimg reads
// and the text tesseract reads.

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tlp::testing {

struct LabelPrinter
{
    QString queue, received;
    int dpi = 0;
};

struct LabelPrinters
{
    QString server, pdfQueue, pdfOut;
    LabelPrinter zebra203, zebra300;
    bool available() const { return !zebra203.queue.isEmpty() && !zebra300.queue.isEmpty(); }
    // Reads DIR/env; sets CUPS_SERVER for this process.
    static LabelPrinters fromFixture(const QString& dir);
};

// The jobs a printer receives from now on.
class ReceivedJobs
{
  public:
    explicit ReceivedJobs(const LabelPrinter& printer);
    // Waits until `count` new jobs are there; returns their contents in order.
    QList<QByteArray> wait(int count, int timeoutMs = 90000);

  private:
    QString m_folder;
    QStringList m_before;
};

struct ReceivedLabel
{
    QImage dots;        // as the printer would print it
    QStringList codes;  // "CODE-128:...", "QR-Code:..."
    QString text;       // OCR, when asked for
};

// The codes zbarimg reads in an image ("CODE-128:...", ...), sorted.
QStringList readCodes(const QString& image);

// Every graphic of the jobs as a label; an error names what could not be
// read. withDataMatrix adds "DataMatrix:..." codes (dmtxread).
QList<ReceivedLabel> readLabels(const QList<QByteArray>& jobs, bool withText, QString* error,
                                bool withDataMatrix = false);

} // namespace tlp::testing
