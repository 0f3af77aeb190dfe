#pragma once
// The result of preparing a report: pages of placed items, each pointing at
// the template object it came from, with its text evaluated for the row it
// was printed for. The renderer, preview, printing and exporters read only this.

#include "report/FrNode.h"
#include "report/model/ObjectKind.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>

namespace tlp::report {

class Template;
struct ChartModel;

struct PreparedItem
{
    const FrNode* object = nullptr;  // TfrxMemoView, TfrxBarCodeView, ... (owned by the template)
    ObjectKind kind = ObjectKind::Other;  // of the object's tag
    QRectF rect;                     // millimetres from the paper's top-left corner
    QString text;                    // evaluated memo text / bar-code data / rich text
    QByteArray blob;                 // picture bytes taken from a data field, if any
    QHash<QString, QString> overrides; // attribute values that replace the object's (highlight)
    // Keeps object alive when it is not the template's own (cross-tab cells).
    std::shared_ptr<const void> keep;
    std::shared_ptr<const ChartModel> chart;  // charts: the series with their points

    // The object's attribute, or its override for this item.
    QString attr(QStringView name, const QString& defaultValue = {}) const;
    double number(QStringView name, double defaultValue = 0) const;
    bool boolean(QStringView name, bool defaultValue) const;
};

// A memo's text as its lines are laid out: line breaks as "\n", and a
// final line break ends the last line without opening an empty one, as the
// host's string lists count lines (a text from RTF ends with one).
QString memoLayoutText(QString text);

struct PreparedPage
{
    QSizeF paperSize;        // millimetres, as printed (orientation applied)
    bool landscape = false;
    const FrNode* page = nullptr;  // the TfrxReportPage it came from
    QList<PreparedItem> items;     // in drawing order
};

struct PreparedReport
{
    std::shared_ptr<const Template> source;  // keeps the objects alive
    QList<PreparedPage> pages;
    QStringList notes;                       // "script not run", "chart skipped", ...
};

} // namespace tlp::report
