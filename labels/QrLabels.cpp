/*
 * Runs the QR-code label page. The constructor passes the page's template list, printer list and
 * two remembered-slot labels to LabelPageUnit as its chooser set. It wires the buttons and mirrors
 * the current row of ArtikelDocData's document query into the page labels whenever that row
 * changes. pageSetUp must run first: it fills the choosers and loads the document rows for the
 * article and running number in the run context. A print or preview checks the cloud server,
 * uploads the document and stores its link when needed, reloads the rows, and then hands the run
 * to ReportMachinery.
 */
#include "labels/QrLabels.h"

#include "base/MessageDialogs.h"
#include "db/SqlRun.h"
#include "labels/ArtikelData.h"
#include "labels/ArtikelDocData.h"
#include "labels/CloudUpload.h"
#include "labels/LabelErrors.h"
#include "labels/QrConfig.h"
#include "labels/RunContext.h"
#include "ui/CopiesSpinBox.h"
#include "ui/RadioGroup.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

namespace tlp {

namespace {

// "Nur dieses Dokument" unless the page says otherwise.
bool onlyThisDocument(const RadioGroup* group)
{
    // True when the page has no radio group, or when its item 1 is chosen.
    return !group || group->itemIndex() == 1;
}

} // namespace

QrLabels::QrLabels(RunContext& ctx, const QrPageWidgets& widgets, ReportMachinery& machinery,
                   ArtikelDocData& docs, CloudUpload& upload, QrConfig& config, QObject* parent)
    : LabelPageUnit(ctx, machinery,
                    {.templateList = widgets.flbxDruckformularQR,
                     .printerList = widgets.lbxDruckerQr,
                     .printerSlot = widgets.labLetzterDruckerQR,
                     .templateSlot = widgets.labLetztesQR},
                    parent),
      w(widgets), m_docs(docs), m_upload(upload), m_config(config)
{
    // Keeps the labels and the re-upload panel in step with whatever document row ArtikelDocData
    // moves to.
    connect(&m_docs, &ArtikelDocData::currentDocumentChanged, this, &QrLabels::showCurrentDocument);
    onClick(w.btnDruckStartQR, [this] { btnDruckStartQRClick(false); });
    onClick(w.btnPreviewQR, [this] { btnDruckStartQRClick(true); });
    onClick(w.btnEditReportQr, [this] { btnEditReportQrClick(); });
    // Re-reads the template folder and keeps the selected template selected if it is still there.
    onClick(w.btnUpdateFileListQr, [this] { ReportMachinery::updateFileList(w.flbxDruckformularQR); });
    // A double-click opens the folder stored on the list by the chooser set-up. Before pageSetUp
    // that folder is empty.
    if (w.flbxDruckformularQR)
        connect(w.flbxDruckformularQR, &QListWidget::itemDoubleClicked, this,
                [this] { ReportMachinery::OpenFolder(ReportMachinery::listFolder(w.flbxDruckformularQR)); });
    // Fills the labels once at construction. With no active row they are all cleared.
    showCurrentDocument();
}

void QrLabels::pageSetUp()
{
    setUpChoosers(QString(), QStringLiteral("\\EtikettenDocQrCode"), tr("Formulare in "));
    // Uses the running number from the run context. uploadCurrentDocument later reloads with the
    // row's own number instead.
    m_docs.LoadArtikelDoc(m_ctx.sArtNr, m_ctx.iLfdNr, onlyThisDocument(w.rgrpDruckartQR));
}

void QrLabels::showCurrentDocument()
{
    const AdoQuery& q = m_docs.qryArtikelDoc;
    // Every field reads empty when the query is inactive or has no rows, so the labels clear
    // rather than show stale text.
    const bool row = q.Active() && !q.IsEmpty();
    auto field = [&](const char* name) {
        return row ? FieldAsTrimmedString(q, QString::fromLatin1(name)) : QString();
    };
    if (w.labQrArtNr)
        w.labQrArtNr->setText(field("ARTNR"));
    if (w.labQrTyp)
        w.labQrTyp->setText(field("TYP"));
    if (w.labQrBezeichnung)
        w.labQrBezeichnung->setText(field("BEZEICHNUNG"));
    // Running number and file name are joined by three spaces, e.g. LFDNR 3 and DATEINAME plan.pdf
    // give "3   plan.pdf".
    if (w.labQrDokument)
        w.labQrDokument->setText(row ? field("LFDNR") + QStringLiteral("   ") + field("DATEINAME")
                                     : QString());
    // The re-upload choice is offered only for a document that already has a link. A document
    // without one is uploaded anyway.
    if (w.panQRNeuHochladen)
        w.panQRNeuHochladen->setVisible(!field("CloudLink").isEmpty());
}

bool QrLabels::btnDruckStartQRClick(bool preview)
{
    // The settings are read on every click, so configuration changes take effect without
    // rebuilding the page.
    const CloudSettings settings = m_config.settings();
    // The server is checked before anything else. Without it, neither an upload nor a label with a
    // link can happen.
    if (settings.server.isEmpty()) {
        ShowTaskDlg(tr("Cloud-Server nicht festgelegt!"), {},
                    tr("Sie haben den Cloud-Server nicht festgelegt! Bitte in der Konfiguration die "
                       "notwendigen Angeben "
                       "machen."),
                    {}, {}, TaskDlgIcon::Error, TaskDlgButton::OK, idOk);
        return false;
    }
    // A print without a printer is refused before anything is uploaded.
    if (!preview && !ReportMachinery::selectedTemplateName(m_choosers).isEmpty() &&
        ReportMachinery::refuseWithoutPrinter(m_choosers))
        return false;
    const AdoQuery& q = m_docs.qryArtikelDoc;
    const bool row = q.Active() && !q.IsEmpty();
    const QString link = row ? FieldAsTrimmedString(q, QStringLiteral("CloudLink")) : QString();
    const bool again = w.chkQRNeuHochladen && w.chkQRNeuHochladen->isChecked();
    // Uploads only when a row exists and has no link or the checkbox asks for it. Example: an
    // empty CloudLink uploads; a set link with the box unchecked prints directly. A failed upload
    // prints nothing.
    if (row && (link.isEmpty() || again) && !uploadCurrentDocument())
        return false;
    return DruckQREtikett(preview ? 1 : 0);
}

bool QrLabels::uploadCurrentDocument()
{
    // Callers reach this only with a current row, so every field below reads from that row.
    const CloudSettings settings = m_config.settings();
    const AdoQuery& q = m_docs.qryArtikelDoc;
    const QString artNr = FieldAsTrimmedString(q, QStringLiteral("ARTNR"));
    const int lfdNr = FieldAsInteger(q, QStringLiteral("LFDNR"));
    const QString dateiName = FieldAsTrimmedString(q, QStringLiteral("DATEINAME"));
    // The link is built from the configured server and folder and the file name before the upload.
    // It is stored only if the upload succeeds.
    const QString link = documentLink(settings.server, settings.folder, dateiName);
    // PFADNAME and DATEINAME are joined without adding a separator.
    const QString localFile = FieldAsTrimmedString(q, QStringLiteral("PFADNAME")) + dateiName;

    if (!m_upload.UploadFile(settings, localFile)) {
        ShowTaskDlg(
            tr("Fehler beim Hochladen!"), {},
            tr("Die Datei konnte nicht hochgeladen werden! Bitte in der Konfiguration Angeben überprüfen."),
            {}, {}, TaskDlgIcon::Error, TaskDlgButton::OK, idOk);
        return false;
    }
    // If the link cannot be stored, nothing is reloaded or printed.
    if (!m_docs.storeCloudLink(artNr, lfdNr, link))
        return false;
    // Reloads with the uploaded row's running number, so the label prints from a row that carries
    // the new link.
    m_docs.LoadArtikelDoc(m_ctx.sArtNr, lfdNr, onlyThisDocument(w.rgrpDruckartQR));
    return true;
}

bool QrLabels::DruckQREtikett(int iZiel)
{
    RunRequest request;
    request.choosers = choosers();
    request.preview = iZiel == 1;
    // A missing spin box gives 1 copy, and zero or negative values are raised to 1.
    request.copies = qMax(1, w.editAnzKopienQR ? w.editAnzKopienQR->value() : 1);
    return m_machinery.reportRun(request);
}

void QrLabels::btnEditReportQrClick()
{
    // The callback runs after the chosen template is loaded and before the designer opens, so the
    // designer sees only the document data set.
    m_machinery.designerRun(choosers(), [this] {
        m_machinery.frxReport1.setDataSetEnabled(ArtikelData::kEinzelartikel, false);
        m_machinery.frxReport1.setDataSetEnabled(ArtikelDocData::kArtikeldokumente, true);
    });
}

} // namespace tlp
