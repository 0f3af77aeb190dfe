#pragma once
// Hand-built templates and prepared pages for drawing tests, and helpers that
// run the command-line readers (zbarimg, dmtxread, pdftotext, pdfinfo).

#include "report/Prepared.h"
#include "support/Process.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <initializer_list>
#include <memory>
#include <utility>

namespace tlp::report::test {

// The drawing code needs a GUI application (fonts); one for the whole test program.
inline void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "report_render_test";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

struct CupsTestServer
{
    QString queue;
    QString outDir;
    bool valid() const { return !queue.isEmpty(); }
};

// Reads the env file the CUPS service script wrote (folder in TLP_CUPS_DIR)
// and points CUPS at that server. Call before anything asks for printers:
// the CUPS library keeps the first server it talked to.
inline CupsTestServer cupsTestServer()
{
    CupsTestServer server;
    QFile f(qEnvironmentVariable("TLP_CUPS_DIR") + QStringLiteral("/env"));
    if (!f.open(QIODevice::ReadOnly))
        return server;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const int eq = int(line.indexOf('='));
        if (eq <= 0)
            continue;
        const QByteArray key = line.left(eq);
        const QByteArray value = line.mid(eq + 1);
        if (key == "CUPS_SERVER")
            qputenv("CUPS_SERVER", value);
        else if (key == "TLP_CUPS_QUEUE")
            server.queue = QString::fromUtf8(value);
        else if (key == "TLP_CUPS_OUT")
            server.outDir = QString::fromUtf8(value);
    }
    return server;
}

class TemplateBuilder
{
public:
    TemplateBuilder()
    {
        m_root = std::make_unique<FrNode>();
        m_root->tag = QStringLiteral("TfrxReport");
        m_page = m_root->addChild(QStringLiteral("TfrxReportPage"));
        m_page->setAttr(QStringLiteral("Name"), QStringLiteral("Page1"));
    }
    FrNode* add(const QString& tag, std::initializer_list<std::pair<const char*, QString>> attrs)
    {
        FrNode* n = m_page->addChild(tag);
        n->setAttr(QStringLiteral("Name"), tag.mid(4) + QString::number(++m_count));
        for (const auto& [k, v] : attrs)
            n->setAttr(QString::fromLatin1(k), v);
        return n;
    }
    FrNode* page() { return m_page; }

private:
    std::unique_ptr<FrNode> m_root;
    FrNode* m_page = nullptr;
    int m_count = 0;
};

inline PreparedItem item(const FrNode* node, const QRectF& rectMm, const QString& text = {})
{
    PreparedItem it;
    it.object = node;
    it.kind = objectKindOf(node->tag);
    it.rect = rectMm;
    it.text = text;
    return it;
}

inline PreparedReport singlePage(const QSizeF& paperMm, QList<PreparedItem> items)
{
    PreparedReport r;
    PreparedPage p;
    p.paperSize = paperMm;
    p.items = std::move(items);
    r.pages.append(p);
    return r;
}

using tlp::test::ProcessResult;

inline ProcessResult run(const QString& program, const QStringList& args, int timeoutMs = 60000)
{
    return tlp::test::runProcess(program, args, QProcessEnvironment::systemEnvironment(), QString(), timeoutMs);
}

// Symbols zbarimg finds in an image file, one data text per symbol.
inline QStringList zbarDecode(const QString& imageFile)
{
    const ProcessResult r = run(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), imageFile});
    QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    return lines;
}

} // namespace tlp::report::test
