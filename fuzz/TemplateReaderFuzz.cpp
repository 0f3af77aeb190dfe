#include "fuzz/TemplateReaderFuzz.h"

#include "report/Engine.h"

#include <QByteArray>
#include <cstdlib>

namespace tlp::report {

void fuzzTemplateReader(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    auto t = Template::fromBytes(bytes, QStringLiteral("fuzz.fr3"), &error);
    if (!t) {
        if (error.isEmpty() || !error.contains(u"fuzz.fr3"))
            std::abort();  // every refusal names the file
        return;
    }
    // What was read must be written and read back.
    const QByteArray written = t->toBytes();
    QString again;
    if (!Template::fromBytes(written, QStringLiteral("fuzz.fr3"), &again))
        std::abort();
    PrepareContext context;
    context.progressEveryRows = 1;
    int calls = 0;
    context.progress = [&](int) { return ++calls < 1000; };
    prepareReport(t, context, &error);
}

} // namespace tlp::report
