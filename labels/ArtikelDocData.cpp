/*
 * Loads the documents of one article through qryArtikelDoc into the report data set
 * "Artikeldokumente", and writes a cloud link back through the second query m_qry1Ado. Both
 * loaders build the same statement with docStatement, differ only in its last line, and then pass
 * through open, which closes the query and emits the signal after a failure. The constructor
 * defines the query's fields from the same table that supplies the data set's aliases. Opening
 * enables the data set in the report, and every move emits currentDocumentChanged. The destructor
 * removes the data set from the report it was added to.
 */
#include "labels/ArtikelDocData.h"

#include "db/DbErrors.h"
#include "db/SqlLiterals.h"
#include "db/SqlRun.h"
#include "platform/WaitCursor.h"
#include "report/Report.h"

namespace tlp {

const QString ArtikelDocData::kArtikeldokumente = QStringLiteral("Artikeldokumente");

namespace {

struct DocField
{
    const char* name;
    FieldType type;
    int size;
    const char* alias;
};

// Column name, type, size and alias in one table. The constructor's addField calls and docAliases
// both read it, so a column added here gets its field and its alias together. The integer and
// float columns carry size 0.
const DocField kDocFields[] = {
    {"ARTNR", FieldType::ftString, 20, "ArtNr"},
    {"TYP", FieldType::ftString, 40, "Typ"},
    {"BEZEICHNUNG", FieldType::ftString, 255, "Bezeichnung"},
    {"LFDNR", FieldType::ftInteger, 0, "LfdNr"},
    {"DATEINAME", FieldType::ftString, 100, "DateiName"},
    {"PFADNAME", FieldType::ftString, 200, "PfadName"},
    {"BILDKENNZ", FieldType::ftFloat, 0, "BildKennz"},
    {"CloudLink", FieldType::ftString, 500, "CloudLink"},
};

FieldAliases docAliases()
{
    FieldAliases aliases;
    for (const DocField& f : kDocFields)
        aliases.append({QString::fromLatin1(f.name), QString::fromLatin1(f.alias)});
    return aliases;
}

} // namespace

ArtikelDocData::ArtikelDocData(AdoConnection* connection, AdoQuery& qry1Ado, report::Report& report,
                               QObject* parent)
    : QObject(parent), qryArtikelDoc(QStringLiteral("qryArtikelDoc"), connection, this),
      dsetArtikelDoc(kArtikeldokumente, &qryArtikelDoc, docAliases()), m_qry1Ado(qry1Ado), m_report(report)
{
    for (const DocField& f : kDocFields)
        qryArtikelDoc.addField(QString::fromLatin1(f.name), f.type, f.size);
    qryArtikelDoc.AfterOpen = [this](AdoQuery&) { m_report.setDataSetEnabled(kArtikeldokumente, true); };
    qryArtikelDoc.AfterScroll = [this](AdoQuery&) { Q_EMIT currentDocumentChanged(); };
    m_report.addDataSet(&dsetArtikelDoc, false);
}

ArtikelDocData::~ArtikelDocData()
{
    m_report.removeDataSet(&dsetArtikelDoc);
}

QStringList ArtikelDocData::docStatement(const QString& sArtNr, const QString& lastLine)
{
    // The statement ends with the article condition and then lastLine, so last() is always
    // lastLine. LoadArtikelBilder relies on this layout. The left outer join keeps documents whose
    // article has no MART row; TYP and BEZEICHNUNG are then null.
    return {QStringLiteral("select  MARTBILD.ARTNR , MART.TYP,MART.BEZEICHNUNG,"),
            QStringLiteral(
                "MARTBILD.LFDNR,MARTBILD.DATEINAME,MARTBILD.PFADNAME,MARTBILD.BILDKENNZ,MARTBILD.CloudLink"),
            QStringLiteral("from ~MARTBILD MARTBILD"),
            QStringLiteral("left outer join ~MART MART on MART.ARTNR=MARTBILD.ARTNR"),
            QStringLiteral("where MARTBILD.ARTNR=") + QuotedSqlString(sArtNr),
            lastLine};
}

bool ArtikelDocData::LoadArtikelDoc(const QString& sArtNr, int iDokNr, bool onlyThisDocument)
{
    // Example: iDokNr 3 with onlyThisDocument adds "and MARTBILD.LFDNR=3". With iDokNr 0, or with
    // onlyThisDocument false, the last line is empty and every document of the article is loaded.
    const QString extra = iDokNr > 0 && onlyThisDocument
                              ? QStringLiteral("and MARTBILD.LFDNR=") + IntToSqlText(iDokNr)
                              : QString();
    return open(docStatement(sArtNr, extra));
}

bool ArtikelDocData::LoadArtikelBilder(const QString& sArtNr)
{
    QStringList lines = docStatement(sArtNr, QString());
    // Dropping the empty last line makes last() the where line, which becomes "where
    // MARTBILD.ARTNR=… and MARTBILD.BILDKENNZ=1".
    lines.removeLast();
    lines.last() += QStringLiteral(" and MARTBILD.BILDKENNZ=1");
    return open(lines);
}

bool ArtikelDocData::open(const QStringList& lines)
{
    WaitCursor wait;
    try {
        OpenQueryLines(qryArtikelDoc, lines);
        return qryArtikelDoc.Active();
    } catch (const SilentAbort&) {
    } catch (const DatabaseError&) {
    }
    // Reached only after a caught SilentAbort or DatabaseError; other exceptions pass through.
    // Closing and signalling lets listeners clear what they show of the current document.
    qryArtikelDoc.Close();
    Q_EMIT currentDocumentChanged();
    return false;
}

bool ArtikelDocData::storeCloudLink(const QString& artNr, int lfdNr, const QString& link)
{
    WaitCursor wait;
    try {
        // Runs on m_qry1Ado rather than qryArtikelDoc, so the loaded document list is not
        // replaced. The result of ExecSqlLines is passed on unchanged.
        return ExecSqlLines(m_qry1Ado,
                            {QStringLiteral("update ~MARTBILD set CloudLink=") + QuotedSqlString(link),
                             QStringLiteral("where ARTNR=") + QuotedSqlString(artNr),
                             QStringLiteral("and LFDNR=") + IntToSqlText(lfdNr)});
    } catch (const SilentAbort&) {
    } catch (const DatabaseError&) {
    }
    return false;
}

} // namespace tlp
