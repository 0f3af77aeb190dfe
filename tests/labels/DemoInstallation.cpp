#include "DemoInstallation.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace tlp::testing {

bool DemoInstallation::create()
{
    QProcess p;
    p.start(QStringLiteral(TLP_SOURCE_DIR "/scripts/make-demo"), {m_dir.path()});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        m_error = QString::fromLocal8Bit(p.readAllStandardError());
        return false;
    }
    return true;
}

void DemoInstallation::writeCfg(const QStringList& lines) const
{
    QFile f(cfgFile());
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write("[FrmMainTalomirLabelPrint]\r\n");
    for (const QString& line : lines)
        f.write(line.toUtf8() + "\r\n");
}

bool DemoInstallation::exec(const QStringList& statements)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("demo-setup"));
        db.setDatabaseName(database());
        ok = db.open();
        QSqlQuery q(db);
        for (const QString& s : statements)
            if (ok && !q.exec(s)) {
                m_error = q.lastError().text();
                ok = false;
            }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("demo-setup"));
    return ok;
}

void DemoInstallation::writeListingTemplate(const QString& subFolder) const
{
    auto memo = [](const QString& name, const QString& text) {
        return QStringLiteral("<TfrxMemoView Name=\"%1\" Left=\"0\" Top=\"0\" Width=\"700\" Height=\"10\" Text=\"%2\"/>")
            .arg(name, text.toHtmlEscaped().replace(u'"', QStringLiteral("&#34;")));
    };
    auto band = [&](const QString& tag, const QString& name, int top, const QString& dataSet, const QString& text) {
        return QStringLiteral("<%1 Name=\"%2\" Left=\"0\" Top=\"%3\" Width=\"700\" Height=\"10\" DataSetName=\"%4\">%5</%1>")
            .arg(tag, name)
            .arg(top)
            .arg(dataSet, memo(name + QStringLiteral("Memo"), text));
    };
    const QString body =
        band(QStringLiteral("TfrxMasterData"), QStringLiteral("MD"), 0, QStringLiteral("Einzelartikel"),
             QStringLiteral("I:[Einzelartikel.\"EinzelLfdNr\"]:[Einzelartikel.\"ArtNr\"]:[Einzelartikel.\"InventarNr\"]:"
                            "[Einzelartikel.\"MArtFilBestand_LagerOrt\"]")) +
        band(QStringLiteral("TfrxDetailData"), QStringLiteral("DZ"), 20, QStringLiteral("ArtikelZubehoer"),
             QStringLiteral("Z:[ArtikelZubehoer.\"ArtNr\"]:[ArtikelZubehoer.\"TextOhneRtf\"]")) +
        band(QStringLiteral("TfrxDetailData"), QStringLiteral("DS"), 40, QStringLiteral("ArtikelStückliste"),
             QStringLiteral("S:[ArtikelStückliste.\"ArtikelNr\"]")) +
        band(QStringLiteral("TfrxDetailData"), QStringLiteral("DT"), 60, QStringLiteral("ArtikelText"),
             QStringLiteral("T:[ArtikelText.\"Kurzname\"]:[ArtikelText.\"TextOhneRtf\"]"));
    const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TfrxReport Version=\"6.9\">"
                                       "<TfrxReportPage Name=\"Page1\" PaperWidth=\"210\" PaperHeight=\"2000\" "
                                       "LeftMargin=\"0\" RightMargin=\"0\" TopMargin=\"0\" BottomMargin=\"0\">%1"
                                       "</TfrxReportPage></TfrxReport>\n")
                            .arg(body);
    QFile f(formFolder() + QStringLiteral("/") + subFolder + QStringLiteral("/Liste.fr3"));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(xml.toUtf8());
}

QStringList DemoInstallation::commandLine(const QStringList& modeSwitches) const
{
    QStringList args = {QStringLiteral("/K=") + iniBase(), QStringLiteral("/U=DEMO"), QStringLiteral("/P=demo"),
                        QStringLiteral("/VANTOR")};
    return args + modeSwitches;
}

} // namespace tlp::testing
