#pragma once
// Column widths of a grid over a query: each visible field gets its display
// width in characters, at least the width of its caption.

class QTableView;

namespace tlp {

class AdoQueryModel;

// Sets the widths now and after every reload of the model.
void followColumnWidths(QTableView* grid, AdoQueryModel* model);

} // namespace tlp
