#pragma once
// The data of the order-label page: the cases the warehouse moved out for
// the order ("Kisten"), the order head ("Auftrag"), the positions shipped in
// cases ("Positionen"), the running numbers of the cases of the position the
// positions query stands on ("PositionenKisten", kept in memory and refilled
// on every move, also while the engine walks the positions), and the
// package and case counters.
//
// A position needs quantity / packaging unit cases, rounded up: a
// part-filled case needs its label too. The counters add up the same
// per-position figures, so "case n of N" on the labels adds up.

#include "db/AdoQuery.h"
#include "labels/QueryDataSet.h"

#include <QObject>

namespace tlp {

namespace report {
class Report;
}

// Most cases counted and printed for one position: a packaging unit near
// zero gives absurd counts.
constexpr int kMaxCasesPerPosition = 9999;

// Cases of a position: quantity / packaging unit, rounded up (0 for none),
// at most kMaxCasesPerPosition.
int casesFor(double anzahlKisten);

// "Positionen" offers the cases of a position rounded up, as the labels count them.
class PositionenDataSet : public QueryDataSet
{
  public:
    using QueryDataSet::QueryDataSet;
    QVariant value(const QString& field) const override;
    QVariant valueAt(int index) const override;
};

class AuftrEtiData : public QObject
{
    Q_OBJECT
  public:
    AuftrEtiData(AdoConnection* connection, AdoQuery& qry1Ado, report::Report& report,
                 QObject* parent = nullptr);
    ~AuftrEtiData() override;

    // The statements, line by line.
    static QStringList kistenStatement(int iFertAuftrNr);
    static QStringList auftragStatement(int iFertAuftrNr);
    static QStringList positionenStatement(int iFertAuftrNr, bool alsoNonCaseArticles);
    // Per-position quotients for a counter; onlyCases adds the case-article condition.
    static QStringList counterStatement(int iFertAuftrNr, bool onlyCases);

    // Opens cases, head and positions and computes both counters; positions
    // with more cases than are counted are named. A failure is shown
    // ("Fehler bei der Abfrage der Serien-Nummern: ..."); the data
    // then counts as not loaded (loaded() false) and nothing may be printed
    // from it. Counters whose statement did not run keep their values.
    bool LoadAuftrag(int iFertAuftrNr, bool alsoNonCaseArticles);
    bool loaded() const { return m_loaded; }

    int iAnzahlPackstuecke() const { return m_packstuecke; }
    int iAnzahlKisten() const { return m_kisten; }

    AdoQuery qryAuftrEtiKisten;
    AdoQuery qryAuftrag;
    AdoQuery qryAuftrPositionen;
    QueryDataSet dsetAuftrEtiKisten;
    QueryDataSet dsetAuftrag;
    PositionenDataSet dsetAuftrPositionen;
    RowTableDataSet dsetAuftrPositionenKisten; // the in-memory table cdsAuftrPositionenKisten

    static const QString kKisten;
    static const QString kAuftrag;
    static const QString kPositionen;
    static const QString kPositionenKisten;

  private:
    void qryAuftrPositionenAfterScroll();
    // Names the positions whose cases were cut to kMaxCasesPerPosition.
    void tellCappedPositions();
    int sumOfCases(const QStringList& statement);

    AdoQuery& m_qry1Ado;
    report::Report& m_report;
    bool m_loaded = false;
    int m_packstuecke = 0;
    int m_kisten = 0;
};

} // namespace tlp
