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

// What LoadArtikel reads from the article page when no condition is given.
struct ArtikelPageState
{
    int druckart = 1;         // rgrpDruckartEtikett: 0 all items, 1 only this item
    bool multiPage = false;   // the multi-print sub-page is shown
    int sort = 0;             // rgrpMehrfachdruckSort: 0 inventory number, 1 running number
    QString filiale;          // caption of panFiliale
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

    // State of the article page; without it the defaults above apply.
    std::function<ArtikelPageState()> pageState;

    // Rebuilds and opens qryArtikel. Reports a failure itself (statement on
    // the clipboard, message) and leaves the query closed; returns false then.
    bool LoadArtikel(int iLfdNr, const QString& sBedingung);

    // The statement LoadArtikel opens, line by line.
    QStringList artikelStatement(int iLfdNr, const QString& sBedingung) const;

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

    // Statements sent to the database since construction.
    int statementCount() const { return m_statements; }

    static const QString kEinzelartikel;
    static const QString kArtikelZubehoer;
    static const QString kArtikelStueckliste;
    static const QString kArtikelText;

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
