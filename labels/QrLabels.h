#pragma once
// The QR-code page: labels for one document of an article (or all of them)
// whose QR code opens the document on a phone. Before printing, a document
// without a link - or one the user asks to upload again - is uploaded and
// its link written back, and the label prints from the reloaded row.

#include "labels/QrPageWidgets.h"
#include "labels/LabelPageUnit.h"

namespace tlp {

class ArtikelDocData;
class CloudUpload;
class QrConfig;

class QrLabels : public LabelPageUnit
{
    Q_OBJECT
  public:
    QrLabels(RunContext& ctx, const QrPageWidgets& widgets, ReportMachinery& machinery, ArtikelDocData& docs,
             CloudUpload& upload, QrConfig& config, QObject* parent = nullptr);

    // Printers, the QR template folder with the remembered choices, then the
    // document(s) named on the command line.
    void pageSetUp();

    // "&Drucken" and "&Vorschau": uploads when needed, then prints or
    // previews. False when nothing was printed.
    bool btnDruckStartQRClick(bool preview);
    // The report run of the page (1 = preview, else print).
    bool DruckQREtikett(int iZiel);
    void btnEditReportQrClick();

  private:
    void showCurrentDocument();
    bool uploadCurrentDocument();

    QrPageWidgets w;
    ArtikelDocData& m_docs;
    CloudUpload& m_upload;
    QrConfig& m_config;
};

} // namespace tlp
