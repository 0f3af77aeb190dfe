/*
 * Reads the input as a template, and a refusal must name the file. A template that was read is
 * written, read again and compared: the trees must match in tag, in attributes by position and in
 * children, and writing the second tree must give the same bytes. Last, the template is prepared
 * without data sets, with progress after every row.
 */
#include "fuzz/TemplateReaderFuzz.h"

#include "fuzz/Targets.h"
#include "report/Engine.h"

#include <QByteArray>

namespace tlp::report {

namespace {

bool sameTree(const FrNode& a, const FrNode& b)
{
    if (a.tag != b.tag || a.attrs.size() != b.attrs.size() || a.children.size() != b.children.size())
        return false;
    for (qsizetype i = 0; i < a.attrs.size(); ++i)
        if (a.attrs[i].name != b.attrs[i].name || a.attrs[i].value != b.attrs[i].value)
            return false;
    // Children are compared recursively, so the depth of the walk follows the template's nesting.
    for (size_t i = 0; i < a.children.size(); ++i)
        if (!sameTree(*a.children[i], *b.children[i]))
            return false;
    return true;
}

} // namespace

void fuzzTemplateReader(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    auto t = Template::fromBytes(bytes, QStringLiteral("fuzz.fr3"), &error);
    if (!t) {
        if (error.isEmpty() || !error.contains(u"fuzz.fr3"))
            fuzz::broken("a refusal does not name the file");
        return;
    }
    // What was read is written, and reads back to the same tree.
    const QByteArray written = t->toBytes();
    QString again;
    auto back = Template::fromBytes(written, QStringLiteral("fuzz.fr3"), &again);
    if (!back)
        fuzz::broken("a template that was read does not read back once written");
    if (!t->root() || !back->root() || !sameTree(*t->root(), *back->root()))
        fuzz::broken("a written template reads back to another tree");
    if (back->toBytes() != written)
        fuzz::broken("writing a template twice gives other bytes");
    PrepareContext context;
    context.progressEveryRows = 1;
    int calls = 0;
    // ++calls < 1000 is true up to the 999th call and false on the 1000th, which stops the
    // preparation there.
    context.progress = [&](int) { return ++calls < 1000; };
    prepareReport(t, context, &error);
}

} // namespace tlp::report
