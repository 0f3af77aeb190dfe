#pragma once
// Column widths of a grid over a query: each visible field gets its display
// width in characters, at least the width of its caption; in a narrower grid
// the columns share its width.

class QTableView;

namespace tlp {

class AdoQueryModel;

// Sets the widths now, after every reload of the model and when the grid is resized.
void followColumnWidths(QTableView* grid, AdoQueryModel* model);

} // namespace tlp
