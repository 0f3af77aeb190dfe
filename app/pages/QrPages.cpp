// The QR-code page for article documents and the configuration page of the
// cloud server the documents are uploaded to.

#include "app/MainWindow.h"
#include "app/pages/CopiesSpinBox.h"
#include "app/pages/Icons.h"
#include "app/pages/PageKit.h"
#include "app/pages/RadioGroup.h"

#include <QCheckBox>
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

void TFrmMainTalomirLabelPrint::buildQrPage()
{
    const LabelPage lp =
        makeLabelPage(PageControlMain, QStringLiteral("tsQRCode"), QStringLiteral("QR-Code"),
                      QStringLiteral("labQRCaption"), QStringLiteral("QR-Code-Etiketten drucken"),
                      QStringLiteral("LMDSpeedButton10"), QStringLiteral("btnCloseQR"));
    tsQRCode = lp.page;
    const Header& h = lp.header;
    labQRCaption = h.title;
    LMDSpeedButton10 = h.help;
    btnCloseQR = h.close;
    btnZumMenuQR = makeHeaderButton(h.bar, QStringLiteral("btnZumMenuQR"), icons::back(),
                                    QStringLiteral("Zurück zum Menü"), QStringLiteral("Menü"));
    h.buttons->addWidget(btnZumMenuQR);

    QWidget* body = nullptr;
    QVBoxLayout* bodyLayout = addPageBody(lp, &body);

    QHBoxLayout* tools = nullptr;
    bodyLayout->addWidget(makeToolBar(body, &tools));
    btnDruckStartQR = makeActionButton(body, QStringLiteral("btnDruckStartQR"), QStringLiteral("&Drucken"),
                                       icons::printer(), QStringLiteral("Etikett erzeugen, hochladen und drucken"),
                                       true);
    btnPreviewQR = makeActionButton(body, QStringLiteral("btnPreviewQR"), QStringLiteral("&Vorschau"),
                                    icons::preview(), QStringLiteral("Etikett erzeugen, hochladen und anzeigen"));
    btnConfigQRCloud = makeActionButton(body, QStringLiteral("btnConfigQRCloud"), QStringLiteral("Konfigurieren"),
                                        icons::settings(), QStringLiteral("Cloud-Zugang konfigurieren"));
    btnEditReportQr = makeActionButton(body, QStringLiteral("btnEditReportQr"), QStringLiteral("Designer..."),
                                       icons::designer(), QStringLiteral("Designer öffnen, ausgewählten Report ändern"));
    btnUpdateFileListQr = makeActionButton(body, QStringLiteral("btnUpdateFileListQr"),
                                           QStringLiteral("Liste aktualisieren"), icons::refresh(),
                                           QStringLiteral("Liste der angezeigten Reports aktualisieren (wenn z.B. ein "
                                                          "neuer hinzugekommen ist)."));
    tools->addWidget(btnDruckStartQR);
    tools->addWidget(btnPreviewQR);
    tools->addSpacing(16);
    tools->addWidget(btnConfigQRCloud);
    tools->addStretch(1);
    tools->addWidget(btnEditReportQr);
    tools->addWidget(btnUpdateFileListQr);

    auto* split = new QSplitter(Qt::Horizontal, body);
    split->setObjectName(QStringLiteral("splitQRCode"));
    split->setChildrenCollapsible(false);
    split->setHandleWidth(8);
    bodyLayout->addWidget(split, 1);

    // Document panel
    auto* left = new QWidget(split);
    auto* ll = new QVBoxLayout(left);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->setSpacing(kSpacing + 2);

    auto* doc = makeGroup(left, QStringLiteral("panQRDokument"), QStringLiteral("Dokument"));
    auto* grid = new QGridLayout(doc);
    grid->setHorizontalSpacing(kSpacing + 4);
    grid->setVerticalSpacing(kSpacing);
    labQrArtNr = makeDataField(doc, QStringLiteral("labQrArtNr"));
    labQrTyp = makeDataField(doc, QStringLiteral("labQrTyp"));
    labQrBezeichnung = makeDataField(doc, QStringLiteral("labQrBezeichnung"), true, 2);
    labQrDokument = makeDataField(doc, QStringLiteral("labQrDokument"), true, 2);
    const QList<QPair<QString, QLabel*>> rows = {{QStringLiteral("Art.Nr.:"), labQrArtNr},
                                                {QStringLiteral("Typ:"), labQrTyp},
                                                {QStringLiteral("Bezeichnung:"), labQrBezeichnung},
                                                {QStringLiteral("Dokument:"), labQrDokument}};
    for (int r = 0; r < rows.size(); ++r)
        addFieldRow(grid, r, rows[r].first, rows[r].second);
    grid->setColumnStretch(1, 1);
    ll->addWidget(doc);

    auto* copiesRow = new QHBoxLayout;
    editAnzKopienQR = new CopiesSpinBox(left);
    editAnzKopienQR->setObjectName(QStringLiteral("editAnzKopienQR"));
    editAnzKopienQR->setRange(0, 999);
    editAnzKopienQR->setValue(0);
    editAnzKopienQR->setMinimumWidth(80);
    editAnzKopienQR->setAlignment(Qt::AlignRight);
    copiesRow->addWidget(makeCaption(left, QStringLiteral("Exemplare:"), editAnzKopienQR));
    copiesRow->addWidget(editAnzKopienQR);
    copiesRow->addStretch(1);
    ll->addLayout(copiesRow);

    rgrpDruckartQR = new RadioGroup(QString(), {QStringLiteral("Alle Dokumente"), QStringLiteral("Nur dieses Dokument")},
                                    Qt::Horizontal, left);
    rgrpDruckartQR->setObjectName(QStringLiteral("rgrpDruckartQR"));
    rgrpDruckartQR->setItemIndex(1);
    rgrpDruckartQR->hide();
    ll->addWidget(rgrpDruckartQR);

    auto* reupload = new QFrame(left);
    reupload->setFrameShape(QFrame::StyledPanel);
    reupload->setAutoFillBackground(true);
    QPalette pal = reupload->palette();
    pal.setColor(QPalette::Window, QColor(0xfb, 0xf8, 0xec));
    reupload->setPalette(pal);
    panQRNeuHochladen = reupload;
    panQRNeuHochladen->setObjectName(QStringLiteral("panQRNeuHochladen"));
    auto* rl = new QVBoxLayout(reupload);
    rl->setContentsMargins(kMargin + 4, kMargin, kMargin + 4, kMargin);
    rl->addWidget(makeHtmlLabel(reupload, QStringLiteral("labQRNeuHochladen"),
                                QStringLiteral("Das Dokument <b>wurde schon</b> in die Cloud hochgeladen. Mit dieser "
                                               "Option können Sie das Dokument <b>neu hochladen</b>.")));
    chkQRNeuHochladen = new QCheckBox(QStringLiteral("Dokument neu hochladen"), reupload);
    chkQRNeuHochladen->setObjectName(QStringLiteral("chkQRNeuHochladen"));
    rl->addWidget(chkQRNeuHochladen);
    panQRNeuHochladen->hide();   // only while the document has a link
    ll->addWidget(panQRNeuHochladen);
    ll->addStretch(1);
    split->addWidget(left);

    // Template and printer lists
    auto* right = new QSplitter(Qt::Vertical, split);
    right->setObjectName(QStringLiteral("panQRReportDrucker"));
    right->setChildrenCollapsible(false);
    right->setHandleWidth(8);
    auto* templates = makeGroup(right, QStringLiteral("grpDruckformularQR"), QStringLiteral("Vorlage"));
    auto* tl = new QVBoxLayout(templates);
    flbxDruckformularQR = makeList(templates, QStringLiteral("flbxDruckformularQR"));
    tl->addWidget(flbxDruckformularQR);
    auto* printers = makeGroup(right, QStringLiteral("grpDruckerQr"), QStringLiteral("Drucker"));
    auto* pl = new QVBoxLayout(printers);
    lbxDruckerQr = makeList(printers, QStringLiteral("lbxDruckerQr"));
    pl->addWidget(lbxDruckerQr);
    right->addWidget(templates);
    right->addWidget(printers);
    right->setSizes({300, 213});
    split->addWidget(right);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    split->setSizes({700, 300});
}

void TFrmMainTalomirLabelPrint::buildQrConfigPage()
{
    const LabelPage lp =
        makeLabelPage(PageControlMain, QStringLiteral("tsQRCodeConfig"), QStringLiteral("Cloud-Server"),
                      QStringLiteral("labQRConfigCaption"), QStringLiteral("Cloud-Server"),
                      QStringLiteral("btnQRConfigHelp"), QString());
    tsQRCodeConfig = lp.page;
    const Header& h = lp.header;
    btnQRConfigHelp = h.help;

    QWidget* body = nullptr;
    QVBoxLayout* bodyLayout = addPageBody(lp, &body);

    QHBoxLayout* tools = nullptr;
    bodyLayout->addWidget(makeToolBar(body, &tools));
    btnQRConfigZurueck = makeActionButton(body, QStringLiteral("btnQRConfigZurueck"), QStringLiteral("Zurück"),
                                          icons::back(), QStringLiteral("Zurück ohne zu speichern"));
    btnQrCloudServerTest = makeActionButton(body, QStringLiteral("btnQrCloudServerTest"), QStringLiteral("Testen"),
                                            icons::search(), QStringLiteral("FTP-Verbindung testen"));
    LMDSpeedButton5 = makeActionButton(body, QStringLiteral("LMDSpeedButton5"), QStringLiteral("Optionen speichern"),
                                       icons::save(), QStringLiteral("Optionen speichern"), true);
    tools->addWidget(btnQRConfigZurueck);
    tools->addStretch(1);
    tools->addWidget(btnQrCloudServerTest);
    tools->addWidget(LMDSpeedButton5);

    auto* intro = makeHtmlLabel(
        body, QStringLiteral("labQRConfigInfo"),
        QStringLiteral("<p>Hiermit können Sie die Konfiguration des Cloud-Servers festlegen, auf dem die "
                       "Artikel-Dokumente (PDF-Dateien) hochgeladen werden. Das wird benötigt, wenn man die "
                       "Dokumente auf einem Smartphone/Tablet anzeigen will.</p>"
                       "<p>Die Protokolle können per <b>FTP hochgeladen</b> oder per <b>File-Copy kopiert</b> "
                       "werden. Wenn Sie FTP verwenden, muss der Server einen <B>FTP</B>-Zugriff zulassen.</p>"));
    bodyLayout->addWidget(intro);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(kMargin + 4);
    bodyLayout->addLayout(columns);

    // Server and account
    auto* server = makeGroup(body, QStringLiteral("grpQrServer"), QStringLiteral("Server"));
    auto* form = new QGridLayout(server);
    form->setHorizontalSpacing(kSpacing + 4);
    form->setVerticalSpacing(kSpacing);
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
    int r = 0;
    rgrpUploadMethod = new RadioGroup(QStringLiteral("Upload-Methode:"),
                                      {QStringLiteral("FTP-Upload"), QStringLiteral("File-Copy")}, Qt::Horizontal,
                                      server);
    rgrpUploadMethod->setObjectName(QStringLiteral("rgrpUploadMethod"));
    form->addWidget(rgrpUploadMethod, r++, 0, 1, 3);

    editQrUploadServer = edit(QStringLiteral("editQrUploadServer"));
    form->addWidget(makeCaption(server, QStringLiteral("Cloud-Server:"), editQrUploadServer), r, 0);
    form->addWidget(editQrUploadServer, r++, 1, 1, 2);

    editQrUploadPort = edit(QStringLiteral("editQrUploadPort"));
    editQrUploadPort->setMinimumWidth(80);
    editQrUploadPort->setMaximumWidth(100);
    editQrUploadPort->setText(QStringLiteral("0"));
    labQrUploadPort = makeCaption(server, QStringLiteral("Port:"), editQrUploadPort);
    labQrUploadPort->setObjectName(QStringLiteral("labQrUploadPort"));
    form->addWidget(labQrUploadPort, r, 0);
    form->addWidget(editQrUploadPort, r++, 1);

    editQrUploadUser = edit(QStringLiteral("editQrUploadUser"));
    labQrUploadUser = makeCaption(server, QStringLiteral("FTP-Benutzer:"), editQrUploadUser);
    labQrUploadUser->setObjectName(QStringLiteral("labQrUploadUser"));
    form->addWidget(labQrUploadUser, r, 0);
    form->addWidget(editQrUploadUser, r++, 1, 1, 2);

    editQrUploadPassword = edit(QStringLiteral("editQrUploadPassword"));
    editQrUploadPassword->setEchoMode(QLineEdit::Password);
    labQrUploadPassword = makeCaption(server, QStringLiteral("Passwort:"), editQrUploadPassword);
    labQrUploadPassword->setObjectName(QStringLiteral("labQrUploadPassword"));
    form->addWidget(labQrUploadPassword, r, 0);
    form->addWidget(editQrUploadPassword, r++, 1, 1, 2);

    editQrUploadDirectory = edit(QStringLiteral("editQrUploadDirectory"));
    form->addWidget(makeCaption(server, QStringLiteral("Ziel-Verzeichnis:"), editQrUploadDirectory), r, 0);
    form->addWidget(editQrUploadDirectory, r++, 1, 1, 2);
    form->addWidget(hintLabel(QStringLiteral("labQrUploadDirectoryBeispiel"),
                              QStringLiteral("Beispiel: /dokumente/artikel<br><b>Achtung! Groß- und "
                                             "Kleinschreibung beachten!</b>")),
                    r++, 1, 1, 2);

    editQrCopyDirectory = edit(QStringLiteral("editQrCopyDirectory"));
    labQrCopyDirectory = makeCaption(server, QStringLiteral("Server-Verzeichnis:"), editQrCopyDirectory);
    labQrCopyDirectory->setObjectName(QStringLiteral("labQrCopyDirectory"));
    btnQrCopyDirectory = makeHeaderButton(server, QStringLiteral("btnQrCopyDirectory"), icons::folder(),
                                          QStringLiteral("Verzeichnis auswählen"));
    btnQrCopyDirectory->setAutoRaise(false);
    form->addWidget(labQrCopyDirectory, r, 0);
    form->addWidget(editQrCopyDirectory, r, 1);
    form->addWidget(btnQrCopyDirectory, r++, 2);
    labQrCopyDirectoryBeispiel = hintLabel(QStringLiteral("labQrCopyDirectoryBeispiel"),
                                           QStringLiteral("Beispiel: \\\\server\\freigabe\\dokumente"));
    form->addWidget(labQrCopyDirectoryBeispiel, r++, 1, 1, 2);
    form->setColumnStretch(1, 1);
    columns->addWidget(server, 3);

    // TLS options of the FTP connection
    auto* tls = makeGroup(body, QStringLiteral("grpQrTLS"), QStringLiteral("Verschlüsselung"));
    auto* tl = new QGridLayout(tls);
    tl->setSpacing(kSpacing);
    rgrpUseTLS = new RadioGroup(QStringLiteral("TLS:"),
                                {QStringLiteral("NoTLSSupport"), QStringLiteral("UseExplicitTLS (STARTLS)"),
                                 QStringLiteral("UseImplicitTLS"), QStringLiteral("UseRequireTLS")},
                                Qt::Vertical, tls);
    rgrpUseTLS->setObjectName(QStringLiteral("rgrpUseTLS"));
    rgrpUseTLS->setItemIndex(2);
    rgrpSSLVeersion = new RadioGroup(QStringLiteral("SSL-Version:"),
                                     {QStringLiteral("sslvSSLv2"), QStringLiteral("sslvSSLv23"),
                                      QStringLiteral("sslvSSLv3"), QStringLiteral("sslvTLSv1"),
                                      QStringLiteral("sslvTLSv1_1"), QStringLiteral("sslvTLSv1_2")},
                                     Qt::Vertical, tls);
    rgrpSSLVeersion->setObjectName(QStringLiteral("rgrpSSLVeersion"));
    rgrpSSLVeersion->setItemIndex(1);   // sslvSSLv23: the highest version both sides support
    grpAuthType = new RadioGroup(QStringLiteral("Auth.-Type:"),
                                 {QStringLiteral("Auto"), QStringLiteral("AuthSSL"), QStringLiteral("AuthTLS"),
                                  QStringLiteral("AuthTLSC"), QStringLiteral("AuthTLSP")},
                                 Qt::Vertical, tls);
    grpAuthType->setObjectName(QStringLiteral("grpAuthType"));
    grpAuthType->setItemIndex(0);
    tl->addWidget(rgrpUseTLS, 0, 0, 1, 2);
    tl->addWidget(rgrpSSLVeersion, 1, 0);
    tl->addWidget(grpAuthType, 1, 1);
    columns->addWidget(tls, 2);
    columns->setAlignment(server, Qt::AlignTop);
    columns->setAlignment(tls, Qt::AlignTop);
    bodyLayout->addStretch(1);
}

} // namespace tlp
