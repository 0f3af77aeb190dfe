// Screenshots of the QR-code page and the cloud configuration page, with the
// program started exactly as main() starts it. Not a test: run it under a
// display with the host's command line for /QRETI, e.g. on a demo
// installation
//
//   TLP_SHOT_DIR=shots cloud_qr_page_shots /K=DEMO/demo /U=DEMO /P=demo /VANTOR /QRETI /ARTNR=TRAV-3M
//   /LFDNR=2
//
// It writes 1-QR-Code.png, presses "Drucken" (the demo uploads by file copy
// and prints on the remembered printer), writes 2-QR-Code-gedruckt.png,
// opens the configuration and writes 3-Cloud-Server.png and, with the FTP
// method chosen, 4-Cloud-Server-FTP.png; then it closes the window.
#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/ProgVersion.h"
#include "app/StartSequence.h"
#include "app/StartUp.h"
#include "ui/RadioGroup.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    tlp::Application app(argc, argv);
    tlp::InitApplication(app);
    tlp::TFrmMainTalomirLabelPrint::applyDefaultLook();

    tlp::TFrmMainTalomirLabelPrint window;
    tlp::StartUpHooks hooks;
    hooks.GetProgVersion = tlp::GetProgVersion;
    tlp::InstallStartSequence(window, hooks);

    const QString dir =
        QProcessEnvironment::systemEnvironment().value(QStringLiteral("TLP_SHOT_DIR"), QStringLiteral("."));
    QDir().mkpath(dir);
    auto shot = [&](const char* file) {
        QApplication::processEvents();
        const QString path = QDir(dir).filePath(QString::fromLatin1(file));
        if (!window.grab().save(path))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    };
    QTimer::singleShot(1500, &window, [&] {
        shot("1-QR-Code.png");
        QTest::mouseClick(window.qr.btnDruckStartQR, Qt::LeftButton);
        shot("2-QR-Code-gedruckt.png");
        QTest::mouseClick(window.qr.btnConfigQRCloud, Qt::LeftButton);
        shot("3-Cloud-Server.png");
        window.qrConfig.rgrpUploadMethod->setItemIndex(0);
        shot("4-Cloud-Server-FTP.png");
        window.close();
    });
    return tlp::RunProgram(app, &window, window.ctx, hooks);
}
