/*
 * Reads the input as a template, prepares it with two small tables under the data set names
 * Einzelartikel and ArtikelZubehoer and a fixed clock, and renders the first page as an image.
 * Inputs the reader refuses and preparations without pages end early. Nothing else is checked, so
 * only a crash or abort fails the run.
 */
#include "fuzz/Targets.h"

#include "report/Engine.h"
#include "report/data/TableDataSet.h"
#include "report/output/PageOutput.h"

namespace tlp::fuzz {

void templateRender(const uint8_t* data, size_t size)
{
    using namespace tlp::report;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    auto t = Template::fromBytes(bytes, QStringLiteral("fuzz.fr3"), &error);
    if (!t)
        return;
    // The names the label templates of the seeds use.
    TableDataSet items(QStringLiteral("Einzelartikel"),
                       {QStringLiteral("Bezeichnung"), QStringLiteral("Typ"), QStringLiteral("ArtNr"),
                        QStringLiteral("InventarNr"), QStringLiteral("SerienNr"), QStringLiteral("Preis")},
                       {{QStringLiteral("LED-Scheinwerfer 200W"), QStringLiteral("PAR 64"), QStringLiteral("LED-200"),
                         QStringLiteral("100"), QStringLiteral("LW-200-23-0001"), 12.5},
                        {QStringLiteral("Kabel"), QString(), QStringLiteral("KAB-1"), QStringLiteral("7"),
                         QStringLiteral("K-1"), -3}});
    // Besides numbers and texts, the second table holds a CRLF inside a text value; the first has
    // an empty type and a negative price.
    TableDataSet parts(QStringLiteral("ArtikelZubehoer"),
                       {QStringLiteral("Menge"), QStringLiteral("ArtNr"), QStringLiteral("TextOhneRtf")},
                       {{2, QStringLiteral("KAB-DMX5"), QStringLiteral("DMX-Kabel 5 m")},
                        {1, QStringLiteral("SCHELLE"), QStringLiteral("Haken-Schelle\r\n50mm")}});
    PrepareContext context;
    context.dataSets = {&items, &parts};
    // A fixed time gives date and time fields the same value on every run.
    context.now = QDateTime(QDate(2024, 3, 5), QTime(10, 30));
    context.progressEveryRows = 1;
    int calls = 0;
    // Progress stops the preparation on the 500th call or as soon as 50 pages exist.
    context.progress = [&](int pages) { return ++calls < 500 && pages < 50; };
    const PreparedReport report = prepareReport(t, context, &error);
    if (report.pages.isEmpty())
        return;
    QStringList notes;
    renderPageImage(report, 0, 24, &notes);
}

} // namespace tlp::fuzz
