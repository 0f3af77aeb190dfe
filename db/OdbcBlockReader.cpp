#include "db/OdbcBlockReader.h"

#include <QDateTime>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <vector>

namespace tlp {

namespace {

// Bytes of bound buffers per block, and the rows a block holds at most.
constexpr qsizetype kBlockBytes = 1 << 20;
constexpr SQLULEN kMaxBlockRows = 1024;
// Longer texts (memos) are not bound: the driver would cut them.
constexpr int kMaxTextChars = 4000;
// Room for a floating-point value as text.
constexpr SQLLEN kFloatTextBytes = 64;

// How a column's values are bound and turned into what the Qt driver gives.
enum class Kind { Int, UInt, BigInt, UBigInt, Double, FloatText, Text, Date, Time, DateTime };

struct Column
{
    Kind kind;
    SQLSMALLINT cType;
    SQLLEN elementBytes;
    std::vector<char> buffer;
    std::vector<SQLLEN> indicators;
};

// The ODBC handle the Qt driver hands out (as "SQLHANDLE" or as a plain pointer).
SQLHANDLE handleOf(const QVariant& handle)
{
    if (!handle.isValid() ||
        (handle.metaType().id() != QMetaType::VoidStar && qstrcmp(handle.typeName(), "SQLHANDLE") != 0))
        return SQL_NULL_HANDLE;
    return *static_cast<const SQLHANDLE*>(handle.constData());
}

// Whether the Qt driver reads texts of this connection as wide characters:
// it decides by the same three answers of the driver first.
bool readsWideTexts(SQLHDBC dbc)
{
    const SQLUSMALLINT infos[] = {SQL_CONVERT_CHAR, SQL_CONVERT_VARCHAR, SQL_CONVERT_LONGVARCHAR};
    const SQLUINTEGER wide[] = {SQL_CVT_WCHAR, SQL_CVT_WVARCHAR, SQL_CVT_WLONGVARCHAR};
    for (int i = 0; i < 3; ++i) {
        SQLUINTEGER conversions = 0;
        const SQLRETURN r = SQLGetInfo(dbc, infos[i], &conversions, sizeof conversions, nullptr);
        if (SQL_SUCCEEDED(r) && (conversions & wide[i]))
            return true;
    }
    return false;
}

// The binding of a column as the Qt driver would read it; false when it
// reads it in a way not done here.
bool bindingFor(const QSqlField& field, bool wideTexts, QSql::NumericalPrecisionPolicy precision, Column* c)
{
    switch (field.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::Short:
        *c = {Kind::Int, SQL_C_SLONG, sizeof(SQLINTEGER), {}, {}};
        return true;
    case QMetaType::UInt:
    case QMetaType::UShort:
        // A tiny integer or bit arrives unsigned, a negative one wrapped
        // around: read signed, it wraps the same way. (Bound unsigned, the
        // driver refuses it.)
        if (field.typeID() == SQL_TINYINT || field.typeID() == SQL_BIT)
            *c = {Kind::UInt, SQL_C_SLONG, sizeof(SQLINTEGER), {}, {}};
        else
            *c = {Kind::UInt, SQL_C_ULONG, sizeof(SQLUINTEGER), {}, {}};
        return true;
    case QMetaType::LongLong:
        *c = {Kind::BigInt, SQL_C_SBIGINT, sizeof(SQLBIGINT), {}, {}};
        return true;
    case QMetaType::ULongLong:
        *c = {Kind::UBigInt, SQL_C_UBIGINT, sizeof(SQLUBIGINT), {}, {}};
        return true;
    case QMetaType::Double:
        if (precision != QSql::LowPrecisionDouble)
            return false;
        *c = {Kind::Double, SQL_C_DOUBLE, sizeof(SQLDOUBLE), {}, {}};
        return true;
    case QMetaType::Float:
        // The Qt driver reads these as text.
        *c = {Kind::FloatText, SQL_C_CHAR, kFloatTextBytes, {}, {}};
        return true;
    case QMetaType::QString: {
        const int chars = field.length();
        if (!wideTexts || chars <= 0 || chars > kMaxTextChars)
            return false;
        // A character may take two UTF-16 units; one more for the end mark.
        *c = {Kind::Text, SQL_C_WCHAR, SQLLEN(2 * chars + 1) * SQLLEN(sizeof(SQLWCHAR)), {}, {}};
        return true;
    }
    case QMetaType::QDate:
        *c = {Kind::Date, SQL_C_DATE, sizeof(DATE_STRUCT), {}, {}};
        return true;
    case QMetaType::QTime:
        *c = {Kind::Time, SQL_C_TIME, sizeof(TIME_STRUCT), {}, {}};
        return true;
    case QMetaType::QDateTime:
        *c = {Kind::DateTime, SQL_C_TIMESTAMP, sizeof(TIMESTAMP_STRUCT), {}, {}};
        return true;
    default:
        return false;
    }
}

// The value of row `r` of a column, as the Qt driver makes it.
QVariant valueAt(const Column& c, SQLULEN r)
{
    const SQLLEN indicator = c.indicators[r];
    const char* p = c.buffer.data() + r * c.elementBytes;
    const bool null = indicator == SQL_NULL_DATA;
    switch (c.kind) {
    case Kind::Int:
        return null ? QVariant(QMetaType::fromType<int>()) : QVariant(int(*reinterpret_cast<const SQLINTEGER*>(p)));
    case Kind::UInt:
        // Signed or unsigned, the bits are the value's.
        return null ? QVariant(QMetaType::fromType<int>())
                    : QVariant(uint(*reinterpret_cast<const SQLUINTEGER*>(p)));
    case Kind::BigInt:
        return null ? QVariant(QMetaType::fromType<qlonglong>())
                    : QVariant(qlonglong(*reinterpret_cast<const SQLBIGINT*>(p)));
    case Kind::UBigInt:
        return null ? QVariant(QMetaType::fromType<qulonglong>())
                    : QVariant(qulonglong(*reinterpret_cast<const SQLUBIGINT*>(p)));
    case Kind::Double:
        return null ? QVariant(QMetaType::fromType<double>()) : QVariant(*reinterpret_cast<const SQLDOUBLE*>(p));
    case Kind::FloatText: {
        if (null)
            return QVariant();
        qsizetype n = indicator;
        if (n > 0 && p[n - 1] == 0)
            --n;
        return QString::fromUtf8(p, n);
    }
    case Kind::Text: {
        if (null)
            return QVariant();
        qsizetype n = indicator / qsizetype(sizeof(SQLWCHAR));
        const auto* text = reinterpret_cast<const char16_t*>(p);
        // Some drivers count an end mark of their own; the Qt driver drops it.
        if (n > 0 && text[n - 1] == 0)
            --n;
        return QString::fromUtf16(text, n);
    }
    case Kind::Date: {
        if (null)
            return QVariant(QMetaType::fromType<QDate>());
        const auto* d = reinterpret_cast<const DATE_STRUCT*>(p);
        return QDate(d->year, d->month, d->day);
    }
    case Kind::Time: {
        if (null)
            return QVariant(QMetaType::fromType<QTime>());
        const auto* t = reinterpret_cast<const TIME_STRUCT*>(p);
        return QTime(t->hour, t->minute, t->second);
    }
    case Kind::DateTime: {
        if (null)
            return QVariant(QMetaType::fromType<QDateTime>());
        const auto* s = reinterpret_cast<const TIMESTAMP_STRUCT*>(p);
        return QDateTime(QDate(s->year, s->month, s->day),
                         QTime(s->hour, s->minute, s->second, int(s->fraction / 1000000)));
    }
    }
    return {};
}

// Whether a text of the `rows` fetched did not fit its buffer.
bool cutShort(const std::vector<Column>& columns, SQLULEN rows)
{
    for (const Column& c : columns) {
        if (c.kind != Kind::Text && c.kind != Kind::FloatText)
            continue;
        for (SQLULEN k = 0; k < rows; ++k)
            if (c.indicators[k] == SQL_NO_TOTAL || c.indicators[k] >= c.elementBytes)
                return true;
    }
    return false;
}

// Takes the bindings off the statement again: they point into buffers that
// are about to go.
struct Unbind
{
    SQLHSTMT stmt;
    ~Unbind()
    {
        SQLFreeStmt(stmt, SQL_UNBIND);
        SQLSetStmtAttr(stmt, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(SQLULEN(1)), 0);
        SQLSetStmtAttr(stmt, SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0);
        SQLSetStmtAttr(stmt, SQL_ATTR_ROW_STATUS_PTR, nullptr, 0);
    }
};

} // namespace

OdbcBlockRead readOdbcBlocks(QSqlQuery& query, const std::function<void(QVariant* values)>& row)
{
    if (!query.isActive() || !query.isSelect() || !query.isForwardOnly() || !query.result() || !query.driver())
        return OdbcBlockRead::NotTried;
    const SQLHSTMT stmt = handleOf(query.result()->handle());
    const SQLHDBC dbc = handleOf(query.driver()->handle());
    if (stmt == SQL_NULL_HANDLE || dbc == SQL_NULL_HANDLE)
        return OdbcBlockRead::NotTried;

    const QSqlRecord record = query.record();
    const int cols = record.count();
    if (cols == 0)
        return OdbcBlockRead::NotTried;
    const bool wideTexts = readsWideTexts(dbc);
    std::vector<Column> columns(cols);
    qsizetype rowBytes = 0;
    for (int i = 0; i < cols; ++i) {
        if (!bindingFor(record.field(i), wideTexts, query.numericalPrecisionPolicy(), &columns[i]))
            return OdbcBlockRead::NotTried;
        rowBytes += columns[i].elementBytes + qsizetype(sizeof(SQLLEN));
    }
    const SQLULEN blockRows = qBound<SQLULEN>(1, SQLULEN(kBlockBytes / rowBytes), kMaxBlockRows);

    SQLULEN fetched = 0;
    std::vector<SQLUSMALLINT> status(blockRows);
    if (!SQL_SUCCEEDED(SQLSetStmtAttr(stmt, SQL_ATTR_ROW_BIND_TYPE,
                                      reinterpret_cast<SQLPOINTER>(SQLULEN(SQL_BIND_BY_COLUMN)), 0)))
        return OdbcBlockRead::NotTried;
    Unbind unbind{stmt};
    if (!SQL_SUCCEEDED(SQLSetStmtAttr(stmt, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(blockRows), 0)) ||
        !SQL_SUCCEEDED(SQLSetStmtAttr(stmt, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0)) ||
        !SQL_SUCCEEDED(SQLSetStmtAttr(stmt, SQL_ATTR_ROW_STATUS_PTR, status.data(), 0)))
        return OdbcBlockRead::NotTried;
    // The driver may keep its own limit.
    SQLULEN granted = 0;
    if (!SQL_SUCCEEDED(SQLGetStmtAttr(stmt, SQL_ATTR_ROW_ARRAY_SIZE, &granted, 0, nullptr)) || granted != blockRows)
        return OdbcBlockRead::NotTried;
    for (int i = 0; i < cols; ++i) {
        Column& c = columns[i];
        c.buffer.resize(size_t(c.elementBytes) * blockRows);
        c.indicators.resize(blockRows);
        if (!SQL_SUCCEEDED(SQLBindCol(stmt, SQLUSMALLINT(i + 1), c.cType, c.buffer.data(), c.elementBytes,
                                      c.indicators.data())))
            return OdbcBlockRead::NotTried;
    }

    std::vector<QVariant> values(cols);
    for (;;) {
        const SQLRETURN r = SQLFetch(stmt);
        if (r == SQL_NO_DATA)
            return OdbcBlockRead::Done;
        // An error: the rows are read again the Qt driver's way, which
        // reports it. A warning is taken as the Qt driver takes it, unless a
        // text was cut short (which it would have read in parts).
        if (!SQL_SUCCEEDED(r) || cutShort(columns, fetched))
            return OdbcBlockRead::Abandoned;
        for (SQLULEN k = 0; k < fetched; ++k) {
            if (status[k] != SQL_ROW_SUCCESS && status[k] != SQL_ROW_SUCCESS_WITH_INFO)
                return OdbcBlockRead::Abandoned;
            for (int i = 0; i < cols; ++i)
                values[i] = valueAt(columns[i], k);
            row(values.data());
        }
    }
}

} // namespace tlp
