#pragma once
// The data of the type-plate page: the serial numbers of a production order
// (or, without an order, the items of an article), the rows of one plate for
// the report ("Typenschild"), the ten free texts stored per article in
// ~FERTYPEN ("FertigungsTypenFelder") and the print stamp in the order head.

#include "db/AdoQuery.h"
#include "labels/QueryDataSet.h"

#include <QDate>
#include <QObject>
#include <QStringList>

namespace tlp {

namespace report {
class Report;
}

class TypenschildData : public QObject
{
    Q_OBJECT
  public:
    TypenschildData(AdoConnection* connection, AdoQuery& qry1Ado, report::Report& report,
                    QObject* parent = nullptr);
    ~TypenschildData() override;

    static constexpr int kTextCount = 10;

    // The statement of the serial numbers: of the order when iFertAuftrNr > 0
    // (auftrNrText is the order number as the page shows it), else of the
    // article. With `inventarNr` set, only the rows of that inventory number.
    QStringList seriennummernStatement(int iFertAuftrNr, const QString& auftrNrText, const QString& artNr,
                                       const QString* inventarNr = nullptr) const;

    // Opens qryTypenschilder. For an order, `artNr` becomes the article of
    // the first row (empty without rows). A failure is shown ("Fehler bei der
    // Abfrage der Serien-Nummern: ...") and leaves the query closed; false.
    bool LoadSeriennummern(int iFertAuftrNr, const QString& auftrNrText, QString& artNr);

    // Opens qryTypenschilderReport on the rows of one inventory number, for
    // the order and article of the last LoadSeriennummern, and switches
    // "Typenschild" and "FertigungsTypenFelder" on. A failure is shown
    // (statement on the clipboard) and leaves the query closed; false.
    bool LoadTypenschildReport(const QString& sInventarNr);

    // The ten texts of an article (empty texts when there is no row, for
    // Kados, and after a failed read, which the layer has shown).
    QStringList LoadTypenTexte(const QString& artNr);
    // The same, telling a failed read (false, `texts` untouched) from an
    // article without stored texts (true, ten empty texts).
    bool readTypenTexte(const QString& artNr, QStringList& texts);

    // Replaces the article's row by `texts` (trimmed) in one transaction:
    // when the insert fails, the stored row stays as it was. The layer shows
    // a database error; false then. Nothing is written for Kados.
    bool SaveTypenTexte(const QString& artNr, const QStringList& texts);

    // Records user and day of a type-plate print in the order head. The
    // layer shows a database error; false then.
    bool stampOrderHead(int iFertAuftrNr, const QString& strKurzname, const QDate& day);

    // The host: 2 (Kados) has no stored texts. The top-group column of ~MART.
    int iSoftware = 0;
    QString sObergruppe;

    AdoQuery qryTypenschilder;
    AdoQuery qryTypenschilderReport;
    AdoQuery qryFerTypen;
    QueryDataSet dsetTypenschilderReport;
    QueryDataSet dsetFerTypen;

    static const QString kTypenschild;
    static const QString kFertigungsTypenFelder;

  private:
    void declareFields(AdoQuery& query, bool visible);

    AdoQuery& m_qry1Ado;
    report::Report& m_report;
    // What the last LoadSeriennummern read, for the plates' report data.
    int m_auftrNr = 0;
    QString m_auftrNrText;
    QString m_artNr;
};

} // namespace tlp
