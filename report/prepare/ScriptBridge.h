/*
 * Lets a script session reach a Preparer without knowing it. Being a nested class, it reads the
 * preparer's private cursor, bindings and tree through m_p. Most calls pass straight on, and env()
 * and resolver() return the preparer itself, since it implements both interfaces.
 */
#pragma once
// What a template's script sees of the preparer: fields and variables,
// data sets, the page cursor (ShowBand, FreeSpace, CurY) and the folders
// pictures may come from.

#include "report/prepare/CompiledBand.h"
#include "report/script/ScriptSession.h"

namespace tlp::report {

class Preparer::ScriptBridge : public script::ScriptHost
{
  public:
    explicit ScriptBridge(Preparer& preparer) : m_p(preparer) {}

    ExprEnv& env() override { return m_p; }
    ExprResolver& resolver() override { return m_p; }
    QVariant variable(const QString& name, bool* found) override { return m_p.variable(name, found); }
    ReportDataSet* findDataSet(const QString& name) override { return m_p.findDataSet(name); }
    ReportDataSet* bandDataSet(const FrNode& band) override;
    int recNo(ReportDataSet* dataSet) override;
    void dataSetMoved(ReportDataSet* dataSet, bool toFirst) override;
    bool showBand(const FrNode& band) override;
    double freeSpacePx() override;
    double curYPx() override;
    void setCurYPx(double y) override;
    double curXPx() override;
    void setCurXPx(double x) override;
    double pageHeightPx() override;
    double pageWidthPx() override;
    int totalPages() override;
    bool finalPass() override { return m_p.m_finalPass; }
    // The run counts as double-pass when a total page count came from an earlier pass or when this
    // pass is not the final one.
    bool doublePass() override { return m_p.m_totalPages > 0 || !m_p.m_finalPass; }
    void newPage() override;
    void newColumn() override;
    QStringList pictureFolders() override { return m_p.pictureFolders(); }
    void addCrossValues(const FrNode& crossTab, const QVariantList& rows, const QVariantList& columns,
                        const QVariantList& cells) override;

  private:
    Binding* bindingOf(ReportDataSet* dataSet);

    // The preparer owns this bridge, so the reference outlives it.
    Preparer& m_p;
};

} // namespace tlp::report
