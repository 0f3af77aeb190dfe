/*
 * Builds a dialog with a plain-text editor next to a tree of entries that can be inserted: the
 * fields of each data set, the variables, the system variables and function templates. Each leaf
 * stores its ready-made insertion text under kInsertRole. In whole-text mode that text is wrapped
 * in [..]; in expression mode fields and variables are wrapped in <..>. A double click inserts the
 * entry at the cursor. The check button compiles the text with the report engine, using a resolver
 * that knows only the given data sets and collects every field it cannot find.
 */
#include "designer/ExpressionEditor.h"

#include "report/expr/Expression.h"
#include "report/expr/TextTemplate.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tlp::designer {

namespace {

// Binds the fields of the data sets the designer knows; others are reported.
class CheckResolver : public report::ExprResolver
{
  public:
    explicit CheckResolver(const QList<DataSetInfo>& sets) : m_sets(sets) {}
    // Data set names are matched ignoring case and surrounding spaces, field names ignoring case
    // only. The binding is the data set's position in the list and the index is the field's
    // position within it. Example: sets [A with fields x, y], lookup a."Y" → binding 0, index 1.
    bool bindField(const QString& dataSet, const QString& field, int* binding, int* index) override
    {
        for (int s = 0; s < m_sets.size(); ++s) {
            if (m_sets[s].name.compare(dataSet.trimmed(), Qt::CaseInsensitive) != 0)
                continue;
            for (int f = 0; f < m_sets[s].fields.size(); ++f)
                if (m_sets[s].fields[f].compare(field, Qt::CaseInsensitive) == 0) {
                    *binding = s;
                    *index = f;
                    return true;
                }
        }
        // Every failed lookup is added to missing; check turns each entry into a message.
        missing.append(QStringLiteral("%1.\"%2\"").arg(dataSet, field));
        return false;
    }
    // This resolver does not examine aggregates: each is accepted and given the number 0.
    int addAggregate(const QString&, const QString&, std::shared_ptr<const report::ExprNode>) override
    {
        return 0;
    }
    QStringList missing;

  private:
    // This is a reference, so the resolver must not outlive the list it was built from. check
    // creates it on the stack over m_dataSets.
    const QList<DataSetInfo>& m_sets;
};

// The item data role that holds the text a double click inserts. Group headers carry no such data.
constexpr int kInsertRole = Qt::UserRole;

} // namespace

// Signatures offered in the tree. The argument names are translatable, while Date, Time and Now
// are fixed.
QStringList ExpressionEditor::functions()
{
    return {tr("IIF(Bedingung, Wert1, Wert2)"),
            tr("Copy(Text, Start, Anzahl)"),
            tr("Trim(Text)"),
            tr("Length(Text)"),
            tr("UpperCase(Text)"),
            tr("LowerCase(Text)"),
            tr("Pos(Teil, Text)"),
            tr("StringReplace(Text, Alt, Neu)"),
            tr("FormatFloat('0.00', Zahl)"),
            tr("FormatDateTime('dd.mm.yyyy', Datum)"),
            tr("IntToStr(Zahl)"),
            tr("FloatToStr(Zahl)"),
            tr("StrToInt(Text)"),
            tr("Round(Zahl)"),
            tr("Trunc(Zahl)"),
            tr("Abs(Zahl)"),
            QStringLiteral("Date"),
            QStringLiteral("Time"),
            QStringLiteral("Now"),
            tr("SUM(Ausdruck, Bereich)"),
            tr("COUNT(Bereich)")};
}

ExpressionEditor::ExpressionEditor(const QString& text, bool wholeText, const QList<DataSetInfo>& dataSets,
                                   const QStringList& variables, QWidget* parent)
    : QDialog(parent), m_wholeText(wholeText), m_dataSets(dataSets)
{
    setObjectName(QStringLiteral("dlgAusdruck"));
    setWindowTitle(wholeText ? tr("Text bearbeiten") : tr("Ausdruck bearbeiten"));
    resize(760, 440);
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(wholeText ? tr("Text des Objekts. Ausdrücke stehen in eckigen Klammern, z. B. "
                                           "[Einzelartikel.\"InventarNr\"].")
                                      : tr("Ausdruck, z. B. <Einzelartikel.\"SerienNr\"> oder "
                                           "'Nr. ' + <Einzelartikel.\"InventarNr\">."),
                            this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto* split = new QSplitter(this);
    m_edit = new QPlainTextEdit(text, split);
    m_edit->setObjectName(QStringLiteral("editAusdruck"));
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setStyleHint(QFont::Monospace);
    m_edit->setFont(mono);
    m_tree = new QTreeWidget(split);
    m_tree->setObjectName(QStringLiteral("treeAusdruck"));
    m_tree->setHeaderHidden(true);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);

    // System variables and functions are bracketed only in whole-text mode. In expression mode
    // they are inserted exactly as listed, without angle brackets.
    auto wrap = [this](const QString& inner) -> QString {
        return m_wholeText ? QString(u'[' + inner + u']') : inner;
    };
    auto* sets = new QTreeWidgetItem(m_tree, {tr("Datenquellen")});
    for (const DataSetInfo& ds : dataSets) {
        auto* dsItem = new QTreeWidgetItem(sets, {ds.name});
        for (const QString& f : ds.fields) {
            auto* item = new QTreeWidgetItem(dsItem, {f});
            // Field references quote the field name: [Set."Field"] in text mode, <Set."Field"> in
            // expression mode.
            item->setData(0, kInsertRole,
                          m_wholeText ? QStringLiteral("[%1.\"%2\"]").arg(ds.name, f)
                                      : QStringLiteral("<%1.\"%2\">").arg(ds.name, f));
        }
    }
    sets->setExpanded(true);
    auto* vars = new QTreeWidgetItem(m_tree, {tr("Variablen")});
    // Variables get the same brackets as fields but no data set prefix.
    for (const QString& v : variables)
        (new QTreeWidgetItem(vars, {v}))
            ->setData(0, kInsertRole, QString(m_wholeText ? u'[' + v + u']' : u'<' + v + u'>'));
    vars->setExpanded(true);
    auto* sys = new QTreeWidgetItem(m_tree, {tr("Systemvariablen")});
    for (const QString& v : DataTree::systemVariables())
        (new QTreeWidgetItem(sys, {v}))->setData(0, kInsertRole, wrap(v));
    auto* funcs = new QTreeWidgetItem(m_tree, {tr("Funktionen")});
    for (const QString& f : functions())
        (new QTreeWidgetItem(funcs, {f}))->setData(0, kInsertRole, wrap(f));
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { insertEntry(item); });

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("labAusdruckStatus"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    auto* checkButton = buttons->addButton(tr("Prüfen"), QDialogButtonBox::ActionRole);
    checkButton->setObjectName(QStringLiteral("btnPruefen"));
    // An empty result from check means no problem was found.
    connect(checkButton, &QPushButton::clicked, this, [this] {
        const QString problem = check();
        m_status->setText(problem.isEmpty() ? tr("Der Ausdruck ist gültig.") : problem);
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_status, 1);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);
}

QString ExpressionEditor::text() const
{
    QString t = m_edit->toPlainText();
    // In whole-text mode line breaks are returned as CR LF; the editor itself works with plain \n.
    // A bare expression is returned unchanged.
    if (m_wholeText)
        t.replace(u'\n', QStringLiteral("\r\n"));
    return t;
}

void ExpressionEditor::insertEntry(QTreeWidgetItem* item)
{
    const QString insert = item->data(0, kInsertRole).toString();
    // Group header items have no insertion text, so double-clicking them does nothing.
    if (insert.isEmpty())
        return;
    m_edit->insertPlainText(insert);
    m_edit->setFocus();
}

QString ExpressionEditor::check() const
{
    // Whole text is compiled as a template with [ and ] as its delimiters, and all template errors
    // are kept. A bare expression is compiled only when it is not blank, so an empty expression
    // counts as valid. Unknown fields from the resolver are appended, and all problems are joined
    // with semicolons.
    CheckResolver resolver(m_dataSets);
    QStringList problems;
    if (m_wholeText) {
        const auto t = report::TextTemplate::compile(m_edit->toPlainText(), QStringLiteral("[,]"), &resolver);
        problems = t.errors();
    } else if (!m_edit->toPlainText().trimmed().isEmpty()) {
        const auto e = report::Expression::compile(m_edit->toPlainText(), &resolver);
        if (!e.isValid())
            problems.append(e.error());
    }
    for (const QString& m : resolver.missing)
        problems.append(tr("Unbekanntes Feld %1").arg(m));
    return problems.join(QStringLiteral("; "));
}

} // namespace tlp::designer
