#pragma once
// Builds the pages of a report: walks the bands of each report page over
// the data sets (cursor from the first row, row by row), evaluates the
// objects' texts and places them in millimetres on the paper.

#include "report/Engine.h"
#include "report/expr/Expression.h"
#include "report/expr/TextTemplate.h"
#include "report/prepare/BandTree.h"
#include "report/script/CompiledScript.h"

#include <QHash>
#include <QSet>
#include <climits>
#include <unordered_map>

namespace tlp::report {

namespace script {
class ScriptSession;
}

class Preparer : public ExprResolver, public ExprEnv
{
public:
    // Larger papers and more page columns than these come from a damaged
    // template; they are cut with a note.
    static constexpr double kMaxPaperMm = 5000;
    static constexpr int kMaxPageColumns = 100;

    // With a script, its event handlers run as the report is prepared (see
    // the script hooks below); a script that has to stop throws
    // script::ScriptStopped out of run().
    Preparer(std::shared_ptr<const Template> tmpl, const PrepareContext& context, int totalPages,
             std::shared_ptr<const script::CompiledScript> script = {}, bool finalPass = true);
    ~Preparer() override;

    // False with *error on cancel or a fatal problem.
    bool run(PreparedReport* out, QString* error);
    bool usesTotalPages() const { return m_usesTotalPages; }

    // ExprResolver
    bool bindField(const QString& dataSet, const QString& field, int* binding, int* index) override;
    int addAggregate(const QString& function, const QString& band,
                     std::shared_ptr<const ExprNode> argument) override;
    int bindFunction(const QString& name) override;
    // ExprEnv
    QVariant field(int binding, int index) override;
    QVariant variable(const QString& name, bool* found) override;
    QVariant aggregate(int id) override;
    QLocale locale() const override { return m_context.locale; }
    QDateTime now() const override { return m_now; }
    void problem(const QString& message) override;
    QString objectName() const override { return m_objectName; }
    QVariant callUserFunction(int id, std::span<const QVariant> args) override;

private:
    struct Binding
    {
        ReportDataSet* dataSet = nullptr;
        QList<int> used;             // field indexes expressions read
        QHash<int, QVariant> saved;  // values of the previous row (group footers)
        bool useSaved = false;
        int recNo = 0;               // row of the cursor, for scripts
    };
    struct Compiled;   // one template object, ready to evaluate
    struct BandInfo;   // a band with its compiled objects
    class ScriptBridge;  // what the script sees of this preparer (ScriptBridge.cpp)
    struct Aggregate
    {
        QString function;  // SUM, COUNT, AVG, MIN, MAX
        QString band;      // as written; empty: found from where it is shown
        std::shared_ptr<const ExprNode> argument;
        BandInfo* container = nullptr;
        BandInfo* over = nullptr;
        double sum = 0;
        qlonglong count = 0;
        QVariant min, max;
    };

    int bindingFor(const QString& name);
    // Folders picture files may come from: the template's, then the form folder.
    QStringList pictureFolders() const;
    ReportDataSet* findDataSet(const QString& name) const;

    // compiling bands (CompileBand.cpp)
    BandInfo* info(const BandNode* band);
    void compileBand(BandInfo& bi);

    // evaluating and placing a band's objects (PlaceObjects.cpp)
    void placeObjects(BandInfo& bi, double x, double y, QList<PreparedItem>* out, double* height);
    // The memo's text for the current row; text: another one in its place.
    QString evaluateMemo(const Compiled& c, const TextTemplate* text = nullptr);
    // A memo text the script set, evaluated like the object's own.
    QString evaluateScriptText(const Compiled& c, const QString& text);

    // the page cursor: pages, columns, bands stacked down a page (PageCursor.cpp)
    void startPageSequence(const FrNode& page, const BandTree& tree);
    void newPage();
    void finishPage();
    bool fits(double heightMm) const;
    void breakColumnOrPage();
    void printBand(BandInfo* bi, double xOffsetMm = 0, bool advance = true, double* usedHeight = nullptr);
    // Pages made so far, handed over ones included.
    int pageCount() const;
    // With a page receiver: hands over the finished pages (all of them at
    // the end of the run).
    void handOverFinishedPages(bool all);

    // Items of a band that does not fit in the space left go on as far as
    // they fit; the rest continues on the next pages (PageCursor.cpp).
    void splitAcrossPages(QList<PreparedItem>& items, double top, double* height);
    double spaceLimit() const;  // lowest y a band may reach on this page
    // Where printed bands go: the current page, or a subreport's own list.
    QList<PreparedItem>& targetItems();

    // subreports (Subreports.cpp)
    const BandTree* subreportTree(const FrNode& subreport);
    // Lays the bands of a subreport's page out from (0,0) into *items (mm);
    // returns their height in mm.
    double layoutSubreport(const BandTree& tree, QList<PreparedItem>* items);
    // Prints the bands of a subreport's page on the page itself, below the
    // band that holds it, shifted by xOffsetMm.
    bool printSubreportOnParent(const BandTree& tree, double xOffsetMm);
    bool runPageBands(const BandTree& tree, bool withTitle);
    void resolveAggregates(const BandTree& tree, bool onlyInTree);

    // data-band runs: rows, groups, details, aggregates (DataBandRun.cpp)
    bool runDataBand(BandNode* band);
    void resetAggregatesOf(BandInfo* container);
    void accumulate(BandInfo* dataBand);
    bool tick();

    std::shared_ptr<const Template> m_tmpl;
    const PrepareContext& m_context;
    int m_totalPages;
    QDateTime m_now;
    PreparedReport* m_out = nullptr;

    std::vector<Binding> m_bindings;
    std::vector<Aggregate> m_aggregates;
    std::unordered_map<const BandNode*, std::unique_ptr<BandInfo>> m_bands;
    BandInfo* m_compilingBand = nullptr;
    std::vector<std::unique_ptr<BandInfo>> m_pageObjectBands;
    QHash<QString, QString> m_variableSource;  // lower-case name -> value expression
    QHash<QString, std::shared_ptr<Expression>> m_variableCache;
    int m_variableDepth = 0;
    QSet<QString> m_problems;
    QString m_objectName;  // of the object being evaluated
    bool m_usesTotalPages = false;
    bool m_cancelled = false;
    bool m_dialogSkipped = false;  // a dialog page of the template was passed over
    int m_bandsShown = 0;          // bands the script showed (Engine.ShowBand)
    int m_rows = 0;

    // Where the next band goes on the current page (millimetres from the
    // paper's corner).
    struct PageCursor
    {
        QSizeF paper;
        bool landscape = false;
        double left = 0, top = 0, right = 0, bottom = 0;  // printable area
        QList<double> columnX;  // page columns: offsets in mm
        int column = 0;
        double columnTop = 0;
        double y = 0;
        bool pageEmpty = true;  // nothing but page header/objects on the current page
        bool pageOpen = false;
    };

    // current page sequence
    const FrNode* m_page = nullptr;
    const BandTree* m_tree = nullptr;
    BandInfo* m_pageObjects = nullptr;
    PageCursor m_cursor;
    int m_pageNo = 0;
    int m_line = 0;
    QList<BandNode*> m_reprintHeaders;
    BandNode* m_titleFirst = nullptr;
    int m_childDepth = 0;
    int m_handedOver = 0;          // pages given to the page receiver
    // subreports
    std::unordered_map<const FrNode*, std::unique_ptr<BandTree>> m_subTrees;  // by page
    QSet<const FrNode*> m_subPagesCompiling;
    QList<PreparedItem>* m_sink = nullptr;  // set while a subreport is laid out in place
    int m_subDepth = 0;
    double m_xOffset = 0;                   // subreports printed on the parent page
    struct OnParent
    {
        const BandTree* tree;
        double xMm;  // of the subreport, from the band's left edge
    };
    QList<OnParent> m_onParent;             // found while placing the current band
    int m_keepFrom = INT_MAX;      // first page a keep-together row may still take back

    // The template's script, when it has one that runs. The hooks into the
    // preparation: ScriptSession calls in run() (report start and stop, a
    // page built by the script), newPage()/finishPage() (page events),
    // printBand() (band events and the state kept per band instance) and
    // placeObjects() (object events and what the script changed).
    std::unique_ptr<ScriptBridge> m_scriptBridge;
    std::unique_ptr<script::ScriptSession> m_script;
    bool m_finalPass = true;
    std::unordered_map<QString, TextTemplate> m_scriptTexts;  // texts the script set, compiled
};

} // namespace tlp::report
