// Screenshots of the article page's three sub-pages, with the program
// started exactly as main() starts it. Not a test: run it under a display
// with the host's command line, e.g. on a demo installation
//
//   TLP_SHOT_DIR=shots labels_page_shots $(cat DEMO/commandline)
//
// It writes 1-Artikel-Etikett.png, 2-Mehrfach-Druck.png and
// 3-Seriendruck.png (whole window, on the Mehrfach-Druck page with two rows
// marked) and closes the window.
#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/ProgVersion.h"
#include "app/StartSequence.h"
#include "app/StartUp.h"

#include <QDir>
#include <QItemSelectionModel>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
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

    const QString dir = QProcessEnvironment::systemEnvironment().value(QStringLiteral("TLP_SHOT_DIR"),
                                                                        QStringLiteral("."));
    QDir().mkpath(dir);
    QTimer::singleShot(1500, &window, [&] {
        const QList<QPair<QWidget*, QString>> pages = {
            {window.artikel.pageArtikelEtikett, QStringLiteral("1-Artikel-Etikett.png")},
            {window.artikel.pageMehrfachdruck, QStringLiteral("2-Mehrfach-Druck.png")},
            {window.artikel.pageSeriendruck, QStringLiteral("3-Seriendruck.png")},
        };
        for (const auto& [page, file] : pages) {
            window.artikel.PageControlArtikelEtiketten->setCurrentWidget(page);
            if (page == window.artikel.pageMehrfachdruck && window.artikel.grdMArtEinz->model()) {
                auto* grid = window.artikel.grdMArtEinz;
                for (int row : {1, 3})
                    grid->selectionModel()->select(grid->model()->index(row, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
            }
            QApplication::processEvents();
            const QString path = QDir(dir).filePath(file);
            if (!window.grab().save(path))
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        }
        window.close();
    });
    return tlp::RunProgram(app, &window, window.ctx, hooks);
}
