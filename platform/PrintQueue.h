#pragma once
// What the system's print spooler says about a queue before a job goes to
// it, and whether it took the job that was just sent. Qt hands finished
// jobs to the spooler without reporting a refusal, so a queue that stopped
// or rejects jobs would otherwise swallow a print unnoticed.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace tlp {

struct PrintQueueState
{
    bool reachable = false; // the spooler answered and knows the queue
    bool stopped = false;   // jobs are held until the queue is started again
    bool accepting = true;  // new jobs are taken at all
    QString message;        // the spooler's reason, when it gives one
};

// The state of the named queue. Also resets what lastPrintJobRefusal() sees.
PrintQueueState printQueueState(const QString& queue);

// After a job was handed to the spooler on this thread: empty when it was
// taken, else the spooler's reason.
QString lastPrintJobRefusal();

// What the spooler says the printer behind a queue prints with.
struct PrintQueueDevice
{
    int dpi = 0;          // its default resolution; 0: not known
    bool color = true;    // false for printers that print one colour (label printers)
};
PrintQueueDevice printQueueDevice(const QString& queue);

// Whether printer queues are the spooler's, which take PDF jobs.
bool spoolerTakesPdf();

// Hands a PDF file to the queue with job options (name, value), as a
// printer's print dialog would. False with the spooler's reason in *error.
bool sendPdfPrintJob(const QString& queue, const QString& title, const QString& pdfFile,
                     const QList<QPair<QByteArray, QByteArray>>& options, QString* error);

// Hands data to the queue as they are, past its driver (ZPL for a label
// printer). False with the spooler's reason in *error.
bool sendRawPrintJob(const QString& queue, const QString& title, const QByteArray& data, QString* error);

} // namespace tlp
