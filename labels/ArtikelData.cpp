/*
 * Loads the single items of one article, a marked set, an inventory-number range or a free
 * condition into qryArtikel, and gives them to the report as the data set "Einzelartikel". For
 * host 1, every scroll of that query loads the accessories, parts list and label texts of the
 * current item's article and shows them as row snapshots in three detail data sets. All four sets
 * are registered with the report in the constructor, removed in the destructor, and enabled by
 * name once loaded. Statements are built as lists of lines and run through openLines, which counts
 * them. Between beginDetailCache and endDetailCache, details and accessory texts are kept per
 * article number.
 */
#include "labels/ArtikelData.h"

#include "base/MessageDialogs.h"
#include "base/TextFunctions.h"
#include "db/DbErrors.h"
#include "db/SqlLiterals.h"
#include "db/SqlRun.h"
#include "db/SqlText.h"
#include "platform/AnsiCodePage.h"
#include "platform/System.h"
#include "platform/WaitCursor.h"
#include "report/Report.h"

#include <QCoreApplication>

namespace tlp {

const QString ArtikelData::kEinzelartikel = QStringLiteral("Einzelartikel");
const QString ArtikelData::kArtikelZubehoer = QStringLiteral("ArtikelZubehoer");
const QString ArtikelData::kArtikelStueckliste = QStringLiteral("ArtikelStückliste");
const QString ArtikelData::kArtikelText = QStringLiteral("ArtikelText");

// Column order of the accessory snapshot. TextOhneRtf is not selected; fillZubTexts computes it.
const QStringList ArtikelData::kZubFields = {
    QStringLiteral("Typ"),          QStringLiteral("Bezeichnung"), QStringLiteral("ArtNr"),
    QStringLiteral("Menge"),        QStringLiteral("Sortierung"),  QStringLiteral("KennzBerechnen"),
    QStringLiteral("KennzDrucken"), QStringLiteral("KennzMiete"),  QStringLiteral("KennzVerkauf"),
    QStringLiteral("Kennz1"),       QStringLiteral("Kennz2"),      QStringLiteral("Kennz3"),
    QStringLiteral("TextOhneRtf"),  QStringLiteral("InventarNr"),  QStringLiteral("IdentNr")};
// Column order of the parts-list snapshot. ID gets a marked name in the constructor through
// aliasesWithout.
const QStringList ArtikelData::kStLisFields = {
    QStringLiteral("ID"),     QStringLiteral("MasterArtikelNr"), QStringLiteral("ArtikelNr"),
    QStringLiteral("Typ"),    QStringLiteral("Bezeichnung"),     QStringLiteral("Sortierung"),
    QStringLiteral("Menge"),  QStringLiteral("Kennz1"),          QStringLiteral("Kennz2"),
    QStringLiteral("Kennz3"), QStringLiteral("Bemerkung")};
// Column order of the text snapshot. TextOhneRtf is not selected; fillPlainTexts computes it from
// Text.
const QStringList ArtikelData::kTextFields = {QStringLiteral("ArtNr"),
                                              QStringLiteral("Sprache"),
                                              QStringLiteral("Bereich_0A_1V_2M"),
                                              QStringLiteral("Kurzname"),
                                              QStringLiteral("DruckAuf_Angebot"),
                                              QStringLiteral("DruckAuf_Auftrag"),
                                              QStringLiteral("DruckAuf_Ladeliste"),
                                              QStringLiteral("DruckAuf_LiefSchein"),
                                              QStringLiteral("DruckAuf_Rechnung"),
                                              QStringLiteral("DruckAuf_Reparatur"),
                                              QStringLiteral("DruckAuf_Bestell"),
                                              QStringLiteral("DruckAuf_Fertigung"),
                                              QStringLiteral("DruckAuf_Etikett"),
                                              QStringLiteral("Text"),
                                              QStringLiteral("TextOhneRtf")};

namespace {

using FT = FieldType;

// One column of qryArtikel. The name is the selected column, and size is given for strings and 0
// for other types.
struct ArtikelField
{
    const char* name;
    FT type;
    int size;
    const char* alias = nullptr;   // name templates use, when it differs
    const char* label = nullptr;   // grid caption of a visible field
    int width = 0;
    bool visible = false;
};

// The fields of qryArtikel. The visible ones come first, in the grid's order;
// those the host gives no caption get a readable one instead of their name.
const ArtikelField kArtikelFields[] = {
    {"EinzelLfdNr", FT::ftInteger, 0, nullptr, QT_TRANSLATE_NOOP("tlp::GridCaptions", "LfdNr."), 5, true},
    {"InventarNr", FT::ftString, 20, nullptr, QT_TRANSLATE_NOOP("tlp::GridCaptions", "Inventar-Nr"), 9, true},
    {"Bezeichnung", FT::ftString, 255, nullptr, QT_TRANSLATE_NOOP("tlp::GridCaptions", "Bezeichnung"), 25,
     true},
    {"EinzelStatus", FT::ftString, 4, nullptr, QT_TRANSLATE_NOOP("tlp::GridCaptions", "Status"), 5, true},
    {"ZusInfo2", FT::ftString, 60, nullptr, QT_TRANSLATE_NOOP("tlp::GridCaptions", "Zus.Info2"), 15, true},
    {"ZusInfo1", FT::ftString, 60, nullptr, QT_TRANSLATE_NOOP("tlp::GridCaptions", "Zus.Info1"), 15, true},
    {"SerienNr", FT::ftString, 30, nullptr, QT_TRANSLATE_NOOP("tlp::GridCaptions", "Serien-Nr."), 21, true},
    {"AltInventarNr", FT::ftString, 16, nullptr, QT_TRANSLATE_NOOP("tlp::GridCaptions", "Alt.Inv.Nr"), 16,
     true},
    {"ArtNr", FT::ftString, 20, nullptr, QT_TRANSLATE_NOOP("tlp::GridCaptions", "Art.Nr."), 20, true},
    {"EinzelartikelLagerort", FT::ftString, 10, nullptr, QT_TRANSLATE_NOOP("tlp::GridCaptions", "Lagerort"),
     17, true},
    {"Muss_In_Packstueck", FT::ftInteger, 0, nullptr,
     QT_TRANSLATE_NOOP("tlp::GridCaptions", "Muss in Packstück"), 0, true},
    {"Hersteller", FT::ftString, 30},
    {"HerstellerBezeichnung", FT::ftString, 40},
    {"LieferDatum", FT::ftDateTime, 0},
    {"Lieferant", FT::ftString, 50},
    {"Eigentuemer", FT::ftString, 20},
    {"EinzelStatusNr", FT::ftSmallint, 0},
    {"EinzelAktStandort", FT::ftString, 40},
    {"EinzelAuftrNr", FT::ftInteger, 0},
    {"EinzelPosNr", FT::ftInteger, 0},
    {"EinzelUntPosNr", FT::ftInteger, 0},
    {"EinzelLieferschNr", FT::ftInteger, 0},
    {"EinzelLieferschPos", FT::ftInteger, 0},
    {"ARTIKEL_BESITZER_FILIALE", FT::ftString, 8, "EinzelArtikel_Besitzer_Filiale"},
    {"EinzelBetriebsStd", FT::ftSmallint, 0},
    {"EinzelStrikes", FT::ftInteger, 0},
    {"EinzelLeuchtmittelStd", FT::ftInteger, 0},
    {"EinzelSoftwareVers", FT::ftString, 20},
    {"EinzelZubehKpl", FT::ftInteger, 0},
    {"EinzelOptZustand", FT::ftInteger, 0},
    {"EinzelOptZustandText", FT::ftString, 100},
    {"EinzelHerstGarantieBisDatum", FT::ftDateTime, 0},
    {"EinzelKundenGarantieBisDatum", FT::ftDateTime, 0},
    {"EinzelAnschDatum", FT::ftDateTime, 0},
    {"EinzelEKpreis", FT::ftBCD, 0},
    {"EinzelZeitwert", FT::ftBCD, 0},
    {"EinzelKiste", FT::ftString, 10},
    {"EinzelDisponierbar", FT::ftSmallint, 0},
    {"EinzelRaum", FT::ftString, 20},
    {"EinzelFiliale", FT::ftString, 8},
    {"EinzelVersichert", FT::ftSmallint, 0},
    {"EinzelWartZyklus", FT::ftSmallint, 0},
    {"EinzelWartDatLetzte", FT::ftDateTime, 0},
    {"EinzelWartDatNexte", FT::ftDateTime, 0},
    {"EinzelWartHinweis", FT::ftString, 100},
    {"EinzelInventurDat", FT::ftDateTime, 0},
    {"EinzelInventurDurch", FT::ftString, 10},
    {"EinzelChargenNr", FT::ftString, 30},
    {"EinzelVDE_Pruef_Datum", FT::ftDateTime, 0},
    {"EinzelVDE_Pruef_User", FT::ftString, 20},
    {"Typ", FT::ftString, 40},
    {"Einheit", FT::ftString, 10},
    {"ArtikelHersteller", FT::ftString, 30},
    {"Artikelart", FT::ftInteger, 0},
    {"Obergruppe", FT::ftString, 25},
    {"Gruppe", FT::ftString, 25},
    {"Untergruppe", FT::ftString, 25},
    {"Einzelartikel", FT::ftInteger, 0},
    {"UrsprungsLand", FT::ftString, 6},
    {"ArtikelLagerOrt", FT::ftString, 20},
    {"Kennz1", FT::ftString, 15},
    {"Kennz2", FT::ftString, 15},
    {"Kennz3", FT::ftString, 15},
    {"Kennz4", FT::ftString, 15},
    {"Kennz5", FT::ftString, 15},
    {"GeraetAbmessungen", FT::ftString, 20},
    {"GeraetVolumen", FT::ftFloat, 0},
    {"GeraetNettoGewicht", FT::ftFloat, 0},
    {"VerpackungAbmessungen", FT::ftString, 20},
    {"VerpackungVolumen", FT::ftFloat, 0},
    {"VerpackungBruttoGewicht", FT::ftFloat, 0},
    {"VerpackungEinheit", FT::ftFloat, 0},
    {"GeraetAbmessungenVerk", FT::ftString, 20},
    {"GeraetVolumenVerk", FT::ftFloat, 0},
    {"GeraetNettoGewichtVerk", FT::ftFloat, 0},
    {"GeraetBruttoGewichtVerk", FT::ftFloat, 0},
    {"GeraetVerpackungEinheitVerk", FT::ftFloat, 0},
    {"WerkstattArtikel", FT::ftInteger, 0},
    {"InventarArtikel", FT::ftInteger, 0},
    {"KundenArtikelNr", FT::ftString, 40},
    {"StanzNr", FT::ftString, 20},
    {"TeilNr", FT::ftString, 10},
    {"VDEPruefSequenz", FT::ftString, 30},
    {"IntraStatNr", FT::ftString, 30},
    {"SetBezeichnung", FT::ftString, 100},
    {"SetKurzname", FT::ftString, 20},
    {"MARTFILBESTAND_LAGERORT", FT::ftString, 20, "MArtFilBestand_LagerOrt"},
    {"MARTFILBESTAND_BESTANDSOLL", FT::ftFloat, 0, "MArtFilBestand_BestandSoll"},
    {"MARTFILBESTAND_BESTANDAKT", FT::ftFloat, 0, "MArtFilBestand_BestandAkt"},
    {"MARTFILBESTAND_BESTANDAKTVERK", FT::ftFloat, 0, "MArtFilBestand_BestandAktVerk"},
    {"MArtFilBestand_BNichtDisp", FT::ftFloat, 0},
    {"MARTFILBESTAND_BVORSCHLMENGE", FT::ftFloat, 0, "MArtFilBestand_BesellVorschlMenge"},
    {"MARTFILBEST_ART_B_BESTANDSOLL", FT::ftFloat, 0, "MArtFilBestand_Artikel_Besitzer_BestandSoll"},
    {"MARTFILBESTAND_BESTANDMIN", FT::ftFloat, 0, "MArtFilBestand_BestandMin"},
    {"MARTFILBESTAND_BESTANDBEST", FT::ftFloat, 0, "MArtFilBestand_BestandBest"},
    {"MARTFILBESTAND_DEKPREIS", FT::ftBCD, 0, "MArtFilBestand_DEKPreis"},
    {"MARTFILBESTAND_LEKPREIS", FT::ftBCD, 0, "MArtFilBestand_LEKPreis"},
    {"MARTFILBESTAND_LEKDATUM", FT::ftDateTime, 0, "MArtFilBestand_LEKDatum"},
    {"MARTFILBESTAND_VKPREIS1", FT::ftBCD, 0, "MArtFilBestand_VKPreis1"},
    {"MARTFILBESTAND_VKPREIS2", FT::ftBCD, 0, "MArtFilBestand_VKPreis2"},
    {"MARTFILBESTAND_VKPREIS3", FT::ftBCD, 0, "MArtFilBestand_VKPreis3"},
    {"MARTFILBESTAND_VKPREIS4", FT::ftBCD, 0, "MArtFilBestand_VKPreis4"},
    {"MARTFILBESTAND_VKPREIS5", FT::ftBCD, 0, "MArtFilBestand_VKPreis5"},
    {"MARTFILBESTAND_VKPREIS6", FT::ftBCD, 0, "MArtFilBestand_VKPreis6"},
    {"MARTFILBESTAND_MIETPREISTAG", FT::ftBCD, 0, "MArtFilBestand_MIETPREISTAG"},
    {"MARTFILBESTAND_MIETPREISWO", FT::ftBCD, 0, "MArtFilBestand_MIETPREISWO"},
    {"MARTFILBESTAND_MIETPREISMO", FT::ftBCD, 0, "MArtFilBestand_MIETPREISMO"},
    {"MARTFILBESTAND_LISTENPREIS", FT::ftBCD, 0, "MArtFilBestand_LISTENPREIS"},
    {"MARTFILBESTAND_BRUCHPREIS", FT::ftBCD, 0, "MArtFilBestand_BRUCHPREIS"},
    {"MARTFILBESTAND_KOSATZTAG", FT::ftBCD, 0, "MArtFilBestand_KOSATZTAG"},
    {"MARTFILBESTAND_RABLIMIT", FT::ftBCD, 0, "MArtFilBestand_RABLIMIT"},
    {"MARTFILBESTAND_ERFUSER", FT::ftString, 10, "MArtFilBestand_ERFUSER"},
    {"MARTFILBESTAND_ERFDATUM", FT::ftDateTime, 0, "MArtFilBestand_ERFDATUM"},
    {"MARTFILBESTAND_ANDUSER", FT::ftString, 10, "MArtFilBestand_ANDUSER"},
    {"MARTFILBESTAND_ANDDAT", FT::ftDateTime, 0, "MArtFilBestand_ANDDAT"},
};

// Pairs each column with the name templates use, which is the column name when no alias is given.
// For example, ARTIKEL_BESITZER_FILIALE maps to EinzelArtikel_Besitzer_Filiale and Typ maps to
// Typ.
FieldAliases artikelAliases()
{
    FieldAliases aliases;
    for (const ArtikelField& f : kArtikelFields)
        aliases.append({QString::fromLatin1(f.name), QString::fromLatin1(f.alias ? f.alias : f.name)});
    return aliases;
}

// Gives each field the pair (f, f), except that the field equal to `left` gets "-" put before the
// first element. For ID this yields ("-ID", "ID").
FieldAliases aliasesWithout(const QStringList& fields, const QString& left)
{
    FieldAliases aliases;
    for (const QString& f : fields)
        aliases.append({f == left ? QStringLiteral("-") + f : f, f});
    return aliases;
}

// A calculated text field keeps what the ANSI code page holds, cut to its size.
QString storedCalcText(const QString& text, int size)
{
    // Encoding and decoding through the ANSI code page keeps only what that page can hold. left()
    // then cuts by UTF-16 units, to 1000 for accessory texts and 5000 for plain texts.
    return ansiCodePage().decode(ansiCodePage().encode(text)).left(size);
}

QString failureText(std::exception_ptr error)
{
    // Gives a fixed text when the error carries none, so the dialog never shows an empty reason.
    const QString text = ErrorText(error);
    return text.isEmpty() ? QCoreApplication::translate("tlp::ArtikelData", "Unbekannter Fehler") : text;
}

} // namespace

// The four queries are children of this object. Only the item set is bound to a query; the three
// detail sets are fed tables through setTable.
ArtikelData::ArtikelData(const RunContext& ctx, AdoConnection* connection, AdoQuery& qry1Ado,
                         report::Report& report, QObject* parent)
    : QObject(parent),
      qryArtikel(QStringLiteral("qryArtikel"), connection, this),
      qryMArtZub(QStringLiteral("qryMArtZub"), connection, this),
      qryMArtStLis(QStringLiteral("qryMArtStLis"), connection, this),
      qryMArtText(QStringLiteral("qryMArtText"), connection, this),
      dsetArtikel(kEinzelartikel, &qryArtikel, artikelAliases()),
      dsetMArtZub(kArtikelZubehoer),
      dsetMArtStLis(kArtikelStueckliste, aliasesWithout(kStLisFields, QStringLiteral("ID"))),
      dsetMArtText(kArtikelText),
      m_ctx(ctx),
      m_qry1Ado(qry1Ado),
      m_report(report)
{
    // Fields are added in table order, so the visible ones become the first grid columns.
    // QT_TRANSLATE_NOOP only marks the captions, and the untranslated text is passed on.
    for (const ArtikelField& f : kArtikelFields)
        qryArtikel.addField(QString::fromLatin1(f.name), f.type, f.size,
                            f.label ? QString::fromUtf8(f.label) : QString(), f.width, f.visible);
    // Opening enables the item set, and each scroll loads the details of the current article.
    qryArtikel.AfterOpen = [this](AdoQuery&) { qryArtikelAfterOpen(); };
    qryArtikel.AfterScroll = [this](AdoQuery&) { qryArtikelAfterScroll(); };

    // The detail sets offer their fields even before the first load.
    RowTable empty;
    // One RowTable is reused, with only its field list changed; each set gets the fields without
    // rows.
    empty.fields = kZubFields;
    dsetMArtZub.setTable(empty);
    empty.fields = kStLisFields;
    dsetMArtStLis.setTable(empty);
    empty.fields = kTextFields;
    dsetMArtText.setTable(empty);

    // Each set is added with false and later enabled by name through setDataSetEnabled once its
    // query has been opened.
    m_report.addDataSet(&dsetArtikel, false);
    m_report.addDataSet(&dsetMArtZub, false);
    m_report.addDataSet(&dsetMArtStLis, false);
    m_report.addDataSet(&dsetMArtText, false);
}

ArtikelData::~ArtikelData()
{
    // Removing the sets keeps the report from holding pointers to members of a destroyed object.
    m_report.removeDataSet(&dsetArtikel);
    m_report.removeDataSet(&dsetMArtZub);
    m_report.removeDataSet(&dsetMArtStLis);
    m_report.removeDataSet(&dsetMArtText);
}

// Builds the tail of the statement, which comes after the article restriction. For the marked
// numbers {3, 7}, it gives " and MARTEINZ.LFDNR in (3,7) order by MARTEINZ.INVENTARNR". That text
// continues the "where MARTEINZ.ARTNR=" restriction.
QString ArtikelData::selectionCondition(const ArtikelSelection& selection, const ArtikelPageState& state)
{
    switch (selection.kind) {
    case ArtikelSelection::Marked: {
        QStringList numbers;
        for (int nr : selection.lfdNrs)
            numbers.append(IntToSqlText(nr));
        // With no numbers, "in (NULL)" matches no row, so the load gives an empty set instead of a
        // statement error.
        if (numbers.isEmpty())
            numbers.append(QStringLiteral("NULL")); // an empty list is no valid SQL
        return QStringLiteral(" and MARTEINZ.LFDNR in (") + numbers.join(u',') + QStringLiteral(")") +
               QStringLiteral(" order by MARTEINZ.INVENTARNR");
    }
    case ArtikelSelection::Range: {
        // A range brings its own where, so artikelStatement drops the article restriction for it.
        // With reversed set, the text ends in "order by MARTEINZ.INVENTARNR desc".
        QString condition = QStringLiteral(" where MARTEINZ.INVENTARNR >= ") +
                            QuotedSqlString(selection.from) +
                            QStringLiteral("   and MARTEINZ.INVENTARNR <= ") + QuotedSqlString(selection.to) +
                            QStringLiteral(" order by MARTEINZ.INVENTARNR");
        if (selection.reversed)
            condition += QStringLiteral(" desc");
        return condition;
    }
    case ArtikelSelection::Condition:
        // Passed on unchanged; the caller's text decides whether it continues the restriction or
        // replaces it with its own where.
        return selection.condition;
    case ArtikelSelection::Page:
        break;
    }
    // The page case depends on the page state. For example, lfdNr 5 with druckart 1 and no
    // multiPage gives " and MARTEINZ.LFDNR=5" without an order, and druckart 0 without multiPage
    // gives only the order by INVENTARNR. With multiPage and a sort other than 0 or 1, no order is
    // added.
    QString condition;
    if (selection.lfdNr > 0 && state.druckart == 1)
        condition += QStringLiteral(" and MARTEINZ.LFDNR=") + IntToSqlText(selection.lfdNr);
    if (state.multiPage) {
        if (state.sort == 0)
            condition += QStringLiteral(" order by MARTEINZ.INVENTARNR");
        else if (state.sort == 1)
            condition += QStringLiteral(" order by MARTEINZ.LFDNR");
    } else if (state.druckart == 0) {
        condition += QStringLiteral(" order by MARTEINZ.INVENTARNR");
    }
    return condition;
}

QStringList ArtikelData::artikelStatement(const ArtikelSelection& selection) const
{
    // Without a page, the default page state is used.
    const ArtikelPageState state = m_page ? m_page->artikelPageState() : ArtikelPageState();

    // Other hosts select an empty literal under the same column name, so the field list is the
    // same for all hosts.
    const QString owner = m_ctx.iSoftware == 1
                              ? QStringLiteral(" MARTEINZ.ARTIKEL_BESITZER_FILIALE,")
                              : QuotedSqlString(QString()) + QStringLiteral(" as ARTIKEL_BESITZER_FILIALE,");

    const QString condition = selectionCondition(selection, state);
    // A range or a condition with its own where crosses articles; everything else
    // stays within the host's article.
    const bool crossesArticles =
        selection.kind == ArtikelSelection::Range ||
        (selection.kind == ArtikelSelection::Condition && selection.condition.contains(QStringLiteral("where")));
    const QString restriction = crossesArticles
                                    ? QString()
                                    : QStringLiteral("where MARTEINZ.ARTNR=") + QuotedSqlString(m_ctx.sArtNr);

    // The lines are, in order: select list, from and joins, restriction, and condition. The "~"
    // before table names is the table-prefix marker. A condition starting with " and" needs the
    // restriction line just before it, and one with its own where needs that line to be empty.
    return {
        QStringLiteral(
            "select MARTEINZ.LFDNR EinzelLfdNr, MARTEINZ.IDENTNR SerienNr, MARTEINZ.INVENTARNR InventarNr,"),
        QStringLiteral("MARTEINZ.ALTEINVNR AltInventarNr, MARTEINZ.HERSTELLER Hersteller, "
                       "MARTEINZ.HERSTELLERBEZ HerstellerBezeichnung,"),
        QStringLiteral("MARTEINZ.LIEFERDATUM LieferDatum, MARTEINZ.LIEFERANT Lieferant, MARTEINZ.EIGENTUEMER "
                       "Eigentuemer,"),
        QStringLiteral("MARTEINZ.ZUSINFO1 ZusInfo1, MARTEINZ.ZUSINFO2 ZusInfo2,MARTEINZ.LAGERORT "
                       "EinzelartikelLagerort,"),
        QStringLiteral("MARTEINZ.STATUS EinzelStatus, MARTEINZ.STATUSNR EinzelStatusNr, MARTEINZ.AKTSTANDORT "
                       "EinzelAktStandort,"),
        QStringLiteral("MARTEINZ.AUFTRNR EinzelAuftrNr, MARTEINZ.AUFTRPOS EinzelPosNr, MARTEINZ.AUFTRUNTPOS  "
                       "EinzelUntPosNr,"),
        QStringLiteral("MARTEINZ.LIEFSCHNR EinzelLieferschNr, MARTEINZ.LIEFPOSNR EinzelLieferschPos,"),
        owner,
        QStringLiteral("MARTEINZ.BETRIEBSSTD EinzelBetriebsStd, MARTEINZ.STRIKES EinzelStrikes, "
                       "MARTEINZ.LeuchtmittelStd EinzelLeuchtmittelStd,"),
        QStringLiteral("MARTEINZ.SoftwareVers EinzelSoftwareVers, MARTEINZ.ZubehKpl EinzelZubehKpl, "
                       "MARTEINZ.OptZustand EinzelOptZustand, MARTEINZ.OptZustandText EinzelOptZustandText,"),
        QStringLiteral("MARTEINZ.HERSTGARANTIEBISDATUM EinzelHerstGarantieBisDatum, "
                       "MARTEINZ.KundenGarantieBisDatum EinzelKundenGarantieBisDatum,"),
        QStringLiteral("MARTEINZ.ANSCHDATUM EinzelAnschDatum, MARTEINZ.EKPreis EinzelEKpreis, "
                       "MARTEINZ.ZEITWERT EinzelZeitwert, MARTEINZ.KISTE EinzelKiste,"),
        QStringLiteral("MARTEINZ.DISPONIERBAR EinzelDisponierbar, MARTEINZ.RAUM EinzelRaum, MARTEINZ.FILIALE "
                       "EinzelFiliale, MARTEINZ.VERSICHERT EinzelVersichert,"),
        QStringLiteral("MARTEINZ.WARTZYKLUS EinzelWartZyklus, MARTEINZ.WARTDATLETZTE EinzelWartDatLetzte, "
                       "MARTEINZ.WARTDATNEXTE EinzelWartDatNexte, MARTEINZ.WARTHINWEIS EinzelWartHinweis,"),
        QStringLiteral("MARTEINZ.INVENTURDAT EinzelInventurDat,MARTEINZ.InventurDurch EinzelInventurDurch, "
                       "MARTEINZ.CHARGENNR EinzelChargenNr,"),
        QStringLiteral(
            "MARTEINZ.VDE_PRUEF_DATUM EinzelVDE_Pruef_Datum, MARTEINZ.VDE_PRUEF_USER EinzelVDE_Pruef_User,"),
        QStringLiteral("MART.ArtNr, MART.Typ,MART.Bezeichnung, MART.Einheit, MART.Hersteller "
                       "ArtikelHersteller, MART.Artikelart,"),
        // Without a host switch there is no top-group column: the field stays empty.
        (m_ctx.sObergruppe.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("MART.") + m_ctx.sObergruppe) +
            QStringLiteral(" Obergruppe,MART.GRUPPE Gruppe,MART.UNTGRUPPE Untergruppe,"),
        QStringLiteral("MART.Einzelartikel,MART.URSPRLAND UrsprungsLand,MART.LAGERORT ArtikelLagerOrt,"),
        QStringLiteral("MART.KENNZ1 Kennz1, MART.KENNZ2 Kennz2, MART.KENNZ3 Kennz3, MART.KENNZ4 Kennz4, "
                       "MART.KENNZ5 Kennz5,"),
        QStringLiteral("MART.ABMESSUNGEN GeraetAbmessungen,  MART.VOLUMEN GeraetVolumen, MART.NETTOGEWICHT "
                       "GeraetNettoGewicht,"),
        QStringLiteral("MART.VERP_ABMESSUNGEN VerpackungAbmessungen, MART.VERP_VOLUMEN VerpackungVolumen, "
                       "MART.BRUTTOGEWICHT VerpackungBruttoGewicht, MART.VERP_EINHEIT VerpackungEinheit,"),
        QStringLiteral("MART.VERK_ABMESSUNGEN GeraetAbmessungenVerk, MART.VERK_VOLUMEN GeraetVolumenVerk, "
                       "MART.VERK_NETTOGEWICHT GeraetNettoGewichtVerk,"),
        QStringLiteral("MART.VERK_BRUTTOGEWICHT GeraetBruttoGewichtVerk, MART.VERK_VERP_EINHEIT "
                       "GeraetVerpackungEinheitVerk, MART.Muss_In_Packstueck,"),
        QStringLiteral("CAST(MART.WERKSTATTARTIKEL as ") + m_ctx.sCastAsInt +
            QStringLiteral(") as WerkstattArtikel, "),
        QStringLiteral("CAST(MART.INVENTARARTIKEL as ") + m_ctx.sCastAsInt +
            QStringLiteral(") as InventarArtikel,"),
        QStringLiteral("MART.KundArtNr KundenArtikelNr, MART.STANZNR StanzNr, MART.TEIL_NR TeilNr, "
                       "MART.VDE_PRUEFSEQUENZ VDEPruefSequenz, MART.INTRASTATNR IntraStatNr,"),
        QStringLiteral("SETKOPF.BEZEICHNUNG SetBezeichnung,"),
        QStringLiteral("SETKOPF.KURZNAME SetKurzname,"),
        QStringLiteral("MARTFILBESTAND.LAGERORT MARTFILBESTAND_LAGERORT, MARTFILBESTAND.BESTANDSOLL "
                       "MARTFILBESTAND_BESTANDSOLL, MARTFILBESTAND.BESTANDAKT MARTFILBESTAND_BESTANDAKT,"),
        QStringLiteral("MARTFILBESTAND.BESTANDAKTVERK MARTFILBESTAND_BESTANDAKTVERK,"),
        QStringLiteral("MARTFILBESTAND.BESTANDNICHTDISP MArtFilBestand_BNichtDisp,"),
        QStringLiteral("MARTFILBESTAND.BESELLVORSCHLMENGE MARTFILBESTAND_BVORSCHLMENGE,"),
        QStringLiteral("MARTFILBESTAND.ARTIKEL_BESITZER_BESTANDSOLL MARTFILBEST_ART_B_BESTANDSOLL,"),
        QStringLiteral("MARTFILBESTAND.BESTANDMIN MARTFILBESTAND_BESTANDMIN,"),
        QStringLiteral("MARTFILBESTAND.BESTANDBEST MARTFILBESTAND_BESTANDBEST,"),
        QStringLiteral("MARTFILBESTAND.DEKPREIS MARTFILBESTAND_DEKPREIS, MARTFILBESTAND.LEKPREIS "
                       "MARTFILBESTAND_LEKPREIS, MARTFILBESTAND.LEKDATUM MARTFILBESTAND_LEKDATUM,"),
        QStringLiteral("MARTFILBESTAND.VKPREIS1 MARTFILBESTAND_VKPREIS1, MARTFILBESTAND.VKPREIS2 "
                       "MARTFILBESTAND_VKPREIS2, MARTFILBESTAND.VKPREIS3 MARTFILBESTAND_VKPREIS3,"),
        QStringLiteral("MARTFILBESTAND.VKPREIS4 MARTFILBESTAND_VKPREIS4, MARTFILBESTAND.VKPREIS5 "
                       "MARTFILBESTAND_VKPREIS5, MARTFILBESTAND.VKPREIS6 MARTFILBESTAND_VKPREIS6,"),
        QStringLiteral("MARTFILBESTAND.MIETPREISTAG MARTFILBESTAND_MIETPREISTAG,"),
        QStringLiteral("MARTFILBESTAND.MIETPREISWO MARTFILBESTAND_MIETPREISWO, MARTFILBESTAND.MIETPREISMO "
                       "MARTFILBESTAND_MIETPREISMO, MARTFILBESTAND.LISTENPREIS MARTFILBESTAND_LISTENPREIS,"),
        QStringLiteral("MARTFILBESTAND.BRUCHPREIS MARTFILBESTAND_BRUCHPREIS, MARTFILBESTAND.KOSATZTAG "
                       "MARTFILBESTAND_KOSATZTAG, MARTFILBESTAND.RABLIMIT MARTFILBESTAND_RABLIMIT,"),
        QStringLiteral("MARTFILBESTAND.ERFUSER MARTFILBESTAND_ERFUSER, MARTFILBESTAND.ERFDATUM "
                       "MARTFILBESTAND_ERFDATUM, MARTFILBESTAND.ANDUSER MARTFILBESTAND_ANDUSER,"),
        QStringLiteral("MARTFILBESTAND.ANDDAT MARTFILBESTAND_ANDDAT"),
        QStringLiteral("from ~MARTEINZ MARTEINZ"),
        QStringLiteral("left outer join ~MART MART on MART.ARTNR = MARTEINZ.ARTNR"),
        // An item in several sets is listed once, with the set of the lowest number.
        QStringLiteral(
            "LEFT OUTER JOIN (select ARTNR, LFDNR, min(NR) NR from ~SETPOS group by ARTNR, LFDNR) SETPOS"),
        QStringLiteral(
            "  ON MARTEINZ.ARTNR=SETPOS.ARTNR AND MARTEINZ.LFDNR=SETPOS.LFDNR and MART.EINZELARTIKEL=1"),
        QStringLiteral("LEFT OUTER JOIN ~SETKOPF SETKOPF ON SETPOS.NR=SETKOPF.NR"),
        QStringLiteral("LEFT OUTER JOIN ~MARTFILBESTAND MARTFILBESTAND ON MARTFILBESTAND.ARTNR=MART.ARTNR "
                       "and MARTFILBESTAND.FILIALE=") +
            QuotedSqlString(state.filiale),
        restriction,
        condition,
    };
}

// The item number only narrows the selection when it is above 0 and the page's druckart is 1.
bool ArtikelData::LoadArtikel(int iLfdNr)
{
    return load(ArtikelSelection::page(iLfdNr));
}

bool ArtikelData::loadMarked(const QList<int>& lfdNrs)
{
    return load(ArtikelSelection::marked(lfdNrs));
}

bool ArtikelData::loadRange(const QString& from, const QString& to, bool reversed)
{
    return load(ArtikelSelection::range(from, to, reversed));
}

// Exceptions do not escape. On failure, the query is left closed, its statement is copied to the
// clipboard, a beep sounds and the error is shown, and the result is false. The wait cursor lasts
// for the whole load.
bool ArtikelData::load(const ArtikelSelection& selection)
{
    const QStringList lines = artikelStatement(selection);
    WaitCursor wait;
    try {
        openLines(qryArtikel, lines);
        return true;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        // Closing first means callers that check Active see the failure.
        qryArtikel.Close();
        CopyTextToClipboard(qryArtikel.sqlText());
        systemServices().beep();
        ShowMessageDlg(tr("Fehler bei der Abfrage der Artikel: [LF]") + failureText(error), {},
                       MsgDlgType::Error, MsgDlgButton::OK);
        return false;
    }
}

bool ArtikelData::openLines(AdoQuery& query, const QStringList& lines)
{
    // The count goes up before the open, so a failing statement is counted too.
    ++m_statements;
    return OpenQueryLines(query, lines);
}

void ArtikelData::qryArtikelAfterOpen()
{
    // The item set becomes visible to the report only after a successful open.
    m_report.setDataSetEnabled(kEinzelartikel, true);
}

void ArtikelData::qryArtikelAfterScroll()
{
    // For other hosts, the detail sets keep the tables they already have, which from the
    // constructor are empty.
    if (m_ctx.iSoftware != 1)
        return;
    // A closed query gives an empty article number, and the details are then looked up for that
    // number.
    const QString artNr = qryArtikel.Active() ? FieldAsTrimmedString(qryArtikel, QStringLiteral("ArtNr")) : QString();
    // While caching, each article number is loaded once. For example, 40 items spread over two
    // articles cause two detail loads, and scrolling back reuses the stored tables.
    if (m_caching) {
        auto it = m_cache.constFind(artNr);
        if (it == m_cache.constEnd())
            it = m_cache.insert(artNr, loadDetails(artNr));
        showDetails(*it);
        return;
    }
    showDetails(loadDetails(artNr));
}

void ArtikelData::showDetails(const ArtikelDetails& details)
{
    dsetMArtZub.setTable(details.zub);
    dsetMArtStLis.setTable(details.stlis);
    dsetMArtText.setTable(details.text);
}

// Copies every row of the query in the given field order by row and column index. A field the
// query lacks stays a null value in each row, as TextOhneRtf does until it is filled.
RowTable ArtikelData::snapshot(AdoQuery& query, const QStringList& fields) const
{
    RowTable table;
    table.fields = fields;
    QVector<int> columns;
    for (const QString& f : fields)
        columns.append(query.fieldIndex(f));
    table.rows.reserve(query.RecordCount());
    for (int r = 0; r < query.RecordCount(); ++r) {
        QVector<QVariant> row(fields.size());
        for (int c = 0; c < fields.size(); ++c)
            if (columns.at(c) >= 0)
                row[c] = query.value(r, columns.at(c));
        table.rows.append(row);
    }
    return table;
}

// Runs three statements in order and enables each set after its snapshot. An exception from
// openLines is not caught, so no details are returned and the shown tables stay unchanged.
ArtikelDetails ArtikelData::loadDetails(const QString& artNr)
{
    ArtikelDetails d;
    const QString artNrLiteral = QuotedSqlString(artNr);

    // With an empty key column, the select list starts directly with MART.TYP.
    openLines(qryMArtZub, zubStatement(QString(), QStringLiteral("where MASTERARTNR=") + artNrLiteral,
                                       QStringLiteral("order by MARTZUB.SORTIERUNG")));
    d.zub = snapshot(qryMArtZub, kZubFields);
    fillZubTexts(d.zub);
    m_report.setDataSetEnabled(kArtikelZubehoer, true);

    openLines(qryMArtStLis, stLisStatement(QStringLiteral("WHERE P.MASTERARTNR=") + artNrLiteral,
                                           QStringLiteral("ORDER BY P.SORTIERUNG")));
    d.stlis = snapshot(qryMArtStLis, kStLisFields);
    m_report.setDataSetEnabled(kArtikelStueckliste, true);

    openLines(qryMArtText, textStatement(QStringLiteral("WHERE ARTNR=") + artNrLiteral,
                                         QStringLiteral("ORDER BY KURZNAME")));
    d.text = snapshot(qryMArtText, kTextFields);
    fillPlainTexts(d.text);
    m_report.setDataSetEnabled(kArtikelText, true);
    return d;
}

// keyColumn is put directly before MART.TYP, so a non-empty key must end with its own comma and
// blank. The item join on LFDNR=1 takes the inventory and ident numbers of item 1 of the accessory
// article.
QStringList ArtikelData::zubStatement(const QString& keyColumn, const QString& where, const QString& order)
{
    return {
        QStringLiteral("select ") + keyColumn + QStringLiteral("MART.TYP Typ, MART.BEZEICHNUNG Bezeichnung,"),
        QStringLiteral("MARTZUB.ARTNR ArtNr, MARTZUB.MENGE Menge, MARTZUB.SORTIERUNG Sortierung,"),
        QStringLiteral("MARTZUB.KENNZBERECHNEN KennzBerechnen, MARTZUB.KENNZDRUCKEN KennzDrucken,"),
        QStringLiteral("MARTZUB.KENNZMIETE KennzMiete, MARTZUB.KENNZVERKAUF KennzVerkauf,"),
        QStringLiteral("MARTZUB.KENNZ1 Kennz1, MARTZUB.KENNZ2 Kennz2, MARTZUB.KENNZ3 Kennz3,"),
        QStringLiteral("MARTEINZ.InventarNr, MARTEINZ.IdentNr"),
        QStringLiteral("from ~MARTZUB MARTZUB"),
        QStringLiteral("left outer join ~MART MART on MART.ARTNR=MARTZUB.ARTNR"),
        QStringLiteral("left outer join ~MARTEINZ MARTEINZ on MARTEINZ.ARTNR=MARTZUB.ARTNR and MARTEINZ.LFDNR=1"),
        where,
        order,
    };
}

// Fills TextOhneRtf of each accessory row from the label text of its trimmed article number, cut
// to 1000 characters. Both fields are in kZubFields, so both indexes are valid.
void ArtikelData::fillZubTexts(RowTable& zub)
{
    const int zubText = zub.fieldIndex(QStringLiteral("TextOhneRtf"));
    const int zubArtNr = zub.fieldIndex(QStringLiteral("ArtNr"));
    for (auto& row : zub.rows)
        row[zubText] = storedCalcText(accessoryText(row.at(zubArtNr).toString().trimmed()), 1000);
}

// rtrim removes trailing blanks from the key and remark columns.
QStringList ArtikelData::stLisStatement(const QString& where, const QString& order)
{
    return {
        QStringLiteral("select P.ID, rtrim(P.MASTERARTNR) MasterArtikelNr, rtrim(P.ARTNR) ArtikelNr,"),
        QStringLiteral("M.TYP Typ, M.BEZEICHNUNG Bezeichnung,"),
        QStringLiteral("P.SORTIERUNG Sortierung, P.MENGE Menge,"),
        QStringLiteral("P.KENNZ1 Kennz1, P.KENNZ2  Kennz2, P.KENNZ3  Kennz3, rtrim(P.BEMERKUNG) Bemerkung"),
        QStringLiteral("FROM ~MARTSTLIS P"),
        QStringLiteral("left outer join ~MART M on P.ARTNR=M.ARTNR"),
        where,
        order,
    };
}

// The fixed "and DRUOPT_ETIKETT=1" follows `where`, so `where` must open the where clause. Only
// texts marked for labels are loaded.
QStringList ArtikelData::textStatement(const QString& where, const QString& order)
{
    return {
        QStringLiteral("select ARTNR ArtNr, SPRACHE Sprache, BEREICH Bereich_0A_1V_2M, KURZNAME Kurzname,"),
        QStringLiteral("DRUOPTANG DruckAuf_Angebot, DRUOPTAUFTR DruckAuf_Auftrag, DRUOPTLADLIS DruckAuf_Ladeliste,"),
        QStringLiteral("DRUOPTLIEFSCH DruckAuf_LiefSchein, DRUOPTRECHN DruckAuf_Rechnung, DRUOPTREP DruckAuf_Reparatur,"),
        QStringLiteral("DRUOPT_BESTELL DruckAuf_Bestell, DRUOPT_FERTIGUNG DruckAuf_Fertigung,"),
        QStringLiteral("DRUOPT_ETIKETT DruckAuf_Etikett,"),
        QStringLiteral("TEXT Text"),
        QStringLiteral("from ~MARTTEXT"),
        where,
        QStringLiteral("and DRUOPT_ETIKETT=1"),
        order,
    };
}

// Turns each RTF Text into plain text and stores it as TextOhneRtf, cut to 5000 characters.
void ArtikelData::fillPlainTexts(RowTable& text)
{
    const int textField = text.fieldIndex(QStringLiteral("Text"));
    const int plainField = text.fieldIndex(QStringLiteral("TextOhneRtf"));
    for (auto& row : text.rows)
        row[plainField] = storedCalcText(RtfToText(nullptr, row.at(textField).toString(), true), 5000);
}

// While caching, each article number is looked up once; otherwise every call runs the look-up
// again.
QString ArtikelData::accessoryText(const QString& artNr)
{
    if (m_caching) {
        auto it = m_accessoryTexts.constFind(artNr);
        if (it == m_accessoryTexts.constEnd())
            it = m_accessoryTexts.insert(artNr, lookUpAccessoryText(artNr));
        return *it;
    }
    return lookUpAccessoryText(artNr);
}

// Uses the shared query m_qry1Ado, so whatever result it held before is replaced.
QString ArtikelData::lookUpAccessoryText(const QString& artNr)
{
    // The look-ups carry the table-prefix marker like every other statement,
    // so they find the host's tables also when a prefix is configured.
    openLines(m_qry1Ado, {
        QStringLiteral("select MARTTEXT.Text from ~MARTTEXT MARTTEXT"),
        QStringLiteral("where MARTTEXT.ARTNR=") + QuotedSqlString(artNr),
        QStringLiteral("and   MARTTEXT.DRUOPT_ETIKETT=1"),
    });
    // Only the Text of the first row is used. No row, or an empty text, falls through to the
    // article's name.
    const QString rtf = m_qry1Ado.IsEmpty() ? QString() : m_qry1Ado.FieldByName(QStringLiteral("Text")).AsString();
    if (!rtf.isEmpty())
        return RtfToText(nullptr, rtf, true);
    // Example: an accessory with no label text gets the trimmed BEZEICHNUNG of its article as its
    // text.
    openLines(m_qry1Ado, {
        QStringLiteral("select MART.BEZEICHNUNG from ~MART MART"),
        QStringLiteral("where MART.ARTNR=") + QuotedSqlString(artNr),
    });
    return FieldAsTrimmedString(m_qry1Ado, QStringLiteral("BEZEICHNUNG"));
}

void ArtikelData::beginDetailCache()
{
    // Both caches start empty, so each run reads current data.
    m_caching = true;
    m_cache.clear();
    m_accessoryTexts.clear();
    try {
        prefetchDetails();
    } catch (...) {
        endDetailCache();
        throw;
    }
}

void ArtikelData::endDetailCache()
{
    // Later scrolls and look-ups query the database again.
    m_caching = false;
    m_cache.clear();
    m_accessoryTexts.clear();
}

} // namespace tlp
