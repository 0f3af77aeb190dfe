/*
 * Finds the fixture's label printer queues and output folders, picks up the ZPL jobs a printer
 * writes after a chosen moment, and turns those jobs back into pictures for barcode and OCR tools
 * to read. fromFixture reads the env file and yields the LabelPrinter values that ReceivedJobs is
 * built on. A ReceivedJobs made before printing records which jobs the folder already holds, so a
 * later wait returns only the jobs that arrived since. readLabels renders each job through
 * zplGraphics, runs zbarimg on each picture, and runs dmtxread and tesseract when asked.
 */
#include "ThermalPrinters.h"

#include "support/Process.h"
#include "support/ZplGraphics.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace tlp::testing {

QStringList readCodes(const QString& image)
{
    // Each non-empty output line of zbarimg becomes one code; sorting makes the list comparable
    // whatever order the tool reports symbols in.
    QStringList codes = test::toolOutput(QStringLiteral("zbarimg"), {QStringLiteral("-q"), image}).split(u'\n', Qt::SkipEmptyParts);
    codes.sort();
    return codes;
}

LabelPrinters LabelPrinters::fromFixture(const QString& dir)
{
    LabelPrinters p;
    QFile f(dir + QStringLiteral("/env"));
    // Without an env file every field stays empty and both dpi values stay 0, so available() is
    // false.
    if (!f.open(QIODevice::ReadOnly))
        return p;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const int eq = line.indexOf('=');
        // Skips lines without '=' and lines that start with it; a key seen twice keeps its last
        // value, and unknown keys are ignored.
        if (eq <= 0)
            continue;
        const QByteArray key = line.left(eq).trimmed();
        const QString value = QString::fromUtf8(line.mid(eq + 1)).trimmed();
        if (key == "CUPS_SERVER")
            p.server = value;
        else if (key == "TLP_CUPS_QUEUE")
            p.pdfQueue = value;
        else if (key == "TLP_CUPS_OUT")
            p.pdfOut = value;
        else if (key == "TLP_ZEBRA203_QUEUE")
            p.zebra203.queue = value;
        else if (key == "TLP_ZEBRA203_OUT")
            p.zebra203.received = value;
        else if (key == "TLP_ZEBRA300_QUEUE")
            p.zebra300.queue = value;
        else if (key == "TLP_ZEBRA300_OUT")
            p.zebra300.received = value;
    }
    p.zebra203.dpi = 203;
    p.zebra300.dpi = 300;
    // Only a non-empty server is exported, so a missing entry leaves an inherited CUPS_SERVER in
    // place.
    if (!p.server.isEmpty())
        qputenv("CUPS_SERVER", p.server.toUtf8());
    return p;
}

ReceivedJobs::ReceivedJobs(const LabelPrinter& printer) : m_folder(printer.received)
{
    // Records the jobs already present; wait treats any name not in this list as new.
    m_before = QDir(m_folder).entryList({QStringLiteral("job-*.zpl")}, QDir::Files, QDir::Name);
}

QList<QByteArray> ReceivedJobs::wait(int count, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        QStringList fresh;
        for (const QString& name : QDir(m_folder).entryList({QStringLiteral("job-*.zpl")}, QDir::Files, QDir::Name))
            if (!m_before.contains(name))
                fresh << name;
        // Once there are at least count new files, all of them are returned, so a result may hold
        // more than count; adding them to m_before makes the next wait skip them. On timeout an
        // empty list comes back and the record stays unchanged.
        if (fresh.size() >= count) {
            QList<QByteArray> out;
            for (const QString& name : fresh) {
                QFile f(QDir(m_folder).filePath(name));
                f.open(QIODevice::ReadOnly);
                out << f.readAll();
            }
            m_before += fresh;
            return out;
        }
        QThread::msleep(200);
    }
    return {};
}

QList<ReceivedLabel> readLabels(const QList<QByteArray>& jobs, bool withText, QString* error, bool withDataMatrix)
{
    QTemporaryDir work;
    QList<ReceivedLabel> out;
    int serial = 0;
    for (const QByteArray& job : jobs) {
        const QList<QImage> graphics = zplGraphics(job, error);
        // One job without graphics discards the labels read so far and yields an empty list.
        if (graphics.isEmpty())
            return {};
        for (const QImage& dots : graphics) {
            ReceivedLabel label;
            label.dots = dots;
            // serial runs across all jobs, so every picture gets its own file in the temporary
            // folder, which is removed when the function returns.
            const QString path = work.filePath(QStringLiteral("label-%1.png").arg(++serial));
            dots.save(path);
            label.codes = test::toolOutput(QStringLiteral("zbarimg"), {QStringLiteral("-q"), path}).split(u'\n', Qt::SkipEmptyParts);
            if (withDataMatrix) {
                const QString text = test::toolOutput(QStringLiteral("dmtxread"), {QStringLiteral("-n"), path}).trimmed();
                if (!text.isEmpty())
                    label.codes << QStringLiteral("DataMatrix:") + text;
            }
            if (withText) {
                // OCR reads printer dots better three times larger.
                const QString large = work.filePath(QStringLiteral("large-%1.png").arg(serial));
                // Nearest-neighbour scaling keeps the dots sharp-edged instead of blurring them;
                // --psm 6 makes tesseract treat the picture as one uniform block of text, and '-'
                // sends the text to standard output.
                dots.convertToFormat(QImage::Format_Grayscale8)
                    .scaled(dots.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                    .save(large);
                label.text = test::toolOutput(QStringLiteral("tesseract"), {large, QStringLiteral("-"), QStringLiteral("--psm"),
                                                               QStringLiteral("6")});
            }
            out << label;
        }
    }
    return out;
}

} // namespace tlp::testing
