/*
 * Keeps the template being designed and sends every edit through a QUndoStack of commands that
 * detach, attach or rewrite attributes of FrNode objects. Each command emits changed() after it
 * runs, and the stack's indexChanged signal emits it too. Detached nodes are owned by their
 * command's unique_ptr. Nodes inside the tree are owned by their parent's children list, so raw
 * pointers stay valid across undo and redo. Geometry helpers turn the pixel attributes into
 * millimetre rectangles for the canvas. formatNumber writes values back using the file's own
 * decimal separator.
 */
#include "designer/DesignDocument.h"

#include "report/model/Defaults.h"
#include "report/model/TemplateReader.h"

#include <QFile>

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace tlp::designer {

using report::kPixelsPerMm;

namespace {

// Detaches a child and hands back ownership; index receives its position.
std::unique_ptr<FrNode> detach(FrNode* node, int* index)
{
    // The node must have a parent. If it is not among that parent's children, the result is empty
    // and *index is left unchanged.
    FrNode* parent = node->parent;
    auto& kids = parent->children;
    for (size_t i = 0; i < kids.size(); ++i) {
        if (kids[i].get() == node) {
            std::unique_ptr<FrNode> owned = std::move(kids[i]);
            kids.erase(kids.begin() + qsizetype(i));
            owned->parent = nullptr;
            *index = int(i);
            return owned;
        }
    }
    return {};
}

void attach(FrNode* parent, std::unique_ptr<FrNode> node, int index)
{
    node->parent = parent;
    auto& kids = parent->children;
    // An index out of range, such as -1, appends: with 3 children, -1 becomes 3.
    if (index < 0 || index > int(kids.size()))
        index = int(kids.size());
    kids.insert(kids.begin() + index, std::move(node));
}

void apply(FrNode* node, const QList<AttrChange>& changes)
{
    for (const AttrChange& c : changes) {
        // An empty optional means remove, so one list can both set and delete attributes.
        if (c.value)
            node->setAttr(c.name, *c.value);
        else
            node->removeAttr(c.name);
    }
}

class ChangeCommand : public QUndoCommand
{
  public:
    // Undo restores this whole attribute list instead of reversing each change, so removed
    // attributes and the original order come back.
    ChangeCommand(DesignDocument* doc, FrNode* node, const QList<AttrChange>& changes, const QString& text)
        : QUndoCommand(text), m_doc(doc), m_node(node), m_after(changes)
    {
        // The old values, restored exactly (position and raw bytes included).
        m_before = node->attrs;
    }
    void redo() override
    {
        apply(m_node, m_after);
        m_doc->notifyChanged();
    }
    void undo() override
    {
        m_node->attrs = m_before;
        m_doc->notifyChanged();
    }

  private:
    DesignDocument* m_doc;
    FrNode* m_node;
    QList<AttrChange> m_after;
    QList<report::FrAttr> m_before;
};

class InsertCommand : public QUndoCommand
{
  public:
    // m_node is kept as a raw pointer so undo can find the node after ownership has passed into
    // the tree.
    InsertCommand(DesignDocument* doc, FrNode* parent, std::unique_ptr<FrNode> node, int index,
                  const QString& text)
        : QUndoCommand(text), m_doc(doc), m_parent(parent), m_node(node.get()), m_owned(std::move(node)),
          m_index(index)
    {
    }
    void redo() override
    {
        // QUndoStack::push calls redo, so the node is in the tree when insert() returns.
        attach(m_parent, std::move(m_owned), m_index);
        m_doc->notifyChanged();
    }
    void undo() override
    {
        // The position detach reports is not needed; redo reuses m_index.
        int at = 0;
        m_owned = detach(m_node, &at);
        m_doc->notifyChanged();
    }

  private:
    DesignDocument* m_doc;
    FrNode* m_parent;
    FrNode* m_node;
    std::unique_ptr<FrNode> m_owned;
    int m_index;
};

class RemoveCommand : public QUndoCommand
{
  public:
    // The parent is captured now; the position is recorded only when redo detaches the node.
    RemoveCommand(DesignDocument* doc, FrNode* node, const QString& text)
        : QUndoCommand(text), m_doc(doc), m_parent(node->parent), m_node(node)
    {
    }
    void redo() override
    {
        m_owned = detach(m_node, &m_index);
        m_doc->notifyChanged();
    }
    void undo() override
    {
        attach(m_parent, std::move(m_owned), m_index);
        m_doc->notifyChanged();
    }

  private:
    DesignDocument* m_doc;
    FrNode* m_parent;
    FrNode* m_node;
    std::unique_ptr<FrNode> m_owned;
    int m_index = 0;
};

class MoveCommand : public QUndoCommand
{
  public:
    MoveCommand(DesignDocument* doc, FrNode* node, FrNode* newParent, const QList<AttrChange>& changes,
                const QString& text)
        : QUndoCommand(text), m_doc(doc), m_node(node), m_oldParent(node->parent), m_newParent(newParent),
          m_after(changes), m_before(node->attrs)
    {
    }
    void redo() override
    {
        // The old position is recorded on every redo, so undo puts the node back exactly where it
        // was.
        auto owned = detach(m_node, &m_oldIndex);
        // A moved node always goes to the end of its new parent's children.
        attach(m_newParent, std::move(owned), -1);
        apply(m_node, m_after);
        m_doc->notifyChanged();
    }
    void undo() override
    {
        int at = 0;
        auto owned = detach(m_node, &at);
        attach(m_oldParent, std::move(owned), m_oldIndex);
        // The attribute list is restored whole, as in ChangeCommand.
        m_node->attrs = m_before;
        m_doc->notifyChanged();
    }

  private:
    DesignDocument* m_doc;
    FrNode* m_node;
    FrNode* m_oldParent;
    FrNode* m_newParent;
    QList<AttrChange> m_after;
    QList<report::FrAttr> m_before;
    int m_oldIndex = 0;
};

void collectNames(const FrNode& n, QSet<QString>* names)
{
    // Names are lower-cased, so uniqueName's check ignores case.
    if (n.has(u"Name"))
        names->insert(n.attr(u"Name").toLower());
    for (const auto& c : n.children)
        collectNames(*c, names);
}

// 1 comma, 0 point, -1 not seen: the first geometry number in the file decides.
int decimalSeparatorOf(const FrNode& n)
{
    static const QRegularExpression comma(QStringLiteral("^-?\\d+,\\d+$"));
    static const QRegularExpression point(QStringLiteral("^-?\\d+\\.\\d+$"));
    // Within a node, Left, Top, Width and Height are checked in that order, and children are
    // searched depth-first after it. Integers such as "12" match neither pattern, so the search
    // goes on; "3,5" returns 1.
    for (const char* name : {"Left", "Top", "Width", "Height"}) {
        const QString v = n.attr(QString::fromLatin1(name));
        if (comma.match(v).hasMatch())
            return 1;
        if (point.match(v).hasMatch())
            return 0;
    }
    for (const auto& c : n.children) {
        const int r = decimalSeparatorOf(*c);
        if (r >= 0)
            return r;
    }
    return -1;
}

} // namespace

DesignDocument::DesignDocument(QObject* parent) : QObject(parent)
{
    // indexChanged fires on push, undo and redo, so views hear about each step here as well as
    // from notifyChanged.
    connect(&m_undo, &QUndoStack::indexChanged, this, [this] { Q_EMIT changed(); });
}

DesignDocument::~DesignDocument()
{
    // Commands may own nodes; clear them before the tree goes, quietly:
    // views may already be gone.
    blockSignals(true);
    m_undo.blockSignals(true);
    // Commands own detached nodes and point into the tree, so they are cleared while the template
    // still exists.
    m_undo.clear();
}

void DesignDocument::setTemplate(std::shared_ptr<Template> tmpl, const QString& filePath)
{
    // Commands hold raw pointers into the old tree, so the history must go before the tree is
    // replaced.
    m_undo.clear();
    m_tmpl = tmpl ? std::move(tmpl) : newTemplate();
    m_filePath = filePath;
    // Only a point found first selects point; a comma, no decimal number at all, or no root
    // selects comma.
    m_decimalComma = !m_tmpl->root() || decimalSeparatorOf(*m_tmpl->root()) != 0;
    Q_EMIT templateReplaced();
    Q_EMIT changed();
}

std::shared_ptr<Template> DesignDocument::newTemplate()
{
    auto t = Template::createEmpty();
    FrNode* root = t->root();
    for (auto& c : root->children) {
        // Only report pages directly under the root get the default font and orientation.
        if (c->tag == u"TfrxReportPage") {
            c->setAttr(QStringLiteral("Orientation"), QStringLiteral("poPortrait"));
            c->setAttr(QStringLiteral("Font.Name"), QStringLiteral("Arial"));
            c->setAttr(QStringLiteral("Font.Height"), QStringLiteral("-13"));
            c->setAttr(QStringLiteral("Font.Charset"), QStringLiteral("1"));
            c->setAttr(QStringLiteral("Font.Color"), QStringLiteral("0"));
            c->setAttr(QStringLiteral("Font.Style"), QStringLiteral("0"));
        }
    }
    return t;
}

std::shared_ptr<Template> DesignDocument::loadForDesign(const QString& path, QString* error, QString* warning)
{
    if (warning)
        warning->clear();
    // An inherited template shown without its parent's elements.
    auto alone = [warning](const QString& reason) {
        if (warning)
            *warning = tr("%1. Angezeigt werden nur die Elemente dieser Vorlage; sie wird unverändert "
                          "gespeichert, was nicht geändert wurde.")
                           .arg(reason);
    };
    QString loadError;
    // If the normal load succeeds, an inheritance note still turns into a warning.
    if (auto t = Template::load(path, &loadError)) {
        if (!t->inheritanceNote().isEmpty())
            alone(t->inheritanceNote());
        return t;
    }
    // A template that inherits from a parent which cannot be merged is still
    // shown on its own. Which failure it was is told by the file itself, not
    // by the wording of the message (that follows the interface language).
    QFile f(path);
    auto t = std::make_shared<Template>();
    QString parseError;
    // The file is parsed again without merging. Only a root tagged "inherited" is accepted, and
    // the first load's error becomes the reason in the warning.
    if (!f.open(QIODevice::ReadOnly) || f.size() > report::TemplateReader::kMaxFileSize ||
        !report::TemplateReader::parse(f.readAll(), path, *t, &parseError) || !t->root() ||
        t->root()->tag != u"inherited") {
        if (error)
            *error = loadError;
        return {};
    }
    alone(loadError);
    return t;
}

FrNode* DesignDocument::root() const
{
    return m_tmpl ? m_tmpl->root() : nullptr;
}

bool DesignDocument::save(const QString& path, QString* error)
{
    if (!m_tmpl->save(path, error))
        return false;
    m_filePath = path;
    // Marks the current undo index as saved, so isModified() becomes false until the next step.
    m_undo.setClean();
    return true;
}

QByteArray DesignDocument::bytes() const
{
    return m_tmpl->toBytes();
}

std::shared_ptr<Template> DesignDocument::snapshot(QString* error) const
{
    // Serializing and reparsing gives a template that shares no nodes with the one being edited.
    return Template::fromBytes(bytes(), m_filePath.isEmpty() ? QStringLiteral("Neu.fr3") : m_filePath, error);
}

QList<FrNode*> DesignDocument::pages() const
{
    QList<FrNode*> out;
    if (FrNode* r = root())
        for (auto& c : r->children)
            if (c->tag == u"TfrxReportPage")
                out.append(c.get());
    return out;
}

bool DesignDocument::isBand(const FrNode* n)
{
    return n && report::isBandTag(n->tag);
}

bool DesignDocument::isObject(const FrNode* n)
{
    if (!n || isBand(n))
        return false;
    const QString& t = n->tag;
    // For example, a tag such as TfrxMemoView counts as an object, unless it is a band tag.
    return t.startsWith(u"Tfrx") && t.endsWith(u"View");
}

bool DesignDocument::isInTree(const FrNode* n, const FrNode* root)
{
    // Returns true for n == root too. With a null root the walk ends at null and returns false.
    while (n && n != root)
        n = n->parent;
    return n && n == root;
}

FrNode* DesignDocument::pageOf(FrNode* n)
{
    // Returns n itself when n is a page, and null when no ancestor is one.
    while (n && n->tag != u"TfrxReportPage")
        n = n->parent;
    return n;
}

QList<FrNode*> DesignDocument::bandsOf(const FrNode* page)
{
    QList<FrNode*> out;
    if (page)
        for (auto& c : page->children)
            if (isBand(c.get()))
                out.append(c.get());
    return out;
}

QList<FrNode*> DesignDocument::objectsOf(const FrNode* container)
{
    QList<FrNode*> out;
    if (container)
        for (auto& c : container->children)
            if (isObject(c.get()))
                out.append(c.get());
    return out;
}

QSizeF DesignDocument::paperSize(const FrNode* page)
{
    const double w = report::numberOrDefault(*page, u"PaperWidth");
    const double h = report::numberOrDefault(*page, u"PaperHeight");
    // Missing or non-positive sizes fall back to 210 × 297.
    return QSizeF(w > 0 ? w : 210, h > 0 ? h : 297);
}

QPointF DesignDocument::originOf(const FrNode* container)
{
    if (!container)
        return {};
    // Page margins are used as they are, without pxToMm, while children of bands are converted
    // from pixels.
    if (container->tag == u"TfrxReportPage")
        return QPointF(report::numberOrDefault(*container, u"LeftMargin"),
                       report::numberOrDefault(*container, u"TopMargin"));
    // For a band this recurses through rectMm, so band children follow the band's stacked canvas
    // position.
    return rectMm(container).topLeft();
}

QRectF DesignDocument::rectMm(const FrNode* node)
{
    if (isBand(node) && node->parent && node->parent->tag == u"TfrxReportPage") {
        // Bands are shown in the order of their design position, the first at
        // the top of the printable area as it prints, with room for a title
        // between them.
        const FrNode* page = node->parent;
        QList<FrNode*> bands = bandsOf(page);
        // The stored Top only sets the order, and stable_sort keeps file order for equal Tops. For
        // example, with TopMargin 10 and bands 20 mm and 30 mm high, the second band starts at 10
        // + 20 + 5 = 35.
        std::stable_sort(bands.begin(), bands.end(), [](const FrNode* a, const FrNode* b) {
            return a->number(u"Top") < b->number(u"Top");
        });
        double y = report::numberOrDefault(*page, u"TopMargin");
        const double x = report::numberOrDefault(*page, u"LeftMargin");
        for (const FrNode* b : bands) {
            const double h = report::pxToMm(b->number(u"Height"));
            if (b == node)
                return QRectF(x + report::pxToMm(b->number(u"Left")), y, report::pxToMm(b->number(u"Width")),
                              h);
            y += h + kBandGapMm;
        }
    }
    // Objects, and bands not directly on a page, sit at their parent's origin plus their own
    // offsets.
    const QPointF o = originOf(node->parent);
    return QRectF(o.x() + report::pxToMm(node->number(u"Left")), o.y() + report::pxToMm(node->number(u"Top")),
                  report::pxToMm(node->number(u"Width")), report::pxToMm(node->number(u"Height")));
}

QString DesignDocument::formatNumber(double value, const QString& previous) const
{
    // An existing value's separator wins over the document-wide choice.
    bool comma = m_decimalComma;
    if (previous.contains(u','))
        comma = true;
    else if (previous.contains(u'.'))
        comma = false;
    QString s = QString::number(value, 'f', 8);
    // Trimming runs only while a point is present, so "100" keeps its zeros. For example, 37.795
    // becomes "37.79500000" and then "37.795", or "37,795" with a comma.
    while (s.contains(u'.') && (s.endsWith(u'0') || s.endsWith(u'.')))
        s.chop(1);
    // Tiny negative values round to "-0", which is written as "0".
    if (s == u"-0")
        s = QStringLiteral("0");
    if (comma)
        s.replace(u'.', u',');
    return s;
}

QList<AttrChange> DesignDocument::geometryChanges(const FrNode* node, const QRectF& localMm) const
{
    QList<AttrChange> out;
    auto put = [&](const QString& name, double mm) {
        // The comparison is done in pixels, the unit the file stores.
        const double px = mm * kPixelsPerMm;
        // Values equal to the stored ones stay untouched (same text, same bytes).
        if (node->has(name) && std::abs(node->number(name) - px) < 1e-6)
            return;
        // A missing Left or Top that stays at zero is not added; a missing Width or Height is
        // written even when zero.
        if (!node->has(name) && std::abs(px) < 1e-9 && (name == u"Left" || name == u"Top"))
            return;
        out.append({name, formatNumber(px, node->attr(name))});
    };
    put(QStringLiteral("Left"), localMm.left());
    put(QStringLiteral("Top"), localMm.top());
    put(QStringLiteral("Width"), localMm.width());
    put(QStringLiteral("Height"), localMm.height());
    return out;
}

void DesignDocument::change(FrNode* node, const QList<AttrChange>& changes, const QString& text)
{
    // A null node or an empty list pushes nothing, so no empty undo step appears.
    if (!node || changes.isEmpty())
        return;
    m_undo.push(new ChangeCommand(this, node, changes, text));
}

void DesignDocument::setAttr(FrNode* node, const QString& name, const QString& value, const QString& text)
{
    // An attribute that is absent is always written, even with an empty value.
    if (node && node->has(name) && node->attr(name) == value)
        return;
    change(node, {{name, value}}, text);
}

FrNode* DesignDocument::insert(FrNode* parent, std::unique_ptr<FrNode> node, int index, const QString& text)
{
    // The pointer stays valid as long as the node is in the tree or held by an undo command.
    FrNode* raw = node.get();
    m_undo.push(new InsertCommand(this, parent, std::move(node), index, text));
    return raw;
}

void DesignDocument::remove(FrNode* node, const QString& text)
{
    // The root has no parent and cannot be removed.
    if (node && node->parent)
        m_undo.push(new RemoveCommand(this, node, text));
}

void DesignDocument::move(FrNode* node, FrNode* newParent, const QList<AttrChange>& changes,
                          const QString& text)
{
    // Within the same parent this is a plain attribute change, so the node keeps its position.
    if (node->parent == newParent) {
        change(node, changes, text);
        return;
    }
    m_undo.push(new MoveCommand(this, node, newParent, changes, text));
}

QString DesignDocument::uniqueName(const QString& base) const
{
    QSet<QString> names;
    if (root())
        collectNames(*root(), &names);
    // Numbering starts at 1 and ignores case: with Memo1 and memo2 present, "Memo" gives Memo3.
    for (int i = 1;; ++i) {
        const QString candidate = base + QString::number(i);
        if (!names.contains(candidate.toLower()))
            return candidate;
    }
}

void DesignDocument::ensureDataSetListed(const QString& userName)
{
    FrNode* r = root();
    if (!r)
        return;
    // Data sets the template already reports count as listed, as do items in the Datasets node.
    for (const auto& ds : m_tmpl->dataSets())
        if (ds.dataSetName.compare(userName, Qt::CaseInsensitive) == 0)
            return;
    FrNode* list = nullptr;
    for (auto& c : r->children)
        if (c->tag == u"Datasets")
            list = c.get();
    if (list) {
        for (auto& item : list->children)
            if (item->attr(u"DataSetName").compare(userName, Qt::CaseInsensitive) == 0)
                return;
        auto item = std::make_unique<FrNode>();
        item->tag = QStringLiteral("item");
        item->attrs = {{QStringLiteral("DataSet"), userName}, {QStringLiteral("DataSetName"), userName}};
        insert(list, std::move(item), -1, tr("Datenquelle hinzufügen"));
        return;
    }
    auto holder = std::make_unique<FrNode>();
    holder->tag = QStringLiteral("Datasets");
    FrNode* item = holder->addChild(QStringLiteral("item"));
    item->attrs = {{QStringLiteral("DataSet"), userName}, {QStringLiteral("DataSetName"), userName}};
    // Before the first page, where the files keep it.
    int index = 0;
    for (size_t i = 0; i < r->children.size(); ++i)
        if (r->children[i]->tag == u"TfrxDataPage" || r->children[i]->tag == u"TfrxReportPage") {
            index = int(i);
            break;
        }
    // The new Datasets node and its item are one undo step.
    insert(r, std::move(holder), index, tr("Datenquelle hinzufügen"));
}

} // namespace tlp::designer
