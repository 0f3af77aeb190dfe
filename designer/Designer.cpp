/*
 * Hooks a designer callback into the report component, which builds a DesignerWindow over the
 * report and runs it modally.
 */
#include "designer/Designer.h"

#include "designer/DesignerWindow.h"
#include "report/Report.h"
#include "report/ReportUi.h"

#include <QApplication>
#include <QFileInfo>

namespace tlp::designer {

void installDesigner()
{
    report::setDesigner([](report::Report& report) {
        DesignerWindow window(report, QApplication::activeWindow());
        QString folder = report.TemplateFolder;
        // Without a set template folder, the report file's own folder is used.
        if (folder.isEmpty() && !report.fileName().isEmpty())
            folder = QFileInfo(report.fileName()).absolutePath();
        window.setTemplateFolder(folder);
        window.exec();
    });
}

} // namespace tlp::designer
