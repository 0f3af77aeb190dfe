// Program entry: the host ERP starts the program with its command line.
#include "app/MainWindow.h"
#include "app/StartUp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tlp::InitApplication(app);
    tlp::TFrmMainTalomirLabelPrint::applyDefaultLook();

    tlp::TFrmMainTalomirLabelPrint window;
    tlp::StartUpHooks hooks;
    return tlp::RunProgram(app, &window, window.ctx, hooks);
}
