#pragma once
// What a print through the private CUPS PDF queue produced: the PDF files
// the queue wrote since a point in time, their pages as 300 dpi images, the
// bar codes on each page (zbarimg) and the text on it (tesseract). The
// queue's PDFs carry no text layer, so text is read back from the image.

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tlp::testing {

// The queue of the CUPS server the fixture started (its env file).
struct CupsQueue
{
    QString server, queue, outDir;
    bool available() const { return !queue.isEmpty(); }
    // Reads DIR/env; sets CUPS_SERVER for this process.
    static CupsQueue fromFixture(const QString& dir);
};

class PrintedPdf
{
  public:
    explicit PrintedPdf(const QString& outDir);

    // Remembers the files there now; later calls look only at newer ones.
    void mark();
    // Waits until `count` new PDF files are complete (non-empty, size stable);
    // returns them in job order.
    QStringList waitForFiles(int count, int timeoutMs = 60000);

    struct Page
    {
        QStringList codes; // "CODE-128:..." / "QR-Code:..."
        QString text;      // as read by OCR
    };
    // Every page of the given files, in order.
    QList<Page> pages(const QStringList& files, bool withText);

  private:
    QDir m_out;
    QStringList m_before;
    QTemporaryDir m_work;
    int m_serial = 0;
};

} // namespace tlp::testing
