#pragma once
// Small templates with a script: the script text and the page's bands are
// written as they stand in a template file (escaped here), prepared over
// in-memory data sets; the printed texts and notes are what tests look at.
#include "report/Engine.h"
#include "report/data/TableDataSet.h"
#include "report/model/Defaults.h"
#include "report/model/TemplateWriter.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace tlp::report::testing {

// Text as a template stores it in an attribute.
inline QString xmlAttr(const QString& s)
{
    return QString::fromUtf8(TemplateWriter::escape(s));
}

inline QString memo(const QString& name, const QString& text, const QString& attrs = {}, double top = 0)
{
    return QStringLiteral(
               "<TfrxMemoView Name=\"%1\" Left=\"0\" Top=\"%2\" Width=\"200\" Height=\"18\" %3 Text=\"%4\"/>")
        .arg(name)
        .arg(top)
        .arg(attrs, xmlAttr(text));
}

// top: the designer position, which orders headers, groups and footers around data bands.
inline QString band(const QString& tag, const QString& name, const QString& attrs, const QString& objects,
                    double height = 20, double top = 0)
{
    return QStringLiteral("<%1 Name=\"%2\" Left=\"0\" Top=\"%3\" Width=\"718\" Height=\"%4\" %5>%6</%1>")
        .arg(tag, name)
        .arg(top)
        .arg(height)
        .arg(attrs, objects);
}

// A template of one A4 page; rootAttrs go on the report (OnStartReport=...).
inline std::shared_ptr<const Template> scriptTemplate(const QString& script, const QString& pageBody,
                                                      const QString& rootAttrs = {},
                                                      const QString& pageAttrs = {},
                                                      const QString& fileName = QStringLiteral("script.fr3"),
                                                      const QString& extra = {})
{
    const QString xml =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<TfrxReport Version=\"6.9\" ScriptLanguage=\"PascalScript\" ScriptText.Text=\"%1\" %2>\n%3"
            "<TfrxReportPage Name=\"Page1\" PaperWidth=\"210\" PaperHeight=\"297\" LeftMargin=\"10\" "
            "RightMargin=\"10\" TopMargin=\"10\" BottomMargin=\"10\" %4>\n%5\n</TfrxReportPage>\n"
            "</TfrxReport>\n")
            .arg(xmlAttr(script), rootAttrs, extra, pageAttrs, pageBody);
    QString error;
    auto t = Template::fromBytes(xml.toUtf8(), fileName, &error);
    EXPECT_TRUE(t) << error.toStdString();
    return t;
}

inline PreparedReport prepareScript(const std::shared_ptr<const Template>& t, PrepareContext ctx = {})
{
    QString error;
    ctx.now = QDateTime(QDate(2024, 5, 1), QTime(12, 0));
    PreparedReport r = prepareReport(t, ctx, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return r;
}

inline QStringList printedTexts(const PreparedReport& r)
{
    QStringList out;
    for (const PreparedPage& p : r.pages)
        for (const PreparedItem& i : p.items)
            out << i.text;
    return out;
}

inline const PreparedItem* findItem(const PreparedReport& r, const QString& objectName, int nth = 0)
{
    for (const PreparedPage& p : r.pages)
        for (const PreparedItem& i : p.items)
            if (i.object && i.object->name() == objectName && nth-- == 0)
                return &i;
    return nullptr;
}

// Notes that name the script.
inline QStringList scriptNotes(const PreparedReport& r)
{
    QStringList out;
    for (const QString& n : r.notes)
        if (n.startsWith(u"Skript"))
            out << n;
    return out;
}

} // namespace tlp::report::testing
