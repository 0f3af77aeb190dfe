// The QR-code page for article documents and the configuration page of the
// cloud server the documents are uploaded to.

#include "app/pages/Pages.h"
#include "ui/CopiesSpinBox.h"
#include "ui/Icons.h"
#include "ui/PageKit.h"
#include "ui/RadioGroup.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tlp {

using namespace pagekit;

// Creates the QR-code tab on PageControlMain and returns its widgets. makeLabelPage supplies the
// page and a header with title, help and close buttons, and this function adds a back-to-menu
// button to that header. The body holds a toolbar above a split view, with the document panel on
// the left and the template and printer lists on the right. Nothing is connected here.
QrPageWidgets buildQrPage(QTabWidget* PageControlMain)
{
    QrPageWidgets p;
    const LabelPage lp =
        makeLabelPage(PageControlMain, QStringLiteral("tsQRCode"),
                      QCoreApplication::translate("tlp::QrPages", "QR-Code"), QStringLiteral("labQRCaption"),
                      QCoreApplication::translate("tlp::QrPages", "QR-Code-Etiketten drucken"),
                      QStringLiteral("LMDSpeedButton10"), QStringLiteral("btnCloseQR"));
    p.tsQRCode = lp.page;
    const Header& h = lp.header;
    p.labQRCaption = h.title;
    p.LMDSpeedButton10 = h.help;
    p.btnCloseQR = h.close;
    // The button is parented to the header bar and appended to the header's button layout, after
    // whatever makeLabelPage already placed there.
    p.btnZumMenuQR = makeHeaderButton(h.bar, QStringLiteral("btnZumMenuQR"), icons::back(),
                                      QCoreApplication::translate("tlp::QrPages", "Zurück zum Menü"),
                                      QCoreApplication::translate("tlp::QrPages", "Menü"));
    h.buttons->addWidget(p.btnZumMenuQR);

    QWidget* body = nullptr;
    // addPageBody returns the body layout and hands back the body widget through the
    // out-parameter. Every widget created below is parented to that body.
    QVBoxLayout* bodyLayout = addPageBody(lp, &body);

    QHBoxLayout* tools = nullptr;
    // makeToolBar fills tools with the toolbar's layout. tools is null until this call, so it must
    // run before any button is added.
    bodyLayout->addWidget(makeToolBar(body, &tools));
    p.btnDruckStartQR = makeActionButton(
        body, QStringLiteral("btnDruckStartQR"), QCoreApplication::translate("tlp::QrPages", "&Drucken"),
        icons::printer(),
        QCoreApplication::translate("tlp::QrPages", "Etikett erzeugen, hochladen und drucken"), true);
    p.btnPreviewQR = makeActionButton(
        body, QStringLiteral("btnPreviewQR"), QCoreApplication::translate("tlp::QrPages", "&Vorschau"),
        icons::preview(),
        QCoreApplication::translate("tlp::QrPages", "Etikett erzeugen, hochladen und anzeigen"));
    p.btnConfigQRCloud =
        makeActionButton(body, QStringLiteral("btnConfigQRCloud"),
                         QCoreApplication::translate("tlp::QrPages", "Konfigurieren"), icons::settings(),
                         QCoreApplication::translate("tlp::QrPages", "Cloud-Zugang konfigurieren"));
    p.btnEditReportQr = makeActionButton(
        body, QStringLiteral("btnEditReportQr"), QCoreApplication::translate("tlp::QrPages", "Designer..."),
        icons::designer(),
        QCoreApplication::translate("tlp::QrPages", "Designer öffnen, ausgewählten Report ändern"));
    p.btnUpdateFileListQr =
        makeActionButton(body, QStringLiteral("btnUpdateFileListQr"),
                         QCoreApplication::translate("tlp::QrPages", "Liste aktualisieren"), icons::refresh(),
                         QCoreApplication::translate(
                             "tlp::QrPages", "Liste der angezeigten Reports aktualisieren (wenn z.B. ein "
                                             "neuer hinzugekommen ist)."));
    // Print and preview come first, then a 16 px gap and the configure button. The stretch pushes
    // the designer and refresh buttons to the right edge.
    tools->addWidget(p.btnDruckStartQR);
    tools->addWidget(p.btnPreviewQR);
    tools->addSpacing(16);
    tools->addWidget(p.btnConfigQRCloud);
    tools->addStretch(1);
    tools->addWidget(p.btnEditReportQr);
    tools->addWidget(p.btnUpdateFileListQr);

    // Document panel
    auto* left = new QWidget(body);
    auto* ll = new QVBoxLayout(left);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->setSpacing(kSpacing + 2);

    auto* doc = makeGroup(left, QStringLiteral("panQRDokument"),
                          QCoreApplication::translate("tlp::QrPages", "Dokument"));
    // The grid has captions in column 0 and values in column 1. Stretching column 1 gives all
    // spare width to the values.
    auto* grid = new QGridLayout(doc);
    grid->setHorizontalSpacing(kSpacing + 4);
    grid->setVerticalSpacing(kSpacing);
    p.labQrArtNr = makeDataField(doc, QStringLiteral("labQrArtNr"));
    p.labQrTyp = makeDataField(doc, QStringLiteral("labQrTyp"));
    p.labQrBezeichnung = makeDataField(doc, QStringLiteral("labQrBezeichnung"), true, 2);
    p.labQrDokument = makeDataField(doc, QStringLiteral("labQrDokument"), true, 2);
    // The position in this list becomes the grid row, so Art.Nr. lands on row 0 and Dokument on
    // row 3. To add a field, append a pair here and create its label above.
    const QList<QPair<QString, QLabel*>> rows = {
        {QCoreApplication::translate("tlp::QrPages", "Art.Nr.:"), p.labQrArtNr},
        {QCoreApplication::translate("tlp::QrPages", "Typ:"), p.labQrTyp},
        {QCoreApplication::translate("tlp::QrPages", "Bezeichnung:"), p.labQrBezeichnung},
        {QCoreApplication::translate("tlp::QrPages", "Dokument:"), p.labQrDokument}};
    for (int r = 0; r < rows.size(); ++r)
        addFieldRow(grid, r, rows[r].first, rows[r].second);
    grid->setColumnStretch(1, 1);
    ll->addWidget(doc);

    auto* copiesRow = new QHBoxLayout;
    p.editAnzKopienQR = new CopiesSpinBox(left);
    p.editAnzKopienQR->setObjectName(QStringLiteral("editAnzKopienQR"));
    // The copy count runs from 0 to 999 and starts at 0.
    p.editAnzKopienQR->setRange(0, 999);
    p.editAnzKopienQR->setValue(0);
    p.editAnzKopienQR->setMinimumWidth(80);
    p.editAnzKopienQR->setAlignment(Qt::AlignRight);
    copiesRow->addWidget(
        makeCaption(left, QCoreApplication::translate("tlp::QrPages", "Exemplare:"), p.editAnzKopienQR));
    copiesRow->addWidget(p.editAnzKopienQR);
    copiesRow->addStretch(1);
    ll->addLayout(copiesRow);

    // Two options with an empty title. Index 1, "Nur dieses Dokument", is preselected. The group
    // is then hidden, so it takes no space in the layout, but it stays in the struct and its
    // selection can still be read.
    p.rgrpDruckartQR = new RadioGroup(QString(),
                                      {QCoreApplication::translate("tlp::QrPages", "Alle Dokumente"),
                                       QCoreApplication::translate("tlp::QrPages", "Nur dieses Dokument")},
                                      Qt::Horizontal, left);
    p.rgrpDruckartQR->setObjectName(QStringLiteral("rgrpDruckartQR"));
    p.rgrpDruckartQR->setItemIndex(1);
    p.rgrpDruckartQR->hide();
    ll->addWidget(p.rgrpDruckartQR);

    auto* reupload = new QFrame(left);
    reupload->setFrameShape(QFrame::StyledPanel);
    reupload->setAutoFillBackground(true);
    // The palette is copied, its Window colour changed to a pale yellow, and then set back. The
    // colour only shows because auto-fill is on.
    QPalette pal = reupload->palette();
    pal.setColor(QPalette::Window, QColor(0xfb, 0xf8, 0xec));
    reupload->setPalette(pal);
    p.panQRNeuHochladen = reupload;
    p.panQRNeuHochladen->setObjectName(QStringLiteral("panQRNeuHochladen"));
    auto* rl = new QVBoxLayout(reupload);
    rl->setContentsMargins(kMargin + 4, kMargin, kMargin + 4, kMargin);
    rl->addWidget(makeHtmlLabel(
        reupload, QStringLiteral("labQRNeuHochladen"),
        QCoreApplication::translate("tlp::QrPages",
                                    "Das Dokument <b>wurde schon</b> in die Cloud hochgeladen. Mit dieser "
                                    "Option können Sie das Dokument <b>neu hochladen</b>.")));
    p.chkQRNeuHochladen =
        new QCheckBox(QCoreApplication::translate("tlp::QrPages", "Dokument neu hochladen"), reupload);
    p.chkQRNeuHochladen->setObjectName(QStringLiteral("chkQRNeuHochladen"));
    rl->addWidget(p.chkQRNeuHochladen);
    p.panQRNeuHochladen->hide(); // only while the document has a link
    ll->addWidget(p.panQRNeuHochladen);
    // This stretch takes the spare height so the document group, copy count and re-upload notice
    // stay at the top of the left column.
    ll->addStretch(1);
    // Template and printer lists
    const ReportPanel reports = makeReportPanel(body, QStringLiteral("panQRReportDrucker"),
                                                QStringLiteral("flbxDruckformularQR"), QStringLiteral("lbxDruckerQr"));
    p.flbxDruckformularQR = reports.templateList;
    p.lbxDruckerQr = reports.printerList;
    // The stretch factor 1 lets the split view take all the height left below the toolbar.
    bodyLayout->addWidget(makeSideBySide(body, QStringLiteral("splitQRCode"), left, reports.panel), 1);
    return p;
}

// Creates the cloud-server configuration tab and returns its widgets. The header gets a help
// button, and an empty name is passed for the close button, which is never read back. A toolbar
// with back, test and save sits above an HTML intro. Below it are two top-aligned columns: server
// and account fields, and the TLS options.
QrConfigPageWidgets buildQrConfigPage(QTabWidget* PageControlMain)
{
    QrConfigPageWidgets p;
    const LabelPage lp = makeLabelPage(PageControlMain, QStringLiteral("tsQRCodeConfig"),
                                       QCoreApplication::translate("tlp::QrPages", "Cloud-Server"),
                                       QStringLiteral("labQRConfigCaption"),
                                       QCoreApplication::translate("tlp::QrPages", "Cloud-Server"),
                                       QStringLiteral("btnQRConfigHelp"), QString());
    p.tsQRCodeConfig = lp.page;
    const Header& h = lp.header;
    p.btnQRConfigHelp = h.help;

    QWidget* body = nullptr;
    QVBoxLayout* bodyLayout = addPageBody(lp, &body);

    QHBoxLayout* tools = nullptr;
    bodyLayout->addWidget(makeToolBar(body, &tools));
    p.btnQRConfigZurueck = makeActionButton(
        body, QStringLiteral("btnQRConfigZurueck"), QCoreApplication::translate("tlp::QrPages", "Zurück"),
        icons::back(), QCoreApplication::translate("tlp::QrPages", "Zurück ohne zu speichern"));
    p.btnQrCloudServerTest = makeActionButton(
        body, QStringLiteral("btnQrCloudServerTest"), QCoreApplication::translate("tlp::QrPages", "Testen"),
        icons::search(), QCoreApplication::translate("tlp::QrPages", "FTP-Verbindung testen"));
    p.LMDSpeedButton5 =
        makeActionButton(body, QStringLiteral("LMDSpeedButton5"),
                         QCoreApplication::translate("tlp::QrPages", "Optionen speichern"), icons::save(),
                         QCoreApplication::translate("tlp::QrPages", "Optionen speichern"), true);
    tools->addWidget(p.btnQRConfigZurueck);
    tools->addStretch(1);
    tools->addWidget(p.btnQrCloudServerTest);
    tools->addWidget(p.LMDSpeedButton5);

    auto* intro = makeHtmlLabel(
        body, QStringLiteral("labQRConfigInfo"),
        QCoreApplication::translate(
            "tlp::QrPages",
            "<p>Hiermit können Sie die Konfiguration des Cloud-Servers festlegen, auf dem die "
            "Artikel-Dokumente (PDF-Dateien) hochgeladen werden. Das wird benötigt, wenn man die "
            "Dokumente auf einem Smartphone/Tablet anzeigen will.</p>"
            "<p>Die Protokolle können per <b>FTP hochgeladen</b> oder per <b>File-Copy kopiert</b> "
            "werden. Wenn Sie FTP verwenden, muss der Server einen <B>FTP</B>-Zugriff zulassen.</p>"));
    bodyLayout->addWidget(intro);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(kMargin + 4);
    bodyLayout->addLayout(columns);

    // Server and account
    auto* server =
        makeGroup(body, QStringLiteral("grpQrServer"), QCoreApplication::translate("tlp::QrPages", "Server"));
    auto* form = new QGridLayout(server);
    form->setHorizontalSpacing(kSpacing + 4);
    form->setVerticalSpacing(kSpacing);
    // Both lambdas capture server, so every edit and hint they create is parented to the server
    // group. Edits start at a minimum width of 260 px.
    auto edit = [server](const QString& name) {
        auto* e = new QLineEdit(server);
        e->setObjectName(name);
        e->setMinimumWidth(260);
        return e;
    };
    auto hintLabel = [server](const QString& name, const QString& text) {
        auto* l = new QLabel(text, server);
        l->setObjectName(name);
        l->setStyleSheet(QStringLiteral("color: #5b6673;"));
        return l;
    };
    // r is the current grid row. Each row places its caption at r and its field at r++, so the row
    // advances only after both are placed. The resulting rows are: method 0, server 1, port 2,
    // user 3, password 4, target directory 5, its hint 6, copy directory 7, its hint 8.
    int r = 0;
    p.rgrpUploadMethod = new RadioGroup(QCoreApplication::translate("tlp::QrPages", "Upload-Methode:"),
                                        {QCoreApplication::translate("tlp::QrPages", "FTP-Upload"),
                                         QCoreApplication::translate("tlp::QrPages", "File-Copy")},
                                        Qt::Horizontal, server);
    p.rgrpUploadMethod->setObjectName(QStringLiteral("rgrpUploadMethod"));
    // Spans all three columns: caption, field and the folder-button column.
    form->addWidget(p.rgrpUploadMethod, r++, 0, 1, 3);

    p.editQrUploadServer = edit(QStringLiteral("editQrUploadServer"));
    form->addWidget(makeCaption(server, QCoreApplication::translate("tlp::QrPages", "Cloud-Server:"),
                                p.editQrUploadServer),
                    r, 0);
    form->addWidget(p.editQrUploadServer, r++, 1, 1, 2);

    // The port is a plain line edit that starts with the text "0" and is limited to 80–100 px
    // wide, so it does not span into column 2.
    p.editQrUploadPort = edit(QStringLiteral("editQrUploadPort"));
    p.editQrUploadPort->setMinimumWidth(80);
    p.editQrUploadPort->setMaximumWidth(100);
    p.editQrUploadPort->setText(QStringLiteral("0"));
    // The port, user, password and copy-directory captions are kept in the struct and named
    // explicitly. The server and target-directory captions exist only in the layout.
    p.labQrUploadPort =
        makeCaption(server, QCoreApplication::translate("tlp::QrPages", "Port:"), p.editQrUploadPort);
    p.labQrUploadPort->setObjectName(QStringLiteral("labQrUploadPort"));
    form->addWidget(p.labQrUploadPort, r, 0);
    form->addWidget(p.editQrUploadPort, r++, 1);

    p.editQrUploadUser = edit(QStringLiteral("editQrUploadUser"));
    p.labQrUploadUser =
        makeCaption(server, QCoreApplication::translate("tlp::QrPages", "FTP-Benutzer:"), p.editQrUploadUser);
    p.labQrUploadUser->setObjectName(QStringLiteral("labQrUploadUser"));
    form->addWidget(p.labQrUploadUser, r, 0);
    form->addWidget(p.editQrUploadUser, r++, 1, 1, 2);

    p.editQrUploadPassword = edit(QStringLiteral("editQrUploadPassword"));
    // Password echo mode masks what is typed.
    p.editQrUploadPassword->setEchoMode(QLineEdit::Password);
    p.labQrUploadPassword =
        makeCaption(server, QCoreApplication::translate("tlp::QrPages", "Passwort:"), p.editQrUploadPassword);
    p.labQrUploadPassword->setObjectName(QStringLiteral("labQrUploadPassword"));
    form->addWidget(p.labQrUploadPassword, r, 0);
    form->addWidget(p.editQrUploadPassword, r++, 1, 1, 2);

    p.editQrUploadDirectory = edit(QStringLiteral("editQrUploadDirectory"));
    form->addWidget(makeCaption(server, QCoreApplication::translate("tlp::QrPages", "Ziel-Verzeichnis:"),
                                p.editQrUploadDirectory),
                    r, 0);
    form->addWidget(p.editQrUploadDirectory, r++, 1, 1, 2);
    // The hint sits on the row below its field, in column 1 spanning two columns, so it lines up
    // under the edit rather than under the caption.
    form->addWidget(hintLabel(QStringLiteral("labQrUploadDirectoryBeispiel"),
                              QCoreApplication::translate(
                                  "tlp::QrPages", "Beispiel: /dokumente/artikel<br><b>Achtung! Groß- und "
                                                  "Kleinschreibung beachten!</b>")),
                    r++, 1, 1, 2);

    p.editQrCopyDirectory = edit(QStringLiteral("editQrCopyDirectory"));
    p.labQrCopyDirectory = makeCaption(
        server, QCoreApplication::translate("tlp::QrPages", "Server-Verzeichnis:"), p.editQrCopyDirectory);
    p.labQrCopyDirectory->setObjectName(QStringLiteral("labQrCopyDirectory"));
    // The header-button helper is reused for the folder picker. Turning auto-raise off gives this
    // tool button a visible frame inside the form. The edit occupies only column 1 so the button
    // fits in column 2 beside it.
    p.btnQrCopyDirectory =
        makeHeaderButton(server, QStringLiteral("btnQrCopyDirectory"), icons::folder(),
                         QCoreApplication::translate("tlp::QrPages", "Verzeichnis auswählen"));
    p.btnQrCopyDirectory->setAutoRaise(false);
    form->addWidget(p.labQrCopyDirectory, r, 0);
    form->addWidget(p.editQrCopyDirectory, r, 1);
    form->addWidget(p.btnQrCopyDirectory, r++, 2);
    p.labQrCopyDirectoryBeispiel =
        hintLabel(QStringLiteral("labQrCopyDirectoryBeispiel"),
                  QCoreApplication::translate("tlp::QrPages", "Beispiel: \\\\server\\freigabe\\dokumente"));
    form->addWidget(p.labQrCopyDirectoryBeispiel, r++, 1, 1, 2);
    form->setColumnStretch(1, 1);
    // The server group and the TLS group take spare width in a 3:2 ratio.
    columns->addWidget(server, 3);

    // TLS options of the FTP connection
    auto* tls = makeGroup(body, QStringLiteral("grpQrTLS"),
                          QCoreApplication::translate("tlp::QrPages", "Verschlüsselung"));
    auto* tl = new QGridLayout(tls);
    tl->setSpacing(kSpacing);
    // The option texts are fixed, untranslated strings. Selection works by position, so index 2
    // preselects "UseImplicitTLS"; reordering the list changes which option the default selects.
    p.rgrpUseTLS = new RadioGroup(QCoreApplication::translate("tlp::QrPages", "TLS:"),
                                  {QStringLiteral("NoTLSSupport"), QStringLiteral("UseExplicitTLS (STARTLS)"),
                                   QStringLiteral("UseImplicitTLS"), QStringLiteral("UseRequireTLS")},
                                  Qt::Vertical, tls);
    p.rgrpUseTLS->setObjectName(QStringLiteral("rgrpUseTLS"));
    p.rgrpUseTLS->setItemIndex(2);
    p.rgrpSSLVeersion = new RadioGroup(QCoreApplication::translate("tlp::QrPages", "SSL-Version:"),
                                       {QStringLiteral("sslvSSLv2"), QStringLiteral("sslvSSLv23"),
                                        QStringLiteral("sslvSSLv3"), QStringLiteral("sslvTLSv1"),
                                        QStringLiteral("sslvTLSv1_1"), QStringLiteral("sslvTLSv1_2")},
                                       Qt::Vertical, tls);
    p.rgrpSSLVeersion->setObjectName(QStringLiteral("rgrpSSLVeersion"));
    p.rgrpSSLVeersion->setItemIndex(1); // sslvSSLv23: the highest version both sides support
    // Index 0 preselects "Auto".
    p.grpAuthType =
        new RadioGroup(QCoreApplication::translate("tlp::QrPages", "Auth.-Type:"),
                       {QStringLiteral("Auto"), QStringLiteral("AuthSSL"), QStringLiteral("AuthTLS"),
                        QStringLiteral("AuthTLSC"), QStringLiteral("AuthTLSP")},
                       Qt::Vertical, tls);
    p.grpAuthType->setObjectName(QStringLiteral("grpAuthType"));
    p.grpAuthType->setItemIndex(0);
    // The TLS choice spans both columns on row 0. SSL version and auth type sit side by side on
    // row 1.
    tl->addWidget(p.rgrpUseTLS, 0, 0, 1, 2);
    tl->addWidget(p.rgrpSSLVeersion, 1, 0);
    tl->addWidget(p.grpAuthType, 1, 1);
    columns->addWidget(tls, 2);
    // Top alignment stops the shorter group from being stretched to the height of the taller one.
    columns->setAlignment(server, Qt::AlignTop);
    columns->setAlignment(tls, Qt::AlignTop);
    // The trailing stretch takes leftover height so the intro and both groups stay at the top of
    // the page.
    bodyLayout->addStretch(1);
    return p;
}

} // namespace tlp
