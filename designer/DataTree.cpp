/*
 * Fills a tree with three top-level sections (the given data sets with their fields, the given
 * variables, and the fixed system variables) and turns a dragged entry into the payload the design
 * canvas accepts. Each draggable leaf stores its data set name and its entry name under two custom
 * roles, and variables store an empty data set name. findEntry, payloadFor and mimeData all read
 * these roles. setData clears and rebuilds the whole tree on every call.
 */
#include "designer/DataTree.h"

#include "designer/DesignCanvas.h"

#include <QHeaderView>
#include <QMimeData>

namespace tlp::designer {

namespace {
// Role holding the data set name of a leaf. Section headers and data set headers carry neither
// role, so findEntry and payloadFor pass over them.
constexpr int kDataSetRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;
} // namespace

DataTree::DataTree(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("treeDaten"));
    setHeaderHidden(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setToolTip(tr("Felder auf die Seite ziehen: Text mit Feldinhalt.\n"
                  "Mit Strg: Strichcode. Auf einen Strichcode: dessen Inhalt."));
}

QStringList DataTree::programVariables()
{
    return {QStringLiteral("AnzahlKisten"), QStringLiteral("AnzahlPackstuecke")};
}

QStringList DataTree::systemVariables()
{
    return {QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("Page#"),
            QStringLiteral("TotalPages#"), QStringLiteral("Line#")};
}

void DataTree::setData(const QList<DataSetInfo>& dataSets, const QStringList& variables)
{
    m_dataSets = dataSets;
    m_variables = variables;
    clear();
    // Section headers are enabled but neither selectable nor draggable, so only leaves can start a
    // drag.
    auto* sets = new QTreeWidgetItem(this, {tr("Datenquellen")});
    sets->setFlags(Qt::ItemIsEnabled);
    // With no data sets, a greyed, non-draggable placeholder keeps the section from looking
    // broken.
    if (dataSets.isEmpty()) {
        auto* none = new QTreeWidgetItem(sets, {tr("(keine Daten verfügbar)")});
        none->setFlags(Qt::ItemIsEnabled);
        none->setForeground(0, palette().color(QPalette::Disabled, QPalette::Text));
    }
    for (const DataSetInfo& ds : dataSets) {
        auto* dsItem = new QTreeWidgetItem(sets, {ds.name});
        dsItem->setFlags(Qt::ItemIsEnabled);
        QFont f = dsItem->font(0);
        f.setBold(true);
        dsItem->setFont(0, f);
        for (const QString& field : ds.fields) {
            auto* item = new QTreeWidgetItem(dsItem, {field});
            item->setData(0, kDataSetRole, ds.name);
            item->setData(0, kNameRole, field);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
        }
        // Data sets start open only when there are at most two; with three data sets, all three
        // start collapsed.
        dsItem->setExpanded(dataSets.size() <= 2);
    }
    sets->setExpanded(true);
    auto* vars = new QTreeWidgetItem(this, {tr("Variablen")});
    vars->setFlags(Qt::ItemIsEnabled);
    for (const QString& v : variables) {
        auto* item = new QTreeWidgetItem(vars, {v});
        // An empty data set name marks a variable, and payloadFor then writes the bare [name]
        // form.
        item->setData(0, kDataSetRole, QString());
        item->setData(0, kNameRole, v);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
    }
    vars->setExpanded(true);
    auto* sys = new QTreeWidgetItem(this, {tr("Systemvariablen")});
    sys->setFlags(Qt::ItemIsEnabled);
    for (const QString& v : systemVariables()) {
        auto* item = new QTreeWidgetItem(sys, {v});
        item->setData(0, kDataSetRole, QString());
        item->setData(0, kNameRole, v);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
    }
}

QTreeWidgetItem* DataTree::findEntry(const QString& dataSet, const QString& name) const
{
    // The iterator needs a non-const tree and visits every item depth-first, collapsed ones
    // included. Both names are compared case-insensitively and the first match wins, so the
    // Variables section is searched before the system variables.
    QTreeWidgetItemIterator it(const_cast<DataTree*>(this));
    for (; *it; ++it) {
        const QVariant n = (*it)->data(0, kNameRole);
        if (n.isValid() && n.toString().compare(name, Qt::CaseInsensitive) == 0 &&
            (*it)->data(0, kDataSetRole).toString().compare(dataSet, Qt::CaseInsensitive) == 0)
            return *it;
    }
    return nullptr;
}

QStringList DataTree::mimeTypes() const
{
    return {QString::fromLatin1(kFieldMimeType)};
}

QMimeData* DataTree::payloadFor(QTreeWidgetItem* item) const
{
    if (!item || !item->data(0, kNameRole).isValid())
        return nullptr;
    auto* mime = new QMimeData;
    const QString ds = item->data(0, kDataSetRole).toString();
    const QString name = item->data(0, kNameRole).toString();
    // The payload is "dataset<TAB>name", which the canvas splits into exactly two parts. The text
    // form is [name] for a variable and [ds."name"] for a field, e.g. [Einzelartikel."SerienNr"].
    mime->setData(QString::fromLatin1(kFieldMimeType), (ds + u'\t' + name).toUtf8());
    mime->setText(ds.isEmpty() ? u'[' + name + u']' : QStringLiteral("[%1.\"%2\"]").arg(ds, name));
    return mime;
}

QMimeData* DataTree::mimeData(const QList<QTreeWidgetItem*>& items) const
{
    // Only the first item is used; the tree allows a single selection anyway.
    return items.isEmpty() ? nullptr : payloadFor(items.first());
}

} // namespace tlp::designer
