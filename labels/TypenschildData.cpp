/*
 * Runs the SQL behind the type-plate page and exposes its results to the report. The constructor
 * declares the columns of both plate queries and registers the "Typenschild" and
 * "FertigungsTypenFelder" data sets; the destructor removes them. LoadSeriennummern fills
 * qryTypenschilder for the grid and keeps the order number, its text and the article, which
 * LoadTypenschildReport reuses to select one plate, so it has to run first. Texts are read through
 * qryFerTypen and written, like the print stamp, through the shared m_qry1Ado; for iSoftware 2
 * texts are neither read nor written.
 */
#include "labels/TypenschildData.h"

#include "base/MessageDialogs.h"
#include "base/TextFunctions.h"
#include "db/DbErrors.h"
#include "db/SqlLiterals.h"
#include "db/SqlRun.h"
#include "platform/System.h"
#include "platform/WaitCursor.h"
#include "report/Report.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>

namespace tlp {

// Names under which the report knows the two data sets; LoadTypenschildReport also switches them
// on by these names.
const QString TypenschildData::kTypenschild = QStringLiteral("Typenschild");
const QString TypenschildData::kFertigungsTypenFelder = QStringLiteral("FertigungsTypenFelder");

namespace {

using FT = FieldType;

// One column of the plate queries: type and size for the declaration, and for grid columns a
// caption and a width.
struct PlateField
{
    const char* name;
    FT type;
    int size;
    const char* label = nullptr; // grid caption of a visible field
    int width = 0;
};

// The fields of both serial-number queries; the grid shows the first three.
const PlateField kPlateFields[] = {
    {"InventarNr", FT::ftString, 20, QT_TRANSLATE_NOOP("tlp::GridCaptions", "Inv.Nr."), 14},
    {"SerienNr", FT::ftString, 30, QT_TRANSLATE_NOOP("tlp::GridCaptions", "SerienNr"), 20},
    {"LfdNr", FT::ftInteger, 0, QT_TRANSLATE_NOOP("tlp::GridCaptions", "LfdNr"), 5},
    {"ArtNr", FT::ftString, 20},
    {"Typ", FT::ftString, 40},
    {"Bezeichnung", FT::ftString, 255},
    {"Einheit", FT::ftString, 10},
    {"ArtikelHersteller", FT::ftString, 30},
    {"Artikelart", FT::ftInteger, 0},
    {"Obergruppe", FT::ftString, 25},
    {"Gruppe", FT::ftString, 25},
    {"Untergruppe", FT::ftString, 25},
    {"Einzelartikel", FT::ftInteger, 0},
    {"UrsprungsLand", FT::ftString, 6},
    {"LagerOrt", FT::ftString, 20},
    {"Kennz1", FT::ftString, 15},
    {"Kennz2", FT::ftString, 15},
    {"Kennz3", FT::ftString, 15},
    {"Kennz4", FT::ftString, 15},
    {"Kennz5", FT::ftString, 15},
};

// "Typenschild" offers the fields in the order of the statement.
FieldAliases plateAliases()
{
    // This order differs from kPlateFields: ArtNr and LfdNr come first, as in the select. Each
    // field is offered under its own name.
    static const char* const order[] = {"ArtNr",         "LfdNr",         "SerienNr", "InventarNr",
                                        "Typ",           "Bezeichnung",   "Einheit",  "ArtikelHersteller",
                                        "Artikelart",    "Obergruppe",    "Gruppe",   "Untergruppe",
                                        "Einzelartikel", "UrsprungsLand", "LagerOrt", "Kennz1",
                                        "Kennz2",        "Kennz3",        "Kennz4",   "Kennz5"};
    FieldAliases aliases;
    for (const char* name : order)
        aliases.append({QString::fromLatin1(name), QString::fromLatin1(name)});
    return aliases;
}

// "FertigungsTypenFelder" offers FELD1 to FELD10 and hides ID and ARTNR.
FieldAliases textAliases()
{
    FieldAliases aliases;
    // One alias per text field, so the count follows kTextCount.
    for (int i = 1; i <= TypenschildData::kTextCount; ++i)
        aliases.append({QStringLiteral("FELD%1").arg(i), QStringLiteral("FELD%1").arg(i)});
    return aliases;
}

QString failureText(std::exception_ptr error)
{
    const QString text = ErrorText(error);
    // An error without text still gets a readable message.
    return text.isEmpty() ? QCoreApplication::translate("tlp::TypenschildData", "Unbekannter Fehler") : text;
}

void showQueryError(const QString& what, std::exception_ptr error)
{
    // Beeps, then shows heading and error text, joined by the "[LF]" marker, as one error dialog.
    systemServices().beep();
    ShowMessageDlg(what + QStringLiteral("[LF]") + failureText(error), {}, MsgDlgType::Error,
                   MsgDlgButton::OK);
}

} // namespace

TypenschildData::TypenschildData(AdoConnection* connection, AdoQuery& qry1Ado, report::Report& report,
                                 QObject* parent)
    : QObject(parent), qryTypenschilder(QStringLiteral("qryTypenschilder"), connection, this),
      qryTypenschilderReport(QStringLiteral("qryTypenschilderReport"), connection, this),
      qryFerTypen(QStringLiteral("qryFerTypen"), connection, this),
      dsetTypenschilderReport(kTypenschild, &qryTypenschilderReport, plateAliases()),
      dsetFerTypen(kFertigungsTypenFelder, &qryFerTypen, textAliases()), m_qry1Ado(qry1Ado), m_report(report)
{
    // Only the grid query gets visible columns; the report query declares the same fields hidden.
    declareFields(qryTypenschilder, true);
    declareFields(qryTypenschilderReport, false);
    // Both additions are undone in the destructor, so the report keeps no pointers to these data
    // sets after this object is gone.
    m_report.addDataSet(&dsetTypenschilderReport, false);
    m_report.addDataSet(&dsetFerTypen, false);
}

TypenschildData::~TypenschildData()
{
    m_report.removeDataSet(&dsetTypenschilderReport);
    m_report.removeDataSet(&dsetFerTypen);
}

void TypenschildData::declareFields(AdoQuery& query, bool visible)
{
    for (const PlateField& f : kPlateFields)
        query.addField(QString::fromLatin1(f.name), f.type, f.size,
                       f.label ? QString::fromUtf8(f.label) : QString(), f.width, visible && f.label);
}

QStringList TypenschildData::seriennummernStatement(int iFertAuftrNr, const QString& auftrNrText,
                                                    const QString& artNr, const QString* inventarNr) const
{
    // The order number picks the table, while the order's text forms the where clause. Example:
    // iFertAuftrNr 0 and artNr "A1" read MARTEINZ rows whose ARTNR equals the quoted "A1", ordered
    // by IDENTNR.
    const bool order = iFertAuftrNr > 0;
    const QString table = order ? QStringLiteral("FERETEIL") : QStringLiteral("MARTEINZ");
    // Without a host switch there is no top-group column: the field stays empty.
    const QString obergruppe =
        sObergruppe.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("MART.") + sObergruppe;
    QStringList lines = {
        QStringLiteral("select %1.ARTNR ArtNr,%1.LFDNR LfdNr, %1.IDENTNR SerienNr, %1.INVENTARNR InventarNr,")
            .arg(table),
        QStringLiteral(
            "MART.Typ, MART.Bezeichnung, MART.Einheit, MART.Hersteller ArtikelHersteller, MART.Artikelart,"),
        obergruppe + QStringLiteral(" Obergruppe, MART.GRUPPE Gruppe, MART.UNTGRUPPE Untergruppe,"),
        QStringLiteral("MART.Einzelartikel, MART.URSPRLAND UrsprungsLand, MART.LAGERORT LagerOrt,"),
        QStringLiteral("MART.KENNZ1 Kennz1, MART.KENNZ2 Kennz2, MART.KENNZ3 Kennz3, MART.KENNZ4 Kennz4, "
                       "MART.KENNZ5 Kennz5"),
        QStringLiteral("from ~%1 %1").arg(table),
        QStringLiteral("left outer join ~MART MART on MART.ARTNR = %1.ARTNR").arg(table),
        order ? QStringLiteral("where FERETEIL.AUFTRNR=") + NumberTextToSql(auftrNrText)
              : QStringLiteral("where MARTEINZ.ARTNR=") + QuotedSqlString(artNr),
    };
    // The inventory filter goes before ORDER BY, which always ends the statement.
    if (inventarNr)
        lines << QStringLiteral("and   %1.INVENTARNR=").arg(table) + QuotedSqlString(*inventarNr);
    lines << QStringLiteral("ORDER BY %1.IDENTNR").arg(table);
    return lines;
}

bool TypenschildData::LoadSeriennummern(int iFertAuftrNr, const QString& auftrNrText, QString& artNr)
{
    WaitCursor wait;
    // Stored before the query, so even after a failed load LoadTypenschildReport aims at this
    // order.
    m_auftrNr = iFertAuftrNr;
    m_auftrNrText = auftrNrText;
    try {
        OpenQueryLines(qryTypenschilder, seriennummernStatement(iFertAuftrNr, auftrNrText, artNr));
        if (iFertAuftrNr > 0)
            artNr = FieldAsTrimmedString(qryTypenschilder, QStringLiteral("ArtNr"));
        // m_artNr is set on both paths, so the report query never keeps an article from an earlier
        // load.
        m_artNr = artNr;
        return true;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        qryTypenschilder.Close();
        // The plates and texts must not belong to another article.
        if (iFertAuftrNr > 0)
            artNr.clear();
        m_artNr = artNr;
        showQueryError(tr("Fehler bei der Abfrage der Serien-Nummern: "), error);
        return false;
    }
}

bool TypenschildData::LoadTypenschildReport(const QString& sInventarNr)
{
    WaitCursor wait;
    // The guard's destructor runs on every exit, success, failure or exception, so both data sets
    // are switched on again even after something disabled them.
    struct SwitchOn
    {
        TypenschildData* d;
        ~SwitchOn()
        {
            d->m_report.setDataSetEnabled(kTypenschild, true);
            d->m_report.setDataSetEnabled(kFertigungsTypenFelder, true);
        }
    } switchOn{this};
    try {
        // Uses order and article of the last LoadSeriennummern, so the plate belongs to the grid
        // it was chosen from.
        OpenQueryLines(qryTypenschilderReport,
                       seriennummernStatement(m_auftrNr, m_auftrNrText, m_artNr, &sInventarNr));
        return true;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        qryTypenschilderReport.Close();
        // The failing statement is put on the clipboard so it can be inspected.
        CopyTextToClipboard(qryTypenschilderReport.sqlText());
        showQueryError(tr("Fehler bei der Abfrage der Inventar-Nummer: "), error);
        return false;
    }
}

QStringList TypenschildData::LoadTypenTexte(const QString& artNr)
{
    // Ten empty strings, kept as they are when the read fails, because readTypenTexte then leaves
    // them untouched.
    QStringList texts(kTextCount);
    readTypenTexte(artNr, texts);
    return texts;
}

bool TypenschildData::readTypenTexte(const QString& artNr, QStringList& texts)
{
    // Filled locally and assigned at the end, so `texts` changes only on success.
    QStringList read(kTextCount);
    // For iSoftware 2 no query runs, and ten empty texts count as a successful read.
    if (iSoftware != 2) {
        try {
            OpenQueryLines(qryFerTypen,
                           {QStringLiteral("SELECT * FROM ~FERTYPEN  where ARTNR=") + QuotedSqlString(artNr)});
        } catch (...) {
            // The layer has shown the database error.
            qryFerTypen.Close();
            return false;
        }
        // No row for the article gives ten empty texts; with several rows only the current one is
        // read.
        if (!qryFerTypen.IsEmpty())
            for (int i = 0; i < kTextCount; ++i)
                read[i] = FieldAsTrimmedString(qryFerTypen, QStringLiteral("FELD%1").arg(i + 1));
    }
    texts = read;
    return true;
}

bool TypenschildData::SaveTypenTexte(const QString& artNr, const QStringList& texts)
{
    if (iSoftware == 2)
        return true;
    // Eleven values: the article followed by one value per text field.
    QStringList insert = {
        QStringLiteral("insert into ~FERTYPEN"),
        QStringLiteral(" (ARTNR,FELD1,FELD2,FELD3,FELD4,FELD5,FELD6,FELD7,FELD8,FELD9,FELD10) values ("),
        QuotedSqlString(artNr) + QStringLiteral(",")};
    for (int i = 0; i < kTextCount; ++i)
        insert << QuotedSqlString(texts.value(i)) +
                      (i + 1 < kTextCount ? QStringLiteral(",") : QStringLiteral(")"));

    // The delete and the insert stand or fall together: a failed insert
    // must not leave the article without its texts.
    QSqlDatabase db = QSqlDatabase::database(m_qry1Ado.connectionName(), false);
    // A transaction is used only when the driver supports it and it begins; otherwise delete and
    // insert run one after the other without one.
    const bool transaction =
        db.isValid() && db.driver() && db.driver()->hasFeature(QSqlDriver::Transactions) && db.transaction();
    bool ok = false;
    try {
        // The insert runs only after the delete succeeded.
        ok = ExecSqlLines(m_qry1Ado,
                          {QStringLiteral("DELETE FROM ~FERTYPEN where ARTNR=") + QuotedSqlString(artNr)}) &&
             ExecSqlLines(m_qry1Ado, insert);
        if (transaction) {
            if (ok && !db.commit()) {
                // The commit's error text is taken before the rollback can replace it.
                const QString error = db.lastError().text();
                db.rollback();
                systemServices().beep();
                ShowMessageDlg(error, {}, MsgDlgType::Warning, MsgDlgButton::OK);
                ok = false;
            } else if (!ok) {
                // A failed delete or insert is rolled back, so the old row remains.
                db.rollback();
            }
        }
    } catch (...) {
        if (transaction)
            db.rollback();
        // Every path closes and clears the query, which stampOrderHead and this method share.
        CloseAndClearQuery(m_qry1Ado);
        return false;
    }
    CloseAndClearQuery(m_qry1Ado);
    return ok;
}

bool TypenschildData::stampOrderHead(int iFertAuftrNr, const QString& strKurzname, const QDate& day)
{
    try {
        // Writes the user's short name and the day into the head row of iFertAuftrNr; an exception
        // counts as a failure and returns false after the query is cleared.
        const bool ok =
            ExecSqlLines(m_qry1Ado, {
                                        QStringLiteral("update ~FERAGKOP set"),
                                        QStringLiteral("TYPENSCHILD_DRUCK_VON=") +
                                            QuotedSqlString(strKurzname) + QStringLiteral(","),
                                        QStringLiteral("TYPENSCHILD_DRUCK_DATUM=") + DateToSqlLiteral(day),
                                        QStringLiteral("where AUFTRNR=") + IntToSqlText(iFertAuftrNr),
                                    });
        CloseAndClearQuery(m_qry1Ado);
        return ok;
    } catch (...) {
        CloseAndClearQuery(m_qry1Ado);
        return false;
    }
}

} // namespace tlp
