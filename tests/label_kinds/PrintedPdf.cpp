/*
 * Reads back what the CUPS PDF queue produced. CupsQueue is parsed from the fixture's env file and
 * exports the server address to this process's environment. PrintedPdf snapshots the output
 * directory in mark(). waitForFiles then polls for new PDFs until their sizes stop changing, and
 * pages() renders each file at 300 dpi and runs zbarimg, plus tesseract when asked, over every
 * page image. Call mark() before a print so that the next wait sees only that print's files.
 */
#include "PrintedPdf.h"

#include "support/Process.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>

namespace tlp::testing {

namespace {

// "job_12.pdf" gives 12; a name without "job_" and digits gives 0 and sorts first. Numeric order
// keeps job_9 before job_10, which name order would reverse.
int jobNumber(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("job_(\\d+)"));
    const auto m = re.match(name);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

CupsQueue CupsQueue::fromFixture(const QString& dir)
{
    CupsQueue q;
    QFile f(dir + QStringLiteral("/env"));
    if (!f.open(QIODevice::ReadOnly))
        return q;
    // Accepts lines such as "export KEY='value'": "export " is removed from the key, and lines
    // with no '=' or a leading '=' are skipped.
    for (const QByteArray& line : f.readAll().split('\n')) {
        const int eq = line.indexOf('=');
        if (eq <= 0)
            continue;
        const QString key = QString::fromUtf8(line.left(eq)).remove(QStringLiteral("export ")).trimmed();
        QString value = QString::fromUtf8(line.mid(eq + 1)).trimmed();
        // When a value starts with a quote, its first and last characters are dropped, so 'abc'
        // becomes abc.
        if (value.size() >= 2 && (value.startsWith(u'\'') || value.startsWith(u'"')))
            value = value.mid(1, value.size() - 2);
        if (key == QLatin1String("CUPS_SERVER"))
            q.server = value;
        else if (key == QLatin1String("TLP_CUPS_QUEUE"))
            q.queue = value;
        else if (key == QLatin1String("TLP_CUPS_OUT"))
            q.outDir = value;
    }
    // Only a non-empty server is exported; a missing file leaves every field empty, so available()
    // is false.
    if (!q.server.isEmpty())
        qputenv("CUPS_SERVER", q.server.toUtf8());
    return q;
}

PrintedPdf::PrintedPdf(const QString& outDir) : m_out(outDir)
{
    mark();
}

void PrintedPdf::mark()
{
    m_before = m_out.entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

QStringList PrintedPdf::waitForFiles(int count, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    // Sizes from the previous poll are kept here. A file counts as complete only when it is
    // non-empty and the same size on two polls 300 ms apart.
    QHash<QString, qint64> sizes;
    while (t.elapsed() < timeoutMs) {
        QStringList complete;
        for (const QString& name : m_out.entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
            if (m_before.contains(name))
                continue;
            const qint64 size = QFileInfo(m_out.filePath(name)).size();
            if (size > 0 && sizes.value(name, -1) == size)
                complete << name;
            sizes[name] = size;
        }
        // At least count files are needed, and more may be returned; callers check the exact
        // number.
        if (complete.size() >= count) {
            std::sort(complete.begin(), complete.end(),
                      [](const QString& a, const QString& b) { return jobNumber(a) < jobNumber(b); });
            QStringList paths;
            for (const QString& name : complete)
                paths << m_out.filePath(name);
            return paths;
        }
        QThread::msleep(300);
    }
    return {};
}

QList<PrintedPdf::Page> PrintedPdf::pages(const QStringList& files, bool withText)
{
    QList<Page> out;
    for (const QString& pdf : files) {
        // The serial number makes each file's image names unique in the work directory, so images
        // from earlier calls are not picked up again.
        const QString prefix = m_work.filePath(QStringLiteral("p%1").arg(++m_serial));
        test::toolOutput(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), pdf, prefix});
        QStringList images = QDir(m_work.path())
                                 .entryList({QFileInfo(prefix).fileName() + QStringLiteral("-*.png")},
                                            QDir::Files, QDir::Name);
        for (const QString& image : images) {
            Page page;
            const QString path = m_work.filePath(image);
            page.codes =
                test::toolOutput(QStringLiteral("zbarimg"), {QStringLiteral("-q"), path}).split(u'\n', Qt::SkipEmptyParts);
            if (withText)
                page.text = test::toolOutput(QStringLiteral("tesseract"),
                                {path, QStringLiteral("-"), QStringLiteral("--psm"), QStringLiteral("6")});
            out << page;
        }
    }
    return out;
}

} // namespace tlp::testing
