/*
 * Model and delegate for the item-search result grid. SearchResultModel shows the two flag columns
 * as centred check boxes and asks its two callbacks whether there are more rows and how to read
 * them when the view wants more. SearchRowDelegate looks up the item-kind flag and the status
 * number of each painted cell's row in the query. It hands them to searchRowColors, which picks
 * the cell's background and text colours.
 */
#include "ui/SearchResultView.h"


namespace tlp {

namespace {

const QColor kLightGrey(247, 247, 247);
const QColor kRed(255, 0, 0);
const QColor kNavy(0, 0, 128);

} // namespace

bool SearchResultModel::isCheckField(const QString& fieldName)
{
    // Compared case-insensitively, so the letter case of the field names in the query does not
    // matter.
    return fieldName.compare(QLatin1String("DISPONIERBAR"), Qt::CaseInsensitive) == 0 ||
           fieldName.compare(QLatin1String("EINZELARTIKEL"), Qt::CaseInsensitive) == 0;
}

QVariant SearchResultModel::data(const QModelIndex& index, int role) const
{
    const int field = fieldIndexOfColumn(index.column());
    if (field >= 0 && query() && isCheckField(query()->fieldDef(field).FieldName)) {
        // No text, so the raw 0 or 1 does not appear beside the box.
        if (role == Qt::DisplayRole)
            return QVariant();
        if (role == Qt::CheckStateRole) {
            const QVariant v = query()->value(index.row(), field);
            // Only the value 1 checks the box; 0, an empty value or any other number leaves it
            // unchecked.
            return v.toInt() == 1 ? Qt::Checked : Qt::Unchecked;
        }
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignCenter);
    }
    return AdoQueryModel::data(index, role);
}

bool SearchResultModel::canFetchMore(const QModelIndex& parent) const
{
    // Only the table's root has rows to add. Both callbacks are optional: without canFetch the
    // view is never offered more rows.
    return !parent.isValid() && canFetch && canFetch();
}

void SearchResultModel::fetchMore(const QModelIndex& parent)
{
    if (!parent.isValid() && fetch)
        fetch();
}

// For example, einzelartikel 0 with status 5 and unselected gives a light grey ground and navy
// text, while status 1 and selected gives a red ground and white text. Statuses other than 1 and 5
// set no text colour.
RowColors searchRowColors(int einzelartikel, int statusNr, bool selected, bool statusColumn)
{
    RowColors c;
    // Selected rows keep their own highlight instead of the grey.
    if (einzelartikel == 0 && !selected)
        c.background = kLightGrey;
    if (statusNr == 1) {
        if (selected) {
            c.background = kRed;
            c.text = Qt::white;
        } else {
            c.text = kRed;
        }
    } else if (statusNr == 5) {
        if (selected) {
            c.background = kNavy;
            c.text = Qt::white;
        } else {
            c.text = kNavy;
        }
    }
    // The status cell of a status-1 row is red with white text even when the row is not selected.
    if (statusColumn && statusNr == 1) {
        c.background = kRed;
        c.text = Qt::white;
    }
    return c;
}

SearchRowDelegate::SearchRowDelegate(const AdoQuery* query, QObject* parent)
    : QStyledItemDelegate(parent), m_query(query)
{
}

void SearchRowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const auto* model = qobject_cast<const AdoQueryModel*>(index.model());
    if (!model || !m_query || !m_query->Active())
        return;
    const int einz = m_query->fieldIndex(QStringLiteral("EINZELARTIKEL"));
    const int status = m_query->fieldIndex(QStringLiteral("STATUSNR"));
    const int field = model->fieldIndexOfColumn(index.column());
    const bool selected = option->state & QStyle::State_Selected;
    const bool statusColumn =
        field >= 0 && m_query->fieldDef(field).FieldName.compare(QLatin1String("STATUS"), Qt::CaseInsensitive) == 0;
    // The flag as an integer: an empty one reads 0 and greys the row too.
    const int e = einz >= 0 ? m_query->value(index.row(), einz).toInt() : 1;
    const RowColors c = searchRowColors(e,
                                        status >= 0 ? m_query->value(index.row(), status).toInt() : -1, selected,
                                        statusColumn);
    if (c.background.isValid()) {
        option->backgroundBrush = c.background;
        // Setting the highlight as well makes a selected cell show the chosen colour instead of
        // the style's selection colour.
        option->palette.setColor(QPalette::Highlight, c.background);
    }
    if (c.text.isValid()) {
        option->palette.setColor(QPalette::Text, c.text);
        option->palette.setColor(QPalette::HighlightedText, c.text);
    }
}

} // namespace tlp
