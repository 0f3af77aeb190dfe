/*
 * Loads the label data for one order: it builds the case, head and position statements line by
 * line, opens them into the three queries, and sums two case counters through the shared helper
 * query m_qry1Ado. The constructor declares every query field from the Field tables and registers
 * the four data sets with the report, so they know their fields before the first load.
 * PositionenDataSet and casesFor turn the per-position quotient AnzahlKisten into a whole, capped
 * case count. qryAuftrPositionenAfterScroll rebuilds the in-memory table of running numbers each
 * time the positions query moves or closes. loaded() only turns true once LoadAuftrag has run
 * through.
 */
#include "labels/AuftrEtiData.h"

#include "base/MessageDialogs.h"
#include "db/DbErrors.h"
#include "db/SqlLiterals.h"
#include "db/SqlRun.h"
#include "platform/System.h"
#include "platform/WaitCursor.h"
#include "report/Report.h"

#include <cmath>

#include <QCoreApplication>

namespace tlp {

// The names under which the report knows the four data sets; setDataSetEnabled takes the same
// names, so a data set and its switch always match.
const QString AuftrEtiData::kKisten = QStringLiteral("Kisten");
const QString AuftrEtiData::kAuftrag = QStringLiteral("Auftrag");
const QString AuftrEtiData::kPositionen = QStringLiteral("Positionen");
const QString AuftrEtiData::kPositionenKisten = QStringLiteral("PositionenKisten");

namespace {

using FT = FieldType;

// One field declaration handed to AdoQuery::addField; the tables below are walked by declare in
// their written order.
struct Field
{
    const char* name;
    FT type;
    // Length of string fields; the numeric entries leave it 0.
    int size = 0;
    const char* label = nullptr; // grid caption of a visible field ("~" breaks the line)
    // Column width given to addField together with the caption; 0 where the entry has no caption.
    int width = 0;
};

// Article fields of cases and positions, in the order of the statements.
const Field kArticleFields[] = {
    {"Typ", FT::ftString, 40},
    {"Bezeichnung", FT::ftString, 255},
    {"OberGruppe", FT::ftString, 50},
    {"Gruppe", FT::ftString, 50},
    {"UntGruppe", FT::ftString, 50},
    {"Einheit", FT::ftString, 10},
    {"Hersteller", FT::ftString, 30},
    {"UrsprLand", FT::ftString, 6},
    {"NettoGewicht", FT::ftFloat},
    {"BruttoGewicht", FT::ftFloat},
    {"Abmessungen", FT::ftString, 20},
    {"Volumen", FT::ftFloat},
    {"Stromverbrauch", FT::ftFloat},
    {"ArtikelArt", FT::ftSmallint},
    {"EinzelArtikel", FT::ftSmallint},
    {"EinzelArtikelVerk", FT::ftSmallint},
    {"Lagerort", FT::ftString, 20},
    {"Wert", FT::ftBCD},
    {"KundArtNr", FT::ftString, 40},
    {"Verp_Abmessungen", FT::ftString, 20},
    {"Verp_Volumen", FT::ftFloat},
    {"Verp_Einheit", FT::ftFloat},
    {"Verk_Abmessungen", FT::ftString, 20},
    {"Verk_Volumen", FT::ftFloat},
    {"Verk_Verp_Einheit", FT::ftFloat},
    {"Verk_NettoGewicht", FT::ftFloat},
    {"Verk_BruttoGewicht", FT::ftFloat},
    {"IntraStatNr", FT::ftString, 30},
    {"Ladeeinheit", FT::ftInteger},
};

// Head fields; only entries with a caption become visible columns, so Adresse, Str and the rest
// stay hidden although declare is called with visible true.
const Field kAuftragFields[] = {
    {"AuftrNr", FT::ftInteger, 0, QT_TRANSLATE_NOOP("tlp::GridCaptions", "Auftr.Nr."), 8},
    {"AdrKurzname", FT::ftString, 40, QT_TRANSLATE_NOOP("tlp::GridCaptions", "Kunde"), 20},
    {"Adresse", FT::ftString, 160},
    {"Str", FT::ftString, 40},
    {"LandKennz", FT::ftString, 5},
    {"PLZ", FT::ftString, 10},
    {"Ort", FT::ftString, 40},
    {"Land", FT::ftString, 40},
    {"VeranstName", FT::ftString, 40, QT_TRANSLATE_NOOP("tlp::GridCaptions", "VA-Name"), 30},
    {"VeranstOrt", FT::ftString, 30, QT_TRANSLATE_NOOP("tlp::GridCaptions", "VA-Ort"), 20},
    {"VeranstRaum", FT::ftString, 20},
    {"VeranstVonDat", FT::ftDateTime},
    {"VeranstVonZeit", FT::ftString, 5},
    {"VeranstVonText", FT::ftString, 20},
    {"VeranstBisDat", FT::ftDateTime},
    {"VeranstBisZeit", FT::ftString, 5},
    {"VeranstBisText", FT::ftString, 20},
    {"DatumVon", FT::ftDateTime},
    {"ZeitVon", FT::ftString, 5},
    {"DatumBis", FT::ftDateTime},
    {"ZeitBis", FT::ftString, 5},
    {"Versandart", FT::ftString, 40},
    {"Versandtext", FT::ftString, 40},
    {"Bemerkung", FT::ftString, 100},
};

// The positions grid shows these, in this order; the rest stays hidden.
const Field kPositionenVisible[] = {
    {"AuftrMenge", FT::ftFloat, 0, QT_TRANSLATE_NOOP("tlp::GridCaptions", "Auftr.\nMenge"), 5},
    {"FremdMenge", FT::ftFloat, 0, QT_TRANSLATE_NOOP("tlp::GridCaptions", "Fremd-\nMenge"), 6},
    {"ReserveMenge", FT::ftFloat, 0, QT_TRANSLATE_NOOP("tlp::GridCaptions", "Reserve-\nMenge"), 7},
    {"Einheit", FT::ftString, 10, QT_TRANSLATE_NOOP("tlp::GridCaptions", "Einheit"), 6},
    {"Verp_Einheit", FT::ftFloat, 0, QT_TRANSLATE_NOOP("tlp::GridCaptions", "Verp.\nEinheit"), 10},
    {"AnzahlKisten", FT::ftFloat, 0, QT_TRANSLATE_NOOP("tlp::GridCaptions", "Anzahl\nKisten"), 6},
    {"PosNr", FT::ftSmallint, 0, QT_TRANSLATE_NOOP("tlp::GridCaptions", "Kap."), 5},
    {"UntPosNr", FT::ftSmallint, 0, QT_TRANSLATE_NOOP("tlp::GridCaptions", "Pos."), 7},
    {"Bezeichnung", FT::ftString, 255, QT_TRANSLATE_NOOP("tlp::GridCaptions", "Bezeichnung"), 85},
};

// Position fields that appear only in the positions statement; they stay hidden and are declared
// before the article fields.
const Field kPositionenOwn[] = {
    {"AktAusgmenge", FT::ftFloat},        {"AusgFremdMenge", FT::ftFloat},
    {"PacklistMenge", FT::ftFloat},       {"BishRueckmenge", FT::ftFloat},
    {"BishRueckFremdmenge", FT::ftFloat}, {"StatusNr", FT::ftSmallint},
    {"StatusText", FT::ftString, 4},      {"KennzMieteVerkauf", FT::ftSmallint},
    {"ZentralLagerMenge", FT::ftFloat},   {"OriginalMenge", FT::ftFloat},
    {"ArtNr", FT::ftString, 20},
};

// Visible case fields; AuftrNr and ArtNr are added hidden in the constructor before these.
const Field kKistenVisible[] = {
    {"KisteNr", FT::ftInteger, 0, QT_TRANSLATE_NOOP("tlp::GridCaptions", "KisteNr"), 11},
    {"Bezeichnung", FT::ftString, 255, QT_TRANSLATE_NOOP("tlp::GridCaptions", "Bezeichnung"), 96},
    {"Verp_Einheit", FT::ftFloat, 0, QT_TRANSLATE_NOOP("tlp::GridCaptions", "Verp_Einheit"), 11},
    {"Einheit", FT::ftString, 10, QT_TRANSLATE_NOOP("tlp::GridCaptions", "Einheit"), 15},
};

// Case-insensitive lookup among the fields already declared on the query; declare relies on it so
// a name listed in two tables is added only once.
bool declared(const AdoQuery& q, const char* name)
{
    for (const FieldDef& d : q.persistentFields())
        if (d.FieldName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Adds each field not yet declared. The first declaration of a name wins, so the order of declare
// calls decides caption and visibility. A field is visible only when the call asks for it and the
// entry has a caption.
template <std::size_t N> void declare(AdoQuery& q, const Field (&fields)[N], bool visible)
{
    for (const Field& f : fields)
        if (!declared(q, f.name))
            q.addField(QString::fromLatin1(f.name), f.type, f.size,
                       f.label ? QString::fromUtf8(f.label) : QString(), f.width, visible && f.label);
}

// Templates see the fields under their own names (no alias list); the
// lists below only make them known before the first load.
FieldAliases namesOf(const AdoQuery& q, const QStringList& extra = {})
{
    // Every declared field and every extra name is mapped to itself, so templates use the column
    // names as they are.
    FieldAliases aliases;
    for (const FieldDef& d : q.persistentFields())
        aliases.append({d.FieldName, d.FieldName});
    for (const QString& e : extra)
        aliases.append({e, e});
    return aliases;
}

// Middle part of the article select list, shared by kistenStatement and positionenStatement. Each
// line ends in a comma because the caller's next line continues the list.
const QStringList kArticleLines = {
    QStringLiteral(
        "MART.Stromverbrauch,MART.ArtikelArt,MART.EinzelArtikel,MART.EinzelArtikelVerk,MART.Lagerort,"),
    QStringLiteral("MART.Wert, MART.KundArtNr,"),
    QStringLiteral("MART.Verp_Abmessungen, MART.Verp_Volumen,MART.Verp_Einheit,"),
    QStringLiteral("MART.Verk_Abmessungen, MART.Verk_Volumen,MART.Verk_Verp_Einheit,"),
    QStringLiteral("MART.Verk_NettoGewicht, MART.Verk_BruttoGewicht,"),
};

// The text of the caught error, or a translated fallback when ErrorText gives an empty string, so
// the dialog never ends in a bare colon.
QString failureText(std::exception_ptr error)
{
    const QString text = ErrorText(error);
    return text.isEmpty() ? QCoreApplication::translate("tlp::AuftrEtiData", "Unbekannter Fehler") : text;
}

} // namespace

// NaN fails both comparisons below, so it is caught here together with zero and negative values.
// Example: 2.5 gives ceil(2.499999999) = 3; 0.3 gives 1; 3.0000000001 gives ceil(2.9999999991) = 3
// instead of 4.
int casesFor(double anzahlKisten)
{
    if (std::isnan(anzahlKisten) || anzahlKisten <= 0)
        return 0;
    // Infinity, which can come from a tiny packaging unit, also compares greater and is cut to the
    // cap.
    if (anzahlKisten > kMaxCasesPerPosition)
        return kMaxCasesPerPosition;
    // A quotient a hair above a whole number (binary fractions) is that number.
    return int(std::ceil(anzahlKisten - 1e-9));
}

// Only AnzahlKisten is replaced, by the rounded and capped count, with a case-insensitive name
// match. Null values and all other fields pass through unchanged.
QVariant PositionenDataSet::value(const QString& field) const
{
    const QVariant v = QueryDataSet::value(field);
    if (field.compare(QLatin1String("AnzahlKisten"), Qt::CaseInsensitive) == 0 && !v.isNull())
        return casesFor(v.toDouble());
    return v;
}

// The index >= 0 test keeps a -1 from fieldIndex (no AnzahlKisten field) from matching a negative
// index.
QVariant PositionenDataSet::valueAt(int index) const
{
    const QVariant v = QueryDataSet::valueAt(index);
    if (index >= 0 && index == fieldIndex(QStringLiteral("AnzahlKisten")) && !v.isNull())
        return casesFor(v.toDouble());
    return v;
}

// The data sets are first built with empty alias lists and then replaced in the body, once the
// fields are declared.
AuftrEtiData::AuftrEtiData(AdoConnection* connection, AdoQuery& qry1Ado, report::Report& report,
                           QObject* parent)
    : QObject(parent), qryAuftrEtiKisten(QStringLiteral("qryAuftrEtiKisten"), connection, this),
      qryAuftrag(QStringLiteral("qryAuftrag"), connection, this),
      qryAuftrPositionen(QStringLiteral("qryAuftrPositionen"), connection, this),
      dsetAuftrEtiKisten(kKisten, &qryAuftrEtiKisten), dsetAuftrag(kAuftrag, &qryAuftrag),
      dsetAuftrPositionen(kPositionen, &qryAuftrPositionen), dsetAuftrPositionenKisten(kPositionenKisten),
      m_qry1Ado(qry1Ado), m_report(report)
{

    // The statement selects these two columns, but the cases grid does not show them.
    qryAuftrEtiKisten.addField(QStringLiteral("AuftrNr"), FT::ftInteger, 0, {}, 0, false);
    qryAuftrEtiKisten.addField(QStringLiteral("ArtNr"), FT::ftString, 20, {}, 0, false);
    // Visible fields go before the article fields, so the shared Bezeichnung, Einheit and
    // Verp_Einheit keep their caption and stay visible.
    declare(qryAuftrEtiKisten, kKistenVisible, true);
    declare(qryAuftrEtiKisten, kArticleFields, false);
    declare(qryAuftrag, kAuftragFields, true);
    // Same order as for cases: the visible entries claim the names that the article table repeats.
    declare(qryAuftrPositionen, kPositionenVisible, true);
    declare(qryAuftrPositionen, kPositionenOwn, false);
    declare(qryAuftrPositionen, kArticleFields, false);

    // The data sets know their fields before the first load (designer).
    dsetAuftrEtiKisten = QueryDataSet(kKisten, &qryAuftrEtiKisten,
                                      namesOf(qryAuftrEtiKisten, {QStringLiteral("Muss_In_Packstueck")}));
    // The head and positions need no extra names: every column their statements select is declared
    // above. The cases statement also selects Muss_In_Packstueck, which is why that name is passed
    // as an extra.
    dsetAuftrag = QueryDataSet(kAuftrag, &qryAuftrag, namesOf(qryAuftrag));
    dsetAuftrPositionen = PositionenDataSet(kPositionen, &qryAuftrPositionen, namesOf(qryAuftrPositionen));
    // The cases table starts with its one field LfdNr and no rows, so the report sees the field
    // before any position is current.
    RowTable empty;
    empty.fields = {QStringLiteral("LfdNr")};
    dsetAuftrPositionenKisten.setTable(empty);

    // Both moving and closing rebuild the table; after closing, Active() is false, so the table
    // becomes empty.
    qryAuftrPositionen.AfterScroll = [this](AdoQuery&) { qryAuftrPositionenAfterScroll(); };
    connect(&qryAuftrPositionen, &AdoQuery::closed, this, [this] { qryAuftrPositionenAfterScroll(); });

    // The data sets are switched on through setDataSetEnabled, in LoadAuftrag and in the scroll
    // handler, once their data is there.
    m_report.addDataSet(&dsetAuftrEtiKisten, false);
    m_report.addDataSet(&dsetAuftrag, false);
    m_report.addDataSet(&dsetAuftrPositionen, false);
    m_report.addDataSet(&dsetAuftrPositionenKisten, false);
}

// Takes out the four data sets registered in the constructor, before the members themselves are
// destroyed.
AuftrEtiData::~AuftrEtiData()
{
    m_report.removeDataSet(&dsetAuftrEtiKisten);
    m_report.removeDataSet(&dsetAuftrag);
    m_report.removeDataSet(&dsetAuftrPositionen);
    m_report.removeDataSet(&dsetAuftrPositionenKisten);
}

// Cases of drive orders for the order with status 5 and type 2 or 6, limited to articles that must
// go in a package. The sub-query drops a case when a later drive order (higher ID) of type 5 for
// the same order touches the same case. Rows are sorted by case number.
QStringList AuftrEtiData::kistenStatement(int iFertAuftrNr)
{
    return QStringList{
               QStringLiteral("select StockLogFahrauftrag.AuftrNr, StockLogFahrauftrag.ArtNr,"),
               QStringLiteral("StockLogKisten.KisteNr, MART.Typ, MART.Bezeichnung,"),
               QStringLiteral(
                   "MART.OberGruppe,MART.Gruppe,MART.UntGruppe,MART.Einheit,MART.Hersteller,MART.UrsprLand,"
                   "MART.NettoGewicht,MART.BruttoGewicht,MART.Abmessungen,MART.Volumen,"),
           } +
           kArticleLines +
           QStringList{
               QStringLiteral("MART.IntraStatNr, MART.Ladeeinheit, MART.Muss_In_Packstueck"),
               QStringLiteral("from ~StockLogFahrauftragPos StockLogFahrauftragPos"),
               QStringLiteral(
                   "left outer join ~StockLogFahrauftrag StockLogFahrauftrag on StockLogFahrauftrag.ID = "
                   "StockLogFahrauftragPos.StockLogFahrauftrag_ID"),
               QStringLiteral("left outer join ~StockLogKisten StockLogKisten on StockLogKisten.ID = "
                              "StockLogFahrauftragPos.StockLogKiste_ID"),
               QStringLiteral("left outer join ~MART MART on MART.ARTNR = StockLogFahrauftrag.ArtNr"),
               QStringLiteral("where StockLogFahrauftrag.Auftrnr = ") + IntToSqlText(iFertAuftrNr),
               QStringLiteral("and  StockLogFahrauftrag.Status = 5"),
               QStringLiteral("and MART.Muss_In_Packstueck=1"),
               QStringLiteral(
                   "and ( StockLogFahrauftrag.Auftragsart=2 or StockLogFahrauftrag.Auftragsart=6)"),
               QStringLiteral("and"),
               QStringLiteral("("),
               // The sub-query's tables carry the prefix marker like all others.
               QStringLiteral("select count(*) from ~StockLogFahrauftragPos StockLogFahrauftragPos2"),
               QStringLiteral(
                   "left outer join ~StockLogFahrauftrag StockLogFahrauftrag2 on StockLogFahrauftrag2.ID = "
                   "StockLogFahrauftragPos2.StockLogFahrauftrag_ID"),
               QStringLiteral("where StockLogFahrauftrag2.AuftrNr=StockLogFahrauftrag.AuftrNr"),
               QStringLiteral(
                   "and StockLogFahrauftragPos2.StockLogKiste_ID = StockLogFahrauftragPos.StockLogKiste_ID"),
               QStringLiteral("and StockLogFahrauftrag2.Auftragsart=5"),
               QStringLiteral("and StockLogFahrauftrag2.ID > StockLogFahrauftrag.ID"),
               QStringLiteral(") = 0"),
               QStringLiteral("order by StockLogKisten.KisteNr"),
           };
}

// One head row from MAUFKO for the order number, which is turned into SQL text by IntToSqlText.
QStringList AuftrEtiData::auftragStatement(int iFertAuftrNr)
{
    return {
        QStringLiteral("select MAUFKO.AuftrNr,"),
        QStringLiteral("MAUFKO.AdrKurzname, MAUFKO.Adresse, MAUFKO.Str, "
                       "MAUFKO.LandKennz,MAUFKO.PLZ,MAUFKO.Ort,MAUFKO.Land,"),
        QStringLiteral("MAUFKO.VeranstName,MAUFKO.VeranstOrt,MAUFKO.VeranstRaum,"),
        QStringLiteral("MAUFKO.VeranstVonDat,MAUFKO.VeranstVonZeit,MAUFKO.VeranstVonText,"),
        QStringLiteral("MAUFKO.VeranstBisDat,MAUFKO.VeranstBisZeit,MAUFKO.VeranstBisText, "),
        QStringLiteral("MAUFKO.DatumVon, MAUFKO.ZeitVon, MAUFKO.DatumBis, MAUFKO.ZeitBis, "),
        QStringLiteral("MAUFKO.Versandart,MAUFKO.Versandtext,MAUFKO.Bemerkung"),
        QStringLiteral("from ~MAUFKO MAUFKO"),
        QStringLiteral("where AuftrNr = ") + IntToSqlText(iFertAuftrNr),
    };
}

// AnzahlKisten is computed in SQL as AuftrMenge / VERP_EINHEIT. The VERP_EINHEIT > 0 condition
// keeps the divisor positive, but a tiny positive unit still gives a huge quotient, which casesFor
// caps. With alsoNonCaseArticles the case-article line is replaced by an empty line.
QStringList AuftrEtiData::positionenStatement(int iFertAuftrNr, bool alsoNonCaseArticles)
{
    return QStringList{
               QStringLiteral("select MAUFPO.AuftrMenge, MAUFPO.FremdMenge, MAUFPO.ReserveMenge,"),
               QStringLiteral("MAUFPO.AuftrMenge /  MART.VERP_EINHEIT as AnzahlKisten,"),
               QStringLiteral(
                   "MAUFPO.AktAusgmenge, MAUFPO.AusgFremdMenge, MAUFPO.PacklistMenge, MAUFPO.BishRueckmenge, "
                   "MAUFPO.BishRueckFremdmenge,"),
               QStringLiteral("MAUFPO.PosNr,MAUFPO.UntPosNr,MAUFPO.StatusNr,MAUFPO.StatusText, "
                              "MAUFPO.KennzMieteVerkauf, "
                              "MAUFPO.ZentralLagerMenge, MAUFPO.OriginalMenge,"),
               QStringLiteral(
                   "MART.ArtNr, MART.Typ, MART.Bezeichnung, MART.OberGruppe,MART.Gruppe,MART.UntGruppe,"),
               QStringLiteral(
                   "MART.Einheit,MART.Hersteller,MART.UrsprLand,MART.NettoGewicht,MART.BruttoGewicht,"
                   "MART.Abmessungen,MART.Volumen,"),
           } +
           kArticleLines +
           QStringList{
               QStringLiteral("MART.IntraStatNr, MART.Ladeeinheit"),
               QStringLiteral("from ~MAUFPO MAUFPO"),
               QStringLiteral("left outer join ~MART MART on MART.ARTNR=MAUFPO.ARTNR"),
               QStringLiteral("where AuftrNr=") + IntToSqlText(iFertAuftrNr),
               QStringLiteral("and MART.ARTIKELART <= 2"),
               QStringLiteral("and MAUFPO.AUFTRMENGE > 0"),
               QStringLiteral("and MART.VERP_EINHEIT > 0"),
               alsoNonCaseArticles
                   ? QString()
                   : QStringLiteral(" and MART.Ladeeinheit > 0 and MART.Muss_In_Packstueck > 0"),
               QStringLiteral("order by MAUFPO.PosNr,MAUFPO.UntPosNr"),
           };
}

// Only the quotient column and the filters of the positions statement. onlyCases adds only
// Muss_In_Packstueck, not Ladeeinheit, and the counters never depend on alsoNonCaseArticles.
QStringList AuftrEtiData::counterStatement(int iFertAuftrNr, bool onlyCases)
{
    QStringList lines = {
        QStringLiteral("select MAUFPO.AuftrMenge /  MART.VERP_EINHEIT as AnzahlKisten"),
        QStringLiteral("from ~MAUFPO MAUFPO"),
        QStringLiteral("left outer join ~MART MART on MART.ARTNR=MAUFPO.ARTNR"),
        QStringLiteral("where AuftrNr=") + IntToSqlText(iFertAuftrNr),
        QStringLiteral("and MART.ARTIKELART <= 2"),
    };
    if (onlyCases)
        lines << QStringLiteral("and MART.Muss_In_Packstueck > 0");
    lines << QStringLiteral("and MAUFPO.AUFTRMENGE > 0") << QStringLiteral("and MART.VERP_EINHEIT > 0");
    return lines;
}

// Sums the rounded count of each row rather than rounding the total, so the counter matches the
// labels. Example: quotients 2.5 and 1.5 give 3 + 2 = 5, not ceil(4) = 4. If OpenQueryLines
// throws, the close below is skipped.
int AuftrEtiData::sumOfCases(const QStringList& statement)
{
    OpenQueryLines(m_qry1Ado, statement);
    int sum = 0;
    const int field = m_qry1Ado.fieldIndex(QStringLiteral("AnzahlKisten"));
    for (int row = 0; row < m_qry1Ado.RecordCount(); ++row) {
        const QVariant v = m_qry1Ado.value(row, field);
        if (!v.isNull())
            sum += casesFor(v.toDouble());
    }
    CloseAndClearQuery(m_qry1Ado);
    return sum;
}

// m_loaded is cleared first, so a failure at any step leaves loaded() false. The Follow guard
// re-enables the cases query's controls on every exit, including the return in the catch. Each
// data set is enabled right after its query opens; positions only after both counters. A throw
// between the counters leaves m_kisten at its old value.
bool AuftrEtiData::LoadAuftrag(int iFertAuftrNr, bool alsoNonCaseArticles)
{
    WaitCursor wait;
    m_loaded = false;
    qryAuftrEtiKisten.DisableControls();
    struct Follow
    {
        AdoQuery& q;
        ~Follow() { q.EnableControls(); }
    } follow{qryAuftrEtiKisten};
    try {
        OpenQueryLines(qryAuftrEtiKisten, kistenStatement(iFertAuftrNr));
        m_report.setDataSetEnabled(kKisten, true);
        OpenQueryLines(qryAuftrag, auftragStatement(iFertAuftrNr));
        m_report.setDataSetEnabled(kAuftrag, true);
        OpenQueryLines(qryAuftrPositionen, positionenStatement(iFertAuftrNr, alsoNonCaseArticles));
        m_packstuecke = sumOfCases(counterStatement(iFertAuftrNr, false));
        m_kisten = sumOfCases(counterStatement(iFertAuftrNr, true));
        m_report.setDataSetEnabled(kPositionen, true);
        m_loaded = true;
        tellCappedPositions();
        return true;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        // The helper query can still be open when sumOfCases threw before reaching its own close.
        CloseAndClearQuery(m_qry1Ado);
        systemServices().beep();
        ShowMessageDlg(tr("Fehler bei der Abfrage der Serien-Nummern: [LF]") + failureText(error), {},
                       MsgDlgType::Error, MsgDlgButton::OK);
        return false;
    }
}

void AuftrEtiData::tellCappedPositions()
{
    const AdoQuery& q = qryAuftrPositionen;
    const int cases = q.fieldIndex(QStringLiteral("AnzahlKisten"));
    if (!q.Active() || cases < 0)
        return;
    QStringList named;
    for (int row = 0; row < q.RecordCount(); ++row) {
        const double n = q.value(row, cases).toDouble();
        if (!(n > kMaxCasesPerPosition))
            continue;
        const QString pos = q.value(row, q.fieldIndex(QStringLiteral("PosNr"))).toString();
        const int sub = q.value(row, q.fieldIndex(QStringLiteral("UntPosNr"))).toInt();
        named << tr("Position %1 (Art.Nr. %2), errechnete Anzahl Kisten: %3")
                     .arg(sub > 0 ? pos + QLatin1Char('.') + QString::number(sub) : pos,
                          q.value(row, q.fieldIndex(QStringLiteral("ArtNr"))).toString().trimmed(),
                          std::isfinite(n) ? QString::number(n, 'f', 0) : QStringLiteral("∞"));
    }
    if (named.isEmpty())
        return;
    ShowMessageDlg(tr("Bei diesen Positionen ergibt die Verpackungseinheit mehr Kisten, als je Position gezählt "
                      "und gedruckt werden (höchstens %1):")
                           .arg(kMaxCasesPerPosition) +
                       QStringLiteral("[LF]") + named.join(QStringLiteral("[LF]")) + QStringLiteral("[LF][LF]") +
                       tr("Bitte prüfen Sie die Verpackungseinheit der Artikel."),
                   {}, MsgDlgType::Warning, MsgDlgButton::OK);
}

void AuftrEtiData::qryAuftrPositionenAfterScroll()
{
    RowTable table;
    table.fields = {QStringLiteral("LfdNr")};
    const AdoQuery& q = qryAuftrPositionen;
    const int field = q.Active() ? q.fieldIndex(QStringLiteral("AnzahlKisten")) : -1;
    const int n = field >= 0 && q.currentRow() >= 0 ? casesFor(q.value(q.currentRow(), field).toDouble()) : 0;
    table.rows.reserve(n);
    for (int i = 1; i <= n; ++i)
        table.rows.append({QVariant(i)});
    dsetAuftrPositionenKisten.setTable(table);
    m_report.setDataSetEnabled(kPositionenKisten, true);
}

} // namespace tlp
