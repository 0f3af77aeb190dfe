#pragma once
// The documents of an article (query qryArtikelDoc, data set
// "Artikeldokumente"): all of them or one for QR-code labels, the picture
// documents for article labels and forms, and the cloud link written back
// after an upload.

#include "db/AdoQuery.h"
#include "labels/QueryDataSet.h"

#include <QObject>

namespace tlp {

namespace report {
class Report;
}

class ArtikelDocData : public QObject
{
    Q_OBJECT
  public:
    ArtikelDocData(AdoConnection* connection, AdoQuery& qry1Ado, report::Report& report,
                   QObject* parent = nullptr);
    ~ArtikelDocData() override;

    static const QString kArtikeldokumente;

    // The documents of `sArtNr`; with iDokNr > 0 and `onlyThisDocument` just
    // that one. A failure is reported by the SQL layer; the query is then
    // closed and the result false.
    bool LoadArtikelDoc(const QString& sArtNr, int iDokNr, bool onlyThisDocument);
    // The picture documents (BILDKENNZ 1) of `sArtNr`.
    bool LoadArtikelBilder(const QString& sArtNr);

    // Writes the link of one document. False when the statement failed (the
    // SQL layer has reported it).
    bool storeCloudLink(const QString& artNr, int lfdNr, const QString& link);

    // The statement's lines up to the article condition, then `lastLine`.
    static QStringList docStatement(const QString& sArtNr, const QString& lastLine);

    AdoQuery qryArtikelDoc;
    QueryDataSet dsetArtikelDoc;

  Q_SIGNALS:
    // After opening (also with no rows), closing and every move.
    void currentDocumentChanged();

  private:
    bool open(const QStringList& lines);

    AdoQuery& m_qry1Ado;
    report::Report& m_report;
};

} // namespace tlp
