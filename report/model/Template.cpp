/*
 * Loads, builds, turns into bytes and saves report templates as shared Template objects. load and
 * fromBytes both run TemplateReader::parse and then TemplateReader::resolveInheritance. So a
 * template whose root is an inheriting element comes back already merged with its parent from the
 * same folder. toBytes and save hand the tree to TemplateWriter, and createEmpty builds a minimal
 * tree in memory without parsing.
 */
#include "report/Engine.h"

#include "report/model/TemplateReader.h"
#include "report/model/TemplateWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tlp::report {

std::shared_ptr<Template> Template::load(const QString& path, QString* error)
{
    const QFileInfo info(path);
    // Every early failure goes through here: the message is stored only when the caller passed a
    // pointer, and an empty shared pointer is returned.
    auto fail = [&](const QString& msg) {
        if (error)
            *error = msg;
        return std::shared_ptr<Template>();
    };
    if (!info.exists() || !info.isFile())
        return fail(
            QCoreApplication::translate("tlp::report::Template", "Vorlage \"%1\" nicht gefunden").arg(path));
    // The size is checked before the file is opened, so an oversized file is never read. The MB
    // figures round down: 26 000 000 bytes reports 24.
    if (info.size() > TemplateReader::kMaxFileSize)
        return fail(QCoreApplication::translate("tlp::report::Template",
                                                "Vorlage \"%1\" ist zu groß (%2 MB, höchstens %3 MB)")
                        .arg(path)
                        .arg(info.size() / (1024 * 1024))
                        .arg(TemplateReader::kMaxFileSize / (1024 * 1024)));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return fail(QCoreApplication::translate("tlp::report::Template",
                                                "Vorlage \"%1\" kann nicht gelesen werden: %2")
                        .arg(path, f.errorString()));
    // Reading one byte past the limit lets parse reject a file that grew after the size check,
    // rather than silently cutting it short.
    const QByteArray bytes = f.read(TemplateReader::kMaxFileSize + 1);
    auto t = std::make_shared<Template>();
    t->m_fileName = path;
    // The file's own folder is where resolveInheritance looks for a parent template.
    if (!TemplateReader::parse(bytes, path, *t, error)
        || !TemplateReader::resolveInheritance(*t, info.absolutePath(), 0, error))
        return {};
    return t;
}

std::shared_ptr<Template> Template::fromBytes(const QByteArray& bytes, const QString& nameForMessages,
                                              QString* error)
{
    auto t = std::make_shared<Template>();
    t->m_fileName = nameForMessages;
    if (!TemplateReader::parse(bytes, nameForMessages, *t, error))
        return {};
    const QFileInfo info(nameForMessages);
    // The name is only a label. It gives a folder for the parent lookup only when it is an
    // absolute path into an existing directory; otherwise the folder stays empty, and an
    // inheriting template that names a parent fails.
    const QString folder = info.isAbsolute() && info.dir().exists() ? info.absolutePath() : QString();
    if (!TemplateReader::resolveInheritance(*t, folder, 0, error))
        return {};
    return t;
}

QByteArray Template::toBytes() const
{
    return TemplateWriter::write(*this);
}

bool Template::save(const QString& path, QString* error) const
{
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
    // step leaves the old file untouched. Any of the three steps failing gives the same message
    // with the device's error string.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(toBytes()) < 0 || !f.commit()) {
        if (error)
            *error = QCoreApplication::translate("tlp::report::Template",
                                                 "Vorlage \"%1\" kann nicht gespeichert werden: %2")
                         .arg(path, f.errorString());
        return false;
    }
    return true;
}

std::shared_ptr<Template> Template::createEmpty()
{
    auto t = std::make_shared<Template>();
    // The tree is built directly rather than parsed, so the template has no file name, prolog,
    // data sets or variables.
    t->m_root = std::make_unique<FrNode>();
    FrNode* r = t->m_root.get();
    r->tag = QStringLiteral("TfrxReport");
    r->attrs = {{QStringLiteral("Version"), QStringLiteral("6.9.3")},
                {QStringLiteral("DotMatrixReport"), QStringLiteral("False")},
                {QStringLiteral("ScriptLanguage"), QStringLiteral("PascalScript")},
                {QStringLiteral("ScriptText.Text"), QStringLiteral("begin\r\n\r\nend.")}};
    // Children keep the order they are added in: the data page first, then one report page.
    FrNode* data = r->addChild(QStringLiteral("TfrxDataPage"));
    data->attrs = {{QStringLiteral("Name"), QStringLiteral("Data")},
                   {QStringLiteral("Height"), QStringLiteral("1000")},
                   {QStringLiteral("Left"), QStringLiteral("0")},
                   {QStringLiteral("Top"), QStringLiteral("0")},
                   {QStringLiteral("Width"), QStringLiteral("1000")}};
    FrNode* page = r->addChild(QStringLiteral("TfrxReportPage"));
    page->attrs = {{QStringLiteral("Name"), QStringLiteral("Page1")},
                   {QStringLiteral("PaperWidth"), QStringLiteral("210")},
                   {QStringLiteral("PaperHeight"), QStringLiteral("297")},
                   {QStringLiteral("PaperSize"), QStringLiteral("9")},
                   {QStringLiteral("LeftMargin"), QStringLiteral("10")},
                   {QStringLiteral("RightMargin"), QStringLiteral("10")},
                   {QStringLiteral("TopMargin"), QStringLiteral("10")},
                   {QStringLiteral("BottomMargin"), QStringLiteral("10")}};
    return t;
}

} // namespace tlp::report
