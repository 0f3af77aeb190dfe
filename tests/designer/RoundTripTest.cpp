// Opening a template in the designer and saving it: unchanged templates keep
// every byte, and moving one object changes only that object's position.

#include "designer/DesignDocument.h"
#include "designer/EditOps.h"
#include "report/model/Defaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tlp::designer;
using tlp::report::FrNode;

namespace {

// Sample templates under the shared directory set at build time.
QString samplesDir()
{
    return QStringLiteral(TLP_SHARED_DIR "/fr3/samples");
}

// Returns empty bytes when the file cannot be opened, so any comparison made with them fails
// instead of crashing.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Depth-first, in child order, this returns the first object whose parent is a band or a report
// page, or nullptr if there is none.
FrNode* firstObject(FrNode* n)
{
    if (DesignDocument::isObject(n) && n->parent &&
        (DesignDocument::isBand(n->parent) || n->parent->tag == u"TfrxReportPage"))
        return n;
    for (auto& c : n->children)
        if (FrNode* f = firstObject(c.get()))
            return f;
    return nullptr;
}

// Compares two trees; the node named `changed` may differ in `allowed` attributes only.
void expectSameExcept(const FrNode& a, const FrNode& b, const QString& changed, const QStringList& allowed,
                      const QString& file)
{
    // An ASSERT in this void helper returns only from the current call, so sibling subtrees are
    // still compared.
    ASSERT_EQ(a.tag, b.tag) << file.toStdString();
    // Only the node whose Name equals `changed` may differ, and only in `allowed`; an empty
    // `changed` matches no node.
    const bool isChanged = !changed.isEmpty() && a.attr(u"Name") == changed;
    QStringList namesA, namesB;
    for (const auto& at : a.attrs)
        if (!isChanged || !allowed.contains(at.name))
            namesA.append(at.name);
    for (const auto& at : b.attrs)
        if (!isChanged || !allowed.contains(at.name))
            namesB.append(at.name);
    // Attribute names are compared as ordered lists, so a reordering counts as a difference.
    EXPECT_EQ(namesA, namesB) << file.toStdString() << " " << a.name().toStdString();
    for (const auto& at : a.attrs) {
        if (isChanged && allowed.contains(at.name))
            continue;
        EXPECT_EQ(at.value, b.attr(at.name))
            << file.toStdString() << " " << a.name().toStdString() << "." << at.name.toStdString();
    }
    ASSERT_EQ(a.children.size(), b.children.size()) << file.toStdString();
    for (size_t i = 0; i < a.children.size(); ++i)
        expectSameExcept(*a.children[i], *b.children[i], changed, allowed, file);
}

} // namespace

// For each sample this loads, saves and compares bytes, then nudges the first object by 1 x 2 mm
// and checks that only its position changed.
TEST(DesignerRoundTrip, EverySampleSavesByteIdenticalAndAMoveChangesOnlyThePosition)
{
    const QStringList files =
        QDir(samplesDir()).entryList({QStringLiteral("*.fr3")}, QDir::Files, QDir::Name);
    // The exact number of samples; adding or removing one from the directory fails here.
    ASSERT_EQ(files.size(), 66);
    QTemporaryDir out;
    int moved = 0;
    for (const QString& f : files) {
        const QString path = samplesDir() + u'/' + f;
        const QByteArray original = readFile(path);
        QString error, warning;
        auto t = DesignDocument::loadForDesign(path, &error, &warning);
        ASSERT_TRUE(t) << f.toStdString() << ": " << error.toStdString();
        DesignDocument doc;
        doc.setTemplate(t, path);
        const QString saved = out.filePath(f);
        ASSERT_TRUE(doc.save(saved, &error)) << error.toStdString();
        EXPECT_EQ(readFile(saved), original) << "not byte-identical: " << f.toStdString();

        FrNode* obj = firstObject(doc.root());
        // Files without a named object are skipped and are not counted in `moved`.
        if (!obj || obj->name().isEmpty())
            continue;
        const QString name = obj->name();
        nudge(doc, {obj}, 1.0, 2.0, false);
        ASSERT_TRUE(doc.isModified());
        const QByteArray after = doc.bytes();
        ASSERT_NE(after, original) << f.toStdString();
        // The bytes differ only inside the moved object's start tag.
        qsizetype head = 0;
        while (head < after.size() && head < original.size() && after[head] == original[head])
            ++head;
        qsizetype tail = 0;
        while (tail < after.size() - head && tail < original.size() - head &&
               after[after.size() - 1 - tail] == original[original.size() - 1 - tail])
            ++tail;
        const QByteArray changedPart = original.mid(head, original.size() - head - tail);
        // With no angle bracket in the changed bytes, the edit stays inside a single tag's text.
        EXPECT_FALSE(changedPart.contains('<') || changedPart.contains('>')) << f.toStdString();
        // The start tag runs from the last '<' at or before the first difference to the next '>'
        // after it, and it must carry the moved object's Name.
        const qsizetype tagStart = original.lastIndexOf('<', head);
        const QByteArray startTag = original.mid(tagStart, original.indexOf('>', head) - tagStart);
        EXPECT_TRUE(startTag.contains(("Name=\"" + name + "\"").toUtf8())) << f.toStdString();
        QString e2;
        // Both byte arrays are parsed again so that the trees can be compared attribute by
        // attribute.
        auto reread = Template::fromBytes(after, QStringLiteral("x.fr3"), &e2);
        auto first = Template::fromBytes(original, QStringLiteral("x.fr3"), &e2);
        if (reread && first)
            expectSameExcept(*first->root(), *reread->root(), name,
                             {QStringLiteral("Left"), QStringLiteral("Top")}, f);
        FrNode* again = reread ? reread->root()->findByName(name) : nullptr;
        if (again) {
            const FrNode* before = first->root()->findByName(name);
            // The stored Left and Top are in pixels; converted to mm, their differences must equal
            // the 1 mm and 2 mm nudge.
            EXPECT_NEAR(tlp::report::pxToMm(again->number(u"Left") - before->number(u"Left")), 1.0, 1e-6);
            EXPECT_NEAR(tlp::report::pxToMm(again->number(u"Top") - before->number(u"Top")), 2.0, 1e-6)
                << f.toStdString();
        }
        // Undo brings back every byte.
        doc.undoStack()->undo();
        EXPECT_EQ(doc.bytes(), original) << f.toStdString();
        ++moved;
    }
    // At least 60 of the samples must have a named object that was moved and checked.
    EXPECT_GE(moved, 60);
}
