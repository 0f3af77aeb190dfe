#pragma once
// The data of the address-label page: the address (or the rows of a
// search, data set "Adresse") and the contact persons of the address the
// address query stands on ("Ansprechpartner", reloaded on every move, also
// while the engine walks the addresses). After an address load by number,
// the article items located at the address are loaded ("Einzelartikel").

#include "db/AdoQuery.h"
#include "labels/QueryDataSet.h"

#include <QObject>
#include <functional>

namespace tlp {

namespace report {
class Report;
}

class AdrEtikettData : public QObject
{
    Q_OBJECT
  public:
    AdrEtikettData(AdoConnection* connection, AdoQuery& qry1Ado, report::Report& report,
                   QObject* parent = nullptr);
    ~AdrEtikettData() override;

    // The host: 1 (Vantor) has the columns the other hosts lack.
    int iSoftware = 0;
    // The address and the contact person to show; iAdrNr changes by a take-over.
    int iAdrNr = 0;
    QString sPartnerName;

    // Loads the article items with a condition (LoadArtikel of the article
    // data); unset, no items are loaded.
    std::function<void(const QString& sBedingung)> loadArtikel;
    // Called after each contact load, with true when a single person is
    // named (the single-person panel is shown, else the grid).
    std::function<void(bool single)> contactPanels;

    // The statements, line by line.
    QStringList adrStatement(const QString& sSuchtext) const;
    QStringList ansprStatement(int adrNr) const;
    // The search text as a LIKE pattern: "*" and blanks become "%".
    static QString searchPattern(const QString& sSuchtext);

    // Rebuilds and opens the address query. A failure is shown ("Fehler bei
    // der Abfrage der Adresse: ...", statement on the clipboard) and leaves
    // the query closed; false.
    bool LoadAdrEtikett(const QString& sSuchtext);
    // Rebuilds and opens the contact query for the current address.
    bool LoadAdrAnsprEtikett();

    // Take-over of the current search row: iAdrNr := its AdrNr (0 without a
    // row), then the address is loaded by number.
    bool takeOver();

    AdoQuery qryAdrEtikett;
    AdoQuery qryAdrAnsprEtikett;
    QueryDataSet dsetAdrEtikett;
    QueryDataSet dsetAdrAnsprEtikett;

    static const QString kAdresse;
    static const QString kAnsprechpartner;

  Q_SIGNALS:
    // The number of rows of the last successful address load.
    void rowCountChanged(int rows);

  private:
    void qryAdrEtikettAfterOpen();

    AdoQuery& m_qry1Ado;
    report::Report& m_report;
};

} // namespace tlp
