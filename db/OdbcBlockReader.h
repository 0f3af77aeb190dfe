#pragma once
// Reads the result of a statement that the Qt ODBC driver has executed,
// forward and once, a block of rows per driver call: the columns are bound to
// arrays of buffers (row arrays) instead of being fetched value by value.
// The values are those the Qt driver would give for the same columns (its
// type per column, its null values). Only what it reads the same way is read
// here: a result with a column of another kind, a long text or binary data,
// a driver without row arrays or wide characters is left to the caller, as
// is any result the driver reports a problem with while it is read.

#include <QVariant>

#include <functional>

class QSqlQuery;

namespace tlp {

enum class OdbcBlockRead {
    Done,        // every row was handed over
    NotTried,    // nothing read: the caller reads the result itself
    Abandoned,   // stopped part-way: the rows handed over are to be dropped and the statement run again
};

// Hands each row of the executed, forward-only `query` to `row` as an array
// of record().count() values, which it may move from.
OdbcBlockRead readOdbcBlocks(QSqlQuery& query, const std::function<void(QVariant* values)>& row);

} // namespace tlp
