/*
 * Helpers that build small XML report templates as strings and prepare them with fixed settings.
 * makeTemplate wraps a page body in a 210 × 297 mm page with 10 mm margins, band makes a band
 * holding one memo, prepare runs prepareReport with a fixed clock, and texts flattens the result
 * for comparison. Tests combine them in that order: band strings, then makeTemplate, then prepare,
 * then texts.
 */
#pragma once
// Small templates built in code and prepared over in-memory data sets.
#include "report/Engine.h"

#include <QString>
#include <gtest/gtest.h>

namespace tlp::report::test {

// rootExtra goes straight after the root element's Version attribute and pageAttrs after
// BottomMargin, with no space added, so each must begin with a space.
inline std::shared_ptr<const Template> makeTemplate(const QString& pageBody, const QString& pageAttrs = {},
                                                    const QString& rootExtra = {})
{
    const QString xml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TfrxReport Version=\"6.9\"%1>\n"
                       "<TfrxReportPage Name=\"Page1\" PaperWidth=\"210\" PaperHeight=\"297\" "
                       "LeftMargin=\"10\" RightMargin=\"10\" TopMargin=\"10\" BottomMargin=\"10\"%2>\n"
                       "%3\n</TfrxReportPage>\n</TfrxReport>\n")
            .arg(rootExtra, pageAttrs, pageBody);
    QString error;
    auto t = Template::fromBytes(xml.toUtf8(), QStringLiteral("test.fr3"), &error);
    EXPECT_TRUE(t) << error.toStdString();
    return t;
}

// The memo is named name + "Memo", sits 200 × 18 px at the band's top-left, and memoText goes in
// unescaped. Callers therefore write quotes and angle brackets in expressions as entities such as
// &#34; and &#60;.
inline QString band(const QString& tag, const QString& name, double top, double height, const QString& attrs,
                    const QString& memoText)
{
    return QStringLiteral("<%1 Name=\"%2\" Left=\"0\" Top=\"%3\" Width=\"718\" Height=\"%4\" %5>"
                          "<TfrxMemoView Name=\"%2Memo\" Left=\"0\" Top=\"0\" Width=\"200\" Height=\"18\" "
                          "Text=\"%6\"/></%1>")
        .arg(tag, name)
        .arg(top)
        .arg(height)
        .arg(attrs, memoText);
}

// All pages in order, and within each page its items in output order, so the list also shows the
// order in which bands printed.
inline QStringList texts(const PreparedReport& r)
{
    QStringList out;
    for (const PreparedPage& p : r.pages)
        for (const PreparedItem& i : p.items)
            out << i.text;
    return out;
}

// ctx is taken by value, so setting now does not change the caller's context. The fixed moment
// makes any date or time output repeat from run to run. A non-empty error fails the calling test,
// so runs that are meant to fail call prepareReport directly.
inline PreparedReport prepare(const std::shared_ptr<const Template>& t, PrepareContext ctx = {})
{
    QString error;
    ctx.now = QDateTime(QDate(2024, 5, 1), QTime(12, 0));
    PreparedReport r = prepareReport(t, ctx, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return r;
}

} // namespace tlp::report::test
