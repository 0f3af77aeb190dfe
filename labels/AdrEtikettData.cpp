/*
 * Supplies two report data sets for address labels: Adresse, filled by qryAdrEtikett from a search
 * text or a chosen address number, and Ansprechpartner, filled by qryAdrAnsprEtikett with the
 * contact persons of the address the first query is on. Column lists declare each query's fields,
 * grid captions and the names templates see, and statement builders give the SQL as lines for
 * OpenQueryLines. Scrolling qryAdrEtikett reloads the contact query; opening it reports the row
 * count and, for a taken-over address, asks loadArtikel for that address's articles. Each load
 * switches its data set off in the report while the query opens and on again afterwards.
 */
#include "labels/AdrEtikettData.h"

#include "base/MessageDialogs.h"
#include "base/TextFunctions.h"
#include "db/DbErrors.h"
#include "db/SqlLiterals.h"
#include "db/SqlRun.h"
#include "platform/System.h"
#include "platform/WaitCursor.h"
#include "report/Report.h"

#include <QCoreApplication>

namespace tlp {

// The same names register the data sets and switch them off and on in the loads.
const QString AdrEtikettData::kAdresse = QStringLiteral("Adresse");
const QString AdrEtikettData::kAnsprechpartner = QStringLiteral("Ansprechpartner");

namespace {

using FT = FieldType;

// One query field: database name, type, size, the alias templates use (empty means the name
// itself), grid caption and grid width; declare passes "shown in the grid" exactly when a caption
// is set.
struct Column
{
    QString name;
    FT type;
    int size;
    QString alias; // name templates use
    QString label; // grid caption of a visible column
    int width = 0;
};

// The address columns in the order of the statement.
QList<Column> adrColumns()
{
    // Kept in the same order as the select list of adrStatement, so KENNZ29 to FirmenID follow
    // USTID here just as hostColumns follows USTID there.
    QList<Column> c = {
        {"ADRNR", FT::ftInteger, 0, "AdrNr", QT_TRANSLATE_NOOP("tlp::GridCaptions", "AdrNr."), 10},
        {"KURZNAME", FT::ftString, 40, "Kurzname", QT_TRANSLATE_NOOP("tlp::GridCaptions", "Kurzname"), 40},
        {"ANSCHRIFT", FT::ftString, 160, "NameFirma", QT_TRANSLATE_NOOP("tlp::GridCaptions", "Name/Firma"),
         30},
        {"STR", FT::ftString, 40, "Str", {}},
        {"LANDKENNZ", FT::ftString, 5, "LandKennz", {}},
        {"PLZ", FT::ftString, 10, "PLZ", {}},
        {"ORT", FT::ftString, 40, "Ort", QT_TRANSLATE_NOOP("tlp::GridCaptions", "Ort"), 26},
        {"LAND", FT::ftString, 40, "Land", QT_TRANSLATE_NOOP("tlp::GridCaptions", "Land"), 20},
        {"SPRACHE", FT::ftString, 1, "Sprache", {}},
        {"TELGESCH", FT::ftString, 30, "TelGesch", {}},
        {"TELPRIV", FT::ftString, 30, "TelPriv", {}},
        {"TELMOBIL", FT::ftString, 30, "TelMobil", {}},
        {"TELEFAX", FT::ftString, 30, "Telefax", {}},
        {"MAIL", FT::ftString, 100, "Mail", {}},
        {"STICHWORT", FT::ftString, 200, "Stichwort", {}},
        {"KUNDENNR", FT::ftInteger, 0, "KundenNr", {}},
        {"LIEFERNR", FT::ftInteger, 0, "LieferNr", {}},
    };
    // KENNZ1 to KENNZ28, each a string of size 6 whose alias is its own name.
    for (int i = 1; i <= 28; ++i)
        c.append({QStringLiteral("KENNZ%1").arg(i), FT::ftString, 6, QStringLiteral("KENNZ%1").arg(i), {}});
    c.append({"BEMERKUNG", FT::ftString, 250, "Bemerkung", {}});
    c.append({"HOMEPAGE", FT::ftString, 100, "Homepage", {}});
    c.append({"FILIALE", FT::ftString, 5, "Filiale", {}});
    // AUFTR_KENNZ1 to 9 here; 10 to 12 come after the host columns, as in the statement.
    for (int i = 1; i <= 9; ++i)
        c.append({QStringLiteral("AUFTR_KENNZ%1").arg(i),
                  FT::ftString,
                  10,
                  QStringLiteral("AUFTR_KENNZ%1").arg(i),
                  {}});
    c.append({"STEUERNUMMER", FT::ftString, 30, "SteuerNr", {}});
    c.append({"USTID", FT::ftString, 0, "USTID", {}});
    c.append({"KENNZ29", FT::ftString, 6, "KENNZ29", {}});
    c.append({"KENNZ30", FT::ftString, 6, "KENNZ30", {}});
    c.append({"SKYPE_NAME", FT::ftString, 100, "SkypeName", {}});
    c.append({"AUFTRAGSART", FT::ftInteger, 0, "AuftragsArt", {}});
    c.append({"ID_STRING", FT::ftString, 30, "ID_STRING", {}});
    c.append({"FirmenID", FT::ftInteger, 0, "FirmenID", {}});
    for (int i = 10; i <= 12; ++i)
        c.append({QStringLiteral("AUFTR_KENNZ%1").arg(i),
                  FT::ftString,
                  10,
                  QStringLiteral("AUFTR_KENNZ%1").arg(i),
                  {}});
    c.append({"MatrikelNr", FT::ftString, 0, "MatrikelNr", {}});
    return c;
}

QList<Column> ansprColumns()
{
    // These names are the column aliases ansprStatement selects, so no separate alias is needed,
    // except AnsprPartnerHauptAnsprPartn, which templates see as AnsprPartnerKennzHauptAnsprPartn.
    QList<Column> c = {
        {"AnsprPartnerKurzname",
         FT::ftString,
         40,
         {},
         QT_TRANSLATE_NOOP("tlp::GridCaptions", "Kurzname"),
         20},
        {"AnsprPartnerNachname",
         FT::ftString,
         30,
         {},
         QT_TRANSLATE_NOOP("tlp::GridCaptions", "Nachname"),
         10},
        {"AnsprPartnerVorname", FT::ftString, 0, {}, QT_TRANSLATE_NOOP("tlp::GridCaptions", "Vorname"), 10},
        {"AnsprPartnerAbt", FT::ftString, 50, {}, {}},
        {"AnsprPartnerPerAnrede", FT::ftString, 50, {}, {}},
        {"AnsprPartnerTelGesch", FT::ftString, 30, {}, {}},
        {"AnsprPartnerTelPriv", FT::ftString, 30, {}, {}},
        {"AnsprPartnerTelMobil", FT::ftString, 30, {}, {}},
        {"AnsprPartnerFax", FT::ftString, 30, {}, {}},
        {"AnsprPartnerMail", FT::ftString, 100, {}, {}},
        {"AnsprPartnerBem", FT::ftString, 255, {}, {}},
        {"AnsprPartnerAnrede", FT::ftString, 50, {}, {}},
        {"AnsprPartnerKurzzeichen", FT::ftString, 5, {}, {}},
        {"AnsprPartnerTitel", FT::ftString, 40, {}, {}},
        {"AnsprPartnerFunktion", FT::ftString, 30, {}, {}},
        {"AnsprPartnerBriefanrede", FT::ftString, 50, {}, {}},
        {"AnsprPartnerGebTag", FT::ftDateTime, 0, {}, {}},
        {"AnsprPartnerHomepage", FT::ftString, 60, {}, {}},
        {"AnsprPartnerHauptAnsprPartn", FT::ftInteger, 0, "AnsprPartnerKennzHauptAnsprPartn", {}},
        {"AnsprPartnerPGPKey", FT::ftString, 255, {}, {}},
        {"AnsprPartnerGeschlecht", FT::ftInteger, 0, {}, {}},
        {"AnsprPartnerGruppe", FT::ftInteger, 0, {}, {}},
    };
    // AnsprPartnerKennz1 to 20, matching the KENNZ1 to KENNZ20 aliases in the statement.
    for (int i = 1; i <= 20; ++i)
        c.append({QStringLiteral("AnsprPartnerKennz%1").arg(i), FT::ftString, 6, {}, {}});
    c.append({"AnsprPartnerKennzIdString", FT::ftString, 30, {}, {}});
    c.append({"AnsprPartnerKennzSkypeName", FT::ftString, 100, {}, {}});
    c.append({"AnsprPartnerKennzInaktiv", FT::ftInteger, 0, {}, {}});
    return c;
}

void declare(AdoQuery& q, const QList<Column>& columns)
{
    // The last argument is true exactly for columns with a caption, such as ADRNR, KURZNAME,
    // ANSCHRIFT, ORT and LAND.
    for (const Column& c : columns)
        q.addField(c.name, c.type, c.size, c.label, c.width, !c.label.isEmpty());
}

FieldAliases aliasesOf(const QList<Column>& columns)
{
    FieldAliases aliases;
    // Every column gets one entry, falling back to its own name: ADRNR maps to AdrNr, STR to Str,
    // AnsprPartnerAbt to itself.
    for (const Column& c : columns)
        aliases.append({c.name, c.alias.isEmpty() ? c.name : c.alias});
    return aliases;
}

QString failureText(std::exception_ptr error)
{
    // An error whose text is empty still gives a message.
    const QString text = ErrorText(error);
    return text.isEmpty() ? QCoreApplication::translate("tlp::AdrEtikettData", "Unbekannter Fehler") : text;
}

QString adrErrorText(std::exception_ptr error)
{
    return QCoreApplication::translate("tlp::AdrEtikettData", "Fehler bei der Abfrage der Adresse: [LF]") +
           failureText(error);
}

} // namespace

// Both data sets wrap the member queries and take their aliases from the same column lists that
// declare uses for the fields, so names and aliases stay in step.
AdrEtikettData::AdrEtikettData(AdoConnection* connection, AdoQuery& qry1Ado, report::Report& report,
                               QObject* parent)
    : QObject(parent), qryAdrEtikett(QStringLiteral("qryAdrEtikett"), connection, this),
      qryAdrAnsprEtikett(QStringLiteral("qryAdrAnsprEtikett"), connection, this),
      dsetAdrEtikett(kAdresse, &qryAdrEtikett, aliasesOf(adrColumns())),
      dsetAdrAnsprEtikett(kAnsprechpartner, &qryAdrAnsprEtikett, aliasesOf(ansprColumns())),
      m_qry1Ado(qry1Ado), m_report(report)
{
    declare(qryAdrEtikett, adrColumns());
    declare(qryAdrAnsprEtikett, ansprColumns());
    // After every open the row count is reported and articles may be loaded; after every scroll
    // the contact persons of the new current address are reloaded.
    qryAdrEtikett.AfterOpen = [this](AdoQuery&) { qryAdrEtikettAfterOpen(); };
    qryAdrEtikett.AfterScroll = [this](AdoQuery&) { LoadAdrAnsprEtikett(); };
    m_report.addDataSet(&dsetAdrEtikett, false);
    m_report.addDataSet(&dsetAdrAnsprEtikett, false);
}

AdrEtikettData::~AdrEtikettData()
{
    // Both data sets leave the report so it keeps no pointers to these members.
    m_report.removeDataSet(&dsetAdrEtikett);
    m_report.removeDataSet(&dsetAdrAnsprEtikett);
}

// Builds a LIKE pattern: each '*' and each space becomes '%', and '%' goes on both ends, so "Meier
// GmbH" gives "%Meier%GmbH%", which matches any text holding both parts in that order.
QString AdrEtikettData::searchPattern(const QString& sSuchtext)
{
    QString text = sSuchtext;
    text.replace(u'*', u'%');
    text.replace(u' ', u'%');
    return QStringLiteral("%") + text + QStringLiteral("%");
}

QStringList AdrEtikettData::adrStatement(const QString& sSuchtext) const
{
    QString condition;
    QString order;
    // Without a search text only the address iAdrNr is selected; with one, four columns are
    // searched and the rows are sorted by short name.
    if (sSuchtext.isEmpty()) {
        condition = QStringLiteral("ADR.ADRNR=") + IntToSqlText(iAdrNr);
    } else {
        const QString like = QStringLiteral(" like ") + QuotedSqlString(searchPattern(sSuchtext));
        condition = QStringLiteral("ADR.ADRNR") + like + QStringLiteral(" or ADR.KUNDENNR") + like +
                    QStringLiteral(" or ADR.KURZNAME") + like + QStringLiteral(" or ADR.ANSCHRIFT") + like;
        order = QStringLiteral(" order by ADR.KURZNAME");
    }
    const QString empty = QuotedSqlString(QString());
    // When iSoftware is 1 the six columns come from ADR; otherwise empty texts and zeros are
    // selected under the same names, so the fields of adrColumns are present either way.
    const QString hostColumns =
        iSoftware == 1
            ? QStringLiteral(
                  "ADR.KENNZ29, ADR.KENNZ30,ADR.SKYPE_NAME, ADR.AUFTRAGSART,ADR.ID_STRING, ADR.FirmenID,")
            : empty + QStringLiteral(" as KENNZ29,") + empty + QStringLiteral(" as KENNZ30,") + empty +
                  QStringLiteral(" as SKYPE_NAME,") + QStringLiteral("0 as AUFTRAGSART,") + empty +
                  QStringLiteral(" as ID_STRING,") + QStringLiteral("0 as FirmenID,");
    // Each entry is one line for OpenQueryLines; the order line is appended last, and only when
    // searching.
    QStringList lines = {
        QStringLiteral("select "),
        QStringLiteral(
            "ADR.ADRNR, ADR.KURZNAME, ADR.ANSCHRIFT, ADR.STR, ADR.LANDKENNZ, ADR.PLZ, ADR.ORT, ADR.LAND,"),
        QStringLiteral("ADR.SPRACHE, ADR.TELGESCH, ADR.TELPRIV, ADR.TELMOBIL, ADR.TELEFAX, ADR.MAIL,"),
        QStringLiteral("ADR.STICHWORT, ADR.KUNDENNR, ADR.LIEFERNR,"),
        QStringLiteral(
            "ADR.KENNZ1, ADR.KENNZ2, ADR.KENNZ3, ADR.KENNZ4, ADR.KENNZ5, ADR.KENNZ6, ADR.KENNZ7, ADR.KENNZ8, "
            "ADR.KENNZ9, ADR.KENNZ10, ADR.KENNZ11,"),
        QStringLiteral(
            "ADR.KENNZ12, ADR.KENNZ13, ADR.KENNZ14, ADR.KENNZ15, ADR.KENNZ16, ADR.KENNZ17, ADR.KENNZ18, "
            "ADR.KENNZ19, ADR.KENNZ20,"),
        QStringLiteral(
            "ADR.KENNZ21, ADR.KENNZ22, ADR.KENNZ23, ADR.KENNZ24, ADR.KENNZ25, ADR.KENNZ26, ADR.KENNZ27, "
            "ADR.KENNZ28,"),
        QStringLiteral("ADR.BEMERKUNG, ADR.HOMEPAGE, ADR.FILIALE,"),
        QStringLiteral(
            "ADR.AUFTR_KENNZ1, ADR.AUFTR_KENNZ2, ADR.AUFTR_KENNZ3, ADR.AUFTR_KENNZ4, ADR.AUFTR_KENNZ5, "
            "ADR.AUFTR_KENNZ6,"),
        QStringLiteral("ADR.AUFTR_KENNZ7, ADR.AUFTR_KENNZ8, ADR.AUFTR_KENNZ9, ADR.STEUERNUMMER, ADR.USTID,"),
        hostColumns,
        QStringLiteral("ADR.AUFTR_KENNZ10, ADR.AUFTR_KENNZ11, ADR.AUFTR_KENNZ12, ADR.MatrikelNr"),
        QStringLiteral("from ~ADR ADR"),
        QStringLiteral("where ") + condition,
    };
    if (!order.isEmpty())
        lines << order;
    return lines;
}

QStringList AdrEtikettData::ansprStatement(int adrNr) const
{
    // The Skype column follows iSoftware as in adrStatement; without sPartnerName the last line is
    // an empty string, otherwise it narrows the result to that one partner.
    return {
        QStringLiteral("select "),
        QStringLiteral(
            "ADRANSPR.PARTNERNAME AnsprPartnerKurzname, ADRANSPR.NAME AnsprPartnerNachname, ADRANSPR.VORNAME "
            "AnsprPartnerVorname,"),
        QStringLiteral(
            "ADRANSPR.ABT AnsprPartnerAbt, ADRANSPR.PERSANR AnsprPartnerPerAnrede, ADRANSPR.TELGESCH "
            "AnsprPartnerTelGesch,"),
        QStringLiteral(
            "ADRANSPR.TELPRIV AnsprPartnerTelPriv, ADRANSPR.TELMOBIL AnsprPartnerTelMobil, ADRANSPR.TELEFAX "
            "AnsprPartnerFax, ADRANSPR.MAIL AnsprPartnerMail,"),
        QStringLiteral(
            "ADRANSPR.BEMERKUNG AnsprPartnerBem, ADRANSPR.ANREDE AnsprPartnerAnrede, ADRANSPR.KURZZEICHEN "
            "AnsprPartnerKurzzeichen,"),
        QStringLiteral(
            "ADRANSPR.TITEL AnsprPartnerTitel, ADRANSPR.FUNKTION AnsprPartnerFunktion, ADRANSPR.BRIEFANREDE "
            "AnsprPartnerBriefanrede, ADRANSPR.GEBURTSTAG AnsprPartnerGebTag,"),
        QStringLiteral("ADRANSPR.WWW AnsprPartnerHomepage, "),
        QStringLiteral("ADRANSPR.KENNZHANSP AnsprPartnerHauptAnsprPartn,"),
        QStringLiteral(
            "ADRANSPR.PGPKey AnsprPartnerPGPKey, ADRANSPR.GESCHLECHT AnsprPartnerGeschlecht, ADRANSPR.GRUPPE "
            "AnsprPartnerGruppe,"),
        QStringLiteral(
            "ADRANSPR.KENNZ1 AnsprPartnerKennz1, ADRANSPR.KENNZ2 AnsprPartnerKennz2, ADRANSPR.KENNZ3 "
            "AnsprPartnerKennz3, ADRANSPR.KENNZ4 AnsprPartnerKennz4, ADRANSPR.KENNZ5 AnsprPartnerKennz5, "
            "ADRANSPR.KENNZ6 AnsprPartnerKennz6,"),
        QStringLiteral(
            "ADRANSPR.KENNZ7 AnsprPartnerKennz7, ADRANSPR.KENNZ8 AnsprPartnerKennz8, ADRANSPR.KENNZ9 "
            "AnsprPartnerKennz9, ADRANSPR.KENNZ10 AnsprPartnerKennz10, ADRANSPR.KENNZ11  "
            "AnsprPartnerKennz11, "
            "ADRANSPR.KENNZ12 AnsprPartnerKennz12,"),
        QStringLiteral(
            "ADRANSPR.KENNZ13 AnsprPartnerKennz13, ADRANSPR.KENNZ14 AnsprPartnerKennz14, ADRANSPR.KENNZ15 "
            "AnsprPartnerKennz15, ADRANSPR.KENNZ16 AnsprPartnerKennz16,"),
        QStringLiteral(
            "ADRANSPR.KENNZ17 AnsprPartnerKennz17, ADRANSPR.KENNZ18 AnsprPartnerKennz18, ADRANSPR.KENNZ19 "
            "AnsprPartnerKennz19, ADRANSPR.KENNZ20 AnsprPartnerKennz20,"),
        QStringLiteral("ADRANSPR.ID_STRING AnsprPartnerKennzIdString, "),
        iSoftware == 1 ? QStringLiteral("ADRANSPR.SKYPE_NAME AnsprPartnerKennzSkypeName,")
                       : QuotedSqlString(QString()) + QStringLiteral(" as AnsprPartnerKennzSkypeName,"),
        QStringLiteral("ADRANSPR.INAKTIV AnsprPartnerKennzInaktiv"),
        QStringLiteral("from ~ADRANSPR ADRANSPR"),
        QStringLiteral("where ADRANSPR.ADRNR=") + IntToSqlText(adrNr),
        sPartnerName.isEmpty() ? QString()
                               : QStringLiteral("and ADRANSPR.PARTNERNAME=") + QuotedSqlString(sPartnerName),
    };
}

bool AdrEtikettData::LoadAdrEtikett(const QString& sSuchtext)
{
    WaitCursor wait;
    // The SwitchOn guard's destructor switches the data set back on at both returns, including
    // after an error.
    m_report.setDataSetEnabled(kAdresse, false);
    struct SwitchOn
    {
        AdrEtikettData* d;
        ~SwitchOn() { d->m_report.setDataSetEnabled(kAdresse, true); }
    } switchOn{this};
    try {
        // Opening can run the AfterOpen and AfterScroll handlers set in the constructor, so the
        // contact query and the article load may happen within this call.
        OpenQueryLines(qryAdrEtikett, adrStatement(sSuchtext));
        return true;
    } catch (...) {
        // The exception is taken before Close, so the message reports the failed open.
        const std::exception_ptr error = std::current_exception();
        qryAdrEtikett.Close();
        // The failed statement goes to the clipboard before the beep and the error dialog; the
        // caller gets false.
        CopyTextToClipboard(qryAdrEtikett.sqlText());
        systemServices().beep();
        ShowMessageDlg(adrErrorText(error), {}, MsgDlgType::Error, MsgDlgButton::OK);
        return false;
    }
}

void AdrEtikettData::qryAdrEtikettAfterOpen()
{
    Q_EMIT rowCountChanged(qryAdrEtikett.RecordCount());
    // Articles are requested only for a taken-over address (iAdrNr above 0) and only when
    // loadArtikel is set; the argument is a where clause with order over MARTEINZ.
    if (iAdrNr > 0 && loadArtikel)
        loadArtikel(QStringLiteral("where MARTEINZ.ADRNUMMER=") + IntToSqlText(iAdrNr) +
                    QStringLiteral(" order by MARTEINZ.ARTNR, MARTEINZ.INVENTARNR"));
}

bool AdrEtikettData::LoadAdrAnsprEtikett()
{
    WaitCursor wait;
    m_report.setDataSetEnabled(kAnsprechpartner, false);
    struct SwitchOn
    {
        AdrEtikettData* d;
        ~SwitchOn() { d->m_report.setDataSetEnabled(kAnsprechpartner, true); }
    } switchOn{this};
    if (contactPanels)
        contactPanels(!sPartnerName.isEmpty());
    // Without an open query or a current row, adrNr is 0 and the statement still runs with
    // ADRNR=0.
    const int adrNr = qryAdrEtikett.Active() && qryAdrEtikett.currentRow() >= 0
                          ? FieldAsInteger(qryAdrEtikett, QStringLiteral("ADRNR"))
                          : 0;
    try {
        OpenQueryLines(qryAdrAnsprEtikett, ansprStatement(adrNr));
        return true;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        qryAdrAnsprEtikett.Close();
        systemServices().beep();
        ShowMessageDlg(adrErrorText(error), {}, MsgDlgType::Error, MsgDlgButton::OK);
        return false;
    }
}

bool AdrEtikettData::takeOver()
{
    // The address under the cursor becomes iAdrNr, or 0 when there is none.
    iAdrNr = qryAdrEtikett.Active() && qryAdrEtikett.currentRow() >= 0
                 ? FieldAsInteger(qryAdrEtikett, QStringLiteral("AdrNr"))
                 : 0;
    // An empty search selects just that address, and the AfterOpen handler can then load its
    // articles.
    return LoadAdrEtikett(QString());
}

} // namespace tlp
