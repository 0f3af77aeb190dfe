#pragma once
// What the report engine offers a running template script, and the state a
// script gives a template object. The preparer implements ScriptHost; the
// script never sees pages, painters or widgets.

#include "report/DataSet.h"
#include "report/FrNode.h"
#include "report/expr/Expression.h"

#include <QByteArray>
#include <QHash>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace tlp::report::script {

class ScriptHost
{
  public:
    virtual ~ScriptHost() = default;

    // Fields, variables, locale, clock and notes: the environment the
    // template's expressions see.
    virtual ExprEnv& env() = 0;
    virtual ExprResolver& resolver() = 0;
    // Report and system variables (<Page#>, template variables, the host's).
    virtual QVariant variable(const QString& name, bool* found) = 0;

    // The data set a name denotes (user name or the host's component name).
    virtual ReportDataSet* findDataSet(const QString& name) = 0;
    // The data set a data band iterates; null for other bands.
    virtual ReportDataSet* bandDataSet(const FrNode& band) = 0;
    // The current row of a data set (0-based) as the engine moved it; the
    // script's own moves are reported with dataSetMoved.
    virtual int recNo(ReportDataSet* dataSet) = 0;
    virtual void dataSetMoved(ReportDataSet* dataSet, bool toFirst) = 0;

    // Engine: prints a band of the current page now; false when the band
    // is not one of the page being prepared.
    virtual bool showBand(const FrNode& band) = 0;
    // Distances in pixels (96 dpi) as the template's geometry.
    virtual double freeSpacePx() = 0;
    virtual double curYPx() = 0;
    virtual void setCurYPx(double y) = 0;
    virtual double curXPx() = 0;
    virtual void setCurXPx(double x) = 0;
    virtual double pageHeightPx() = 0;
    virtual double pageWidthPx() = 0;
    virtual int totalPages() = 0;
    virtual bool finalPass() = 0;
    virtual bool doublePass() = 0;
    virtual void newPage() = 0;
    virtual void newColumn() = 0;

    // Folders pictures may be read from: the template's folder and the
    // installation's form folder.
    virtual QStringList pictureFolders() = 0;

    // A cross-tab's AddValue: one cell's values under its row and column
    // values, gathered until the cross-tab prints.
    virtual void addCrossValues(const FrNode& crossTab, const QVariantList& rows, const QVariantList& columns,
                                const QVariantList& cells)
    {
        Q_UNUSED(crossTab) Q_UNUSED(rows) Q_UNUSED(columns) Q_UNUSED(cells)
    }
};

// What a script changed on a template object. Values not changed come from
// the template.
struct ObjectState
{
    bool visible = true;
    // Memo and bar-code text as the script set it before the data
    // (a template text, evaluated like the object's own).
    bool textSet = false;
    QString text;
    // The text shown, once the data is in (OnAfterData reads and changes it).
    bool shownSet = false;
    QString shownText;
    bool rectSet = false;
    QRectF rectPx;
    // Attribute values that replace the template's (Font.Color, Color,
    // FileLink of a picture loaded by the script, ...).
    QHash<QString, QString> attrs;
};

} // namespace tlp::report::script
