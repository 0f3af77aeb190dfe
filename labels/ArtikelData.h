#pragma once
// The items of an article (query qryArtikel, data set "Einzelartikel") and,
// for the Vantor host, the accessories, parts list and label texts of the
// article the item query stands on (data sets "ArtikelZubehoer",
// "ArtikelStückliste", "ArtikelText").

#include "db/AdoQuery.h"
#include "labels/QueryDataSet.h"
#include "labels/RunContext.h"

#include <QHash>
#include <QObject>
#include <functional>
#include <memory>

namespace tlp {

namespace report {
class Report;
}

// What the item query of the article page depends on.
struct ArtikelPageState
{
    int druckart = 1;         // rgrpDruckartEtikett: 0 all items, 1 only this item
    bool multiPage = false;   // the multi-print sub-page is shown
    int sort = 0;             // rgrpMehrfachdruckSort: 0 inventory number, 1 running number
    QString filiale;          // caption of panFiliale
};

// The page that tells the item query its state.
class ArtikelPageSource
{
  public:
    virtual ArtikelPageState artikelPageState() const = 0;

  protected:
    ~ArtikelPageSource() = default;
};

// Which items the item query reads.
struct ArtikelSelection
{
    enum Kind {
        Page,   // the host's article: one item or all, as the page state says
        Marked, // the host's article: the given running numbers, in inventory order
        Range,  // every article: inventory numbers from..to (compared as text)
        Condition, // a condition built by another label kind (items at an address)
    };
    Kind kind = Page;
    int lfdNr = 0;
    QList<int> lfdNrs;
    QString from, to;
    bool reversed = false;
    QString condition;   // Condition: the statement's last line, built from SQL literals

    static ArtikelSelection page(int lfdNr) { return {Page, lfdNr, {}, {}, {}, false, {}}; }
    static ArtikelSelection marked(const QList<int>& nrs) { return {Marked, 0, nrs, {}, {}, false, {}}; }
    static ArtikelSelection range(const QString& from, const QString& to, bool reversed)
    {
        return {Range, 0, {}, from, to, reversed, {}};
    }
    // A condition with its own "where" crosses articles; one starting with
    // "and" stays within the host's article.
    static ArtikelSelection where(const QString& sqlCondition)
    {
        return {Condition, 0, {}, {}, {}, false, sqlCondition};
    }
};

// Accessories, parts list and texts of one article, with their calculated texts.
struct ArtikelDetails
{
    RowTable zub;
    RowTable stlis;
    RowTable text;
};

class ArtikelData : public QObject
{
    Q_OBJECT
public:
    ArtikelData(const RunContext& ctx, AdoConnection* connection, AdoQuery& qry1Ado, report::Report& report,
                QObject* parent = nullptr);
    ~ArtikelData() override;

    // The page whose state the page selection follows; without one the
    // defaults of ArtikelPageState apply.
    void setPageSource(const ArtikelPageSource* page) { m_page = page; }

    // Rebuild and open qryArtikel. Each reports a failure itself (statement
    // on the clipboard, message) and leaves the query closed; false then.
    // The host's article as the page state says (one item or all of them):
    bool LoadArtikel(int iLfdNr);
    // The marked items of the host's article, in inventory order:
    bool loadMarked(const QList<int>& lfdNrs);
    // Every item whose inventory number lies within from..to, as text:
    bool loadRange(const QString& from, const QString& to, bool reversed);
    bool load(const ArtikelSelection& selection);

    // The statement a load opens, line by line.
    QStringList artikelStatement(const ArtikelSelection& selection) const;
    // Its last line: the selection's condition and order.
    static QString selectionCondition(const ArtikelSelection& selection, const ArtikelPageState& state);

    AdoQuery qryArtikel;
    AdoQuery qryMArtZub;
    AdoQuery qryMArtStLis;
    AdoQuery qryMArtText;

    QueryDataSet dsetArtikel;
    RowTableDataSet dsetMArtZub;
    RowTableDataSet dsetMArtStLis;
    RowTableDataSet dsetMArtText;

    // Within a report run the details are read once per article number, and
    // the label text of an accessory article once per accessory.
    void beginDetailCache();
    void endDetailCache();
    bool detailCacheActive() const { return m_caching; }

    // Statements sent to the database since construction.
    int statementCount() const { return m_statements; }

    static const QString kEinzelartikel;
    static const QString kArtikelZubehoer;
    static const QString kArtikelStueckliste;
    static const QString kArtikelText;

    // Fields of the detail sets.
    static const QStringList kZubFields;
    static const QStringList kStLisFields;
    static const QStringList kTextFields;

  private:
    void qryArtikelAfterOpen();
    void qryArtikelAfterScroll();
    ArtikelDetails loadDetails(const QString& artNr);
    void prefetchDetails();
    void prefetchChunk(const QStringList& keys);
    void prefetchAccessoryTexts(const QStringList& artNrs);
    bool openBatch(AdoQuery& query, const QStringList& lines);
    static QStringList zubStatement(const QString& keyColumn, const QString& where, const QString& order);
    static QStringList stLisStatement(const QString& where, const QString& order);
    static QStringList textStatement(const QString& where, const QString& order);
    void fillZubTexts(RowTable& zub);
    static void fillPlainTexts(RowTable& text);
    RowTable snapshot(AdoQuery& query, const QStringList& skip = {}) const;
    QString accessoryText(const QString& artNr);
    QString lookUpAccessoryText(const QString& artNr);
    bool openLines(AdoQuery& query, const QStringList& lines);
    void showDetails(const ArtikelDetails& details);

    const RunContext& m_ctx;
    const ArtikelPageSource* m_page = nullptr;
    AdoQuery& m_qry1Ado;
    report::Report& m_report;
    bool m_caching = false;
    QHash<QString, ArtikelDetails> m_cache;
    QHash<QString, QString> m_accessoryTexts;
    int m_statements = 0;
};

// Ends the detail cache when it goes out of scope.
class DetailCacheScope
{
public:
    explicit DetailCacheScope(ArtikelData* data) : m_data(data)
    {
        if (m_data)
            m_data->beginDetailCache();
    }
    ~DetailCacheScope()
    {
        if (m_data)
            m_data->endDetailCache();
    }
    DetailCacheScope(const DetailCacheScope&) = delete;
    DetailCacheScope& operator=(const DetailCacheScope&) = delete;

private:
    ArtikelData* m_data;
};

} // namespace tlp
