// Screenshots of the type-plate, order-label and address pages on the demo
// installation, for looking at them (a helper, not a test):
//   label_kinds_shots OUTPUT_FOLDER
#include "../labels/DemoInstallation.h"
#include "KindsWindow.h"

#include "app/Application.h"
#include "platform/RecordingMessageService.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <cstdio>

using namespace tlp;
using namespace tlp::testing;

// Builds a fresh demo installation for each shot, starts the window with that shot's switches,
// optionally clicks a button, and saves a grab of the widget; the exit code is the number of
// windows that failed to start.
int main(int argc, char** argv)
{
    Application app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // mkpath also creates missing parent folders, and an existing folder is not an error.
    QDir().mkpath(out);
    RecordingMessageService messages;
    MessageServiceGuard guard(messages);
    struct Shot
    {
        const char* file;
        QStringList switches;
        // Object name of a push button to click before the grab; null means no click, and a name
        // that is not found is skipped without notice.
        const char* clickAfter = nullptr;
    };
    const Shot shots[] = {
        {"typenschilder.png", {"/TYPENSCHILD", "/AUFTRNR=4711", "/DESIGNER"}},
        {"auftreti.png", {"/AUFTRETI", "/AUFTRNR=24001"}},
        {"adretikett.png", {"/ADRETI", "/ADRNR=10001"}},
        {"adretikett-partner.png", {"/ADRETI", "/ADRNR=10001", "/PARTNAME=MEIER"}},
        {"adretikett-suche.png", {"/ADRETI", "/ADRNR=10001"}, "btnAdrEtikettSuchen"},
    };
    int failures = 0;
    for (const Shot& s : shots) {
        // Each shot gets its own demo so nothing carries over; a failed create stops the whole run
        // with 1, while a failed start only counts and moves on.
        DemoInstallation demo;
        if (!demo.create()) {
            std::fprintf(stderr, "%s\n", qPrintable(demo.error()));
            return 1;
        }
        KindsWindow window(demo.commandLine(s.switches));
        if (!window.started()) {
            ++failures;
            continue;
        }
        QWidget* w = window.widget();
        w->resize(1200, 800);
        if (s.clickAfter)
            if (auto* b = w->findChild<QPushButton*>(QLatin1String(s.clickAfter)))
                b->click();
        // Lets the event loop run 300 ms so layout, loading and the click have been painted before
        // the grab.
        QTest::qWait(300);
        // The image format follows the .png extension, and the save result is not checked.
        w->grab().save(out + u'/' + QLatin1String(s.file));
    }
    // Texts recorded while the guard was alive are printed only here, after all shots.
    for (const QString& t : messages.texts())
        std::fprintf(stderr, "message: %s\n", qPrintable(t));
    return failures;
}
