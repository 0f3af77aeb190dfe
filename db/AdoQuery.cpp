/*
 * Runs SQL through Qt SQL and keeps the whole result in memory as blocks of QVariant rows, with a
 * cursor over them and fields typed by ODBC type codes or by declared persistent fields. Open
 * reopens a lost recoverable connection first, then openOnce executes the text, builds the field
 * list, reads the rows (in ODBC blocks where possible, else value by value) and resets the cursor
 * to the first row. ExecSQL sends a statement without a result and never repeats it after a loss.
 * AdoField reads the current row of its query by column index, so it depends on the query's cursor
 * and snapshot.
 */
#include "db/AdoQuery.h"

#include "db/AdoConnection.h"
#include "db/DbErrors.h"
#include "db/OdbcBlockReader.h"
#include "db/SqlLiterals.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <atomic>
#include <optional>

namespace tlp {

namespace {

// ODBC SQL type codes that the Qt ODBC driver reports as a field's type id.
enum OdbcType {
    SqlLongVarChar = -1,
    SqlWLongVarChar = -10,
    SqlBit = -7,
    SqlNumeric = 2,
    SqlDecimal = 3,
};

// The Qt meta type picks the class; the ODBC type id, checked only when `odbc` is set, splits it
// further. For example, a NUMERIC column delivered as Double with id 2 becomes ftBCD, a long text
// column becomes ftMemo, and an unsigned value with id -7 becomes ftBoolean.
FieldType typeFromField(const QSqlField& f, bool odbc)
{
    const int id = f.typeID();
    switch (f.metaType().id()) {
    case QMetaType::QString:
        if (odbc && (id == SqlLongVarChar || id == SqlWLongVarChar))
            return FieldType::ftMemo;
        return FieldType::ftString;
    case QMetaType::Short:
    case QMetaType::SChar:
        return FieldType::ftSmallint;
    case QMetaType::Int:
    case QMetaType::Long:
        return f.isAutoValue() ? FieldType::ftAutoInc : FieldType::ftInteger;
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::UInt:
        if (odbc && id == SqlBit)
            return FieldType::ftBoolean;
        return FieldType::ftWord;
    case QMetaType::Bool:
        return FieldType::ftBoolean;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        return FieldType::ftLargeint;
    case QMetaType::Double:
    case QMetaType::Float:
        if (odbc && (id == SqlNumeric || id == SqlDecimal))
            return FieldType::ftBCD;
        return FieldType::ftFloat;
    case QMetaType::QDate:
        return FieldType::ftDate;
    case QMetaType::QTime:
        return FieldType::ftTime;
    case QMetaType::QDateTime:
        return FieldType::ftDateTime;
    default:
        return FieldType::ftUnknown;
    }
}

// The Qt meta type that values of a type class are stored as; ftUnknown gives UnknownType, which
// makes an invalid QVariant in convertValue.
int metaTypeFor(FieldType t)
{
    switch (t) {
    case FieldType::ftString:
    case FieldType::ftMemo:
        return QMetaType::QString;
    case FieldType::ftSmallint:
    case FieldType::ftInteger:
    case FieldType::ftWord:
    case FieldType::ftAutoInc:
        return QMetaType::Int;
    case FieldType::ftLargeint:
        return QMetaType::LongLong;
    case FieldType::ftBoolean:
        return QMetaType::Bool;
    case FieldType::ftFloat:
    case FieldType::ftCurrency:
    case FieldType::ftBCD:
        return QMetaType::Double;
    case FieldType::ftDate:
        return QMetaType::QDate;
    case FieldType::ftTime:
        return QMetaType::QTime;
    case FieldType::ftDateTime:
        return QMetaType::QDateTime;
    case FieldType::ftUnknown:
        break;
    }
    return QMetaType::UnknownType;
}

// Tries ISO text first, then the same text with the space between date and time turned into 'T',
// then only its first ten characters as a date at midnight; an invalid QDateTime when none of
// these parses.
QDateTime parseDateTime(const QString& s)
{
    const QString t = s.trimmed();
    QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(QString(t).replace(QLatin1Char(' '), QLatin1Char('T')), Qt::ISODateWithMs);
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(t.left(10), Qt::ISODate);
        if (d.isValid())
            dt = QDateTime(d, QTime(0, 0));
    }
    return dt;
}

// A value read from the driver, in the form of the declared type class.
QVariant convertValue(const QVariant& v, FieldType t)
{
    // A null keeps its nullness but takes the declared type, so a null string column yields a null
    // QString rather than the driver's type.
    if (v.isNull())
        return QVariant(QMetaType(metaTypeFor(t)));
    switch (t) {
    case FieldType::ftString:
    case FieldType::ftMemo:
        return v.toString();
    case FieldType::ftSmallint:
    case FieldType::ftInteger:
    case FieldType::ftWord:
    case FieldType::ftAutoInc:
        // Read as 64-bit first and then cut to int, so a value beyond the int range wraps rather
        // than failing.
        return static_cast<int>(v.toLongLong());
    case FieldType::ftLargeint:
        return v.toLongLong();
    case FieldType::ftBoolean:
        if (v.metaType().id() == QMetaType::QString) {
            const QString s = v.toString().trimmed();
            // Text counts as true when it reads "true" in any case or as a non-zero integer; any
            // other text, such as "yes", is false.
            return s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || s.toLongLong() != 0;
        }
        return v.toLongLong() != 0;
    case FieldType::ftFloat:
    case FieldType::ftCurrency:
    case FieldType::ftBCD:
        return v.toDouble();
    case FieldType::ftDate:
        if (v.metaType().id() == QMetaType::QString)
            return parseDateTime(v.toString()).date();
        return v.toDate();
    case FieldType::ftTime:
        if (v.metaType().id() == QMetaType::QString)
            return QTime::fromString(v.toString().trimmed(), Qt::ISODateWithMs);
        return v.toTime();
    case FieldType::ftDateTime:
        if (v.metaType().id() == QMetaType::QString)
            return parseDateTime(v.toString());
        return v.toDateTime();
    case FieldType::ftUnknown:
        break;
    }
    return v;
}

// Field lookups fold names to upper case, so "Name" and "NAME" find the same column.
QString foldName(const QString& name)
{
    return name.toUpper();
}

} // namespace

// Indexes the table by the enum's integer value, so the order of the names has to follow
// FieldType's declaration order.
QString fieldTypeName(FieldType t)
{
    static const char* const names[] = {"Unknown", "String", "Memo",     "SmallInt", "Integer",
                                        "Word",    "Boolean", "Float",   "Currency", "BCD",
                                        "Date",    "Time",    "DateTime", "AutoInc", "LargeInt"};
    return QString::fromLatin1(names[static_cast<int>(t)]);
}

QString fieldDisplayText(FieldType type, const QVariant& value)
{
    // Null and invalid values both show as empty text.
    if (value.isNull() || !value.isValid())
        return {};
    const QLocale& locale = SqlTextLocale();
    switch (type) {
    case FieldType::ftDate:
        return locale.toString(value.toDate(), ShortDateFormat());
    case FieldType::ftTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case FieldType::ftDateTime: {
        const QDateTime dt = value.toDateTime();
        QString s = locale.toString(dt.date(), ShortDateFormat());
        // A date-time at exactly midnight shows as its date alone.
        if (dt.time() != QTime(0, 0))
            s += QLatin1Char(' ') + dt.time().toString(QStringLiteral("HH:mm:ss"));
        return s;
    }
    case FieldType::ftFloat:
    case FieldType::ftBCD: {
        // The plain number text, as code reads it back (item numbers read
        // as floats on Oracle): no thousands separators.
        QLocale plain = locale;
        plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
        // Fifteen significant digits in 'g' form, so whole numbers carry no decimals.
        return plain.toString(value.toDouble(), 'g', 15);
    }
    case FieldType::ftCurrency:
        // Currency always shows two decimals with the locale's separators.
        return locale.toString(value.toDouble(), 'f', 2);
    case FieldType::ftBoolean:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::ftSmallint:
    case FieldType::ftInteger:
    case FieldType::ftWord:
    case FieldType::ftAutoInc:
    case FieldType::ftLargeint:
        return QString::number(value.toLongLong());
    default:
        return value.toString();
    }
}

// ---- AdoField

const FieldDef& AdoField::def() const
{
    return m_query->fieldDef(m_index);
}

QVariant AdoField::Value() const
{
    // With no current row (closed or empty query) the field reads as an invalid QVariant.
    const int row = m_query->currentRow();
    if (row < 0)
        return {};
    return m_query->value(row, m_index);
}

bool AdoField::IsNull() const
{
    const QVariant v = Value();
    return !v.isValid() || v.isNull();
}

QString AdoField::AsString() const
{
    return fieldDisplayText(DataType(), Value());
}

int AdoField::AsInteger() const
{
    // Truncates the 64-bit value, so results beyond the int range wrap.
    return static_cast<int>(AsLargeInt());
}

qint64 AdoField::AsLargeInt() const
{
    const QVariant v = Value();
    if (v.isNull())
        return 0;
    bool ok = false;
    qint64 i = v.toLongLong(&ok);
    // Text such as "12.7" does not read as an integer; it is read as a double and truncated,
    // giving 12; unreadable text gives 0.
    if (!ok) {
        const double d = v.toString().trimmed().toDouble(&ok);
        i = ok ? static_cast<qint64>(d) : 0;
    }
    return i;
}

double AdoField::AsFloat() const
{
    const QVariant v = Value();
    return v.isNull() ? 0.0 : v.toDouble();
}

bool AdoField::AsBoolean() const
{
    const QVariant v = Value();
    return v.isNull() ? false : convertValue(v, FieldType::ftBoolean).toBool();
}

QDateTime AdoField::AsDateTime() const
{
    const QVariant v = Value();
    if (v.isNull())
        return {};
    // A date alone becomes that date at midnight; anything else goes through the date-time
    // conversion, which parses text.
    if (v.metaType().id() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    return convertValue(v, FieldType::ftDateTime).toDateTime();
}

// ---- AdoQuery

AdoQuery::AdoQuery(QObject* parent) : QObject(parent) {}

AdoQuery::AdoQuery(const QString& name, AdoConnection* connection, QObject* parent) : QObject(parent)
{
    setObjectName(name);
    setConnection(connection);
}

AdoQuery::~AdoQuery() = default;

// An AdoConnection and a connection name are alternatives: setting either clears the other.
void AdoQuery::setConnection(AdoConnection* connection)
{
    m_connection = connection;
    m_connectionName.clear();
}

void AdoQuery::setConnectionName(const QString& connectionName)
{
    m_connection = nullptr;
    m_connectionName = connectionName;
}

QString AdoQuery::connectionName() const
{
    return m_connection ? m_connection->connectionName() : m_connectionName;
}

bool AdoQuery::connectionOpen() const
{
    const QString name = connectionName();
    // A query without a connection, or with a name Qt SQL does not know, counts as not open;
    // database(name, false) looks the connection up without opening it.
    if (name.isEmpty() || !QSqlDatabase::contains(name))
        return false;
    return QSqlDatabase::database(name, false).isOpen();
}

QString AdoQuery::sqlText() const
{
    return SQL.join(QStringLiteral("\r\n"));
}

void AdoQuery::addField(const QString& name, FieldType type, int size, const QString& label, int width,
                        bool visible)
{
    FieldDef d;
    d.FieldName = name;
    d.DataType = type;
    d.Size = size;
    d.DisplayLabel = label;
    d.DisplayWidth = width;
    d.Visible = visible;
    m_persistent.append(d);
}

// Builds one definition per result column from the driver, then lets each declared persistent
// field replace the definition of its column. When the result has two columns of the same folded
// name, the index keeps the later one. A declared field missing from the result throws
// DatabaseError.
void AdoQuery::buildFields(const QSqlRecord& record, bool odbc)
{
    const int n = record.count();
    m_fields.resize(n);
    m_convert.fill(0, n);
    m_index.clear();
    m_index.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QSqlField f = record.field(i);
        FieldDef d;
        d.FieldName = f.name();
        d.DataType = typeFromField(f, odbc);
        d.Size = d.DataType == FieldType::ftString || d.DataType == FieldType::ftMemo ? qMax(0, f.length()) : 0;
        d.Origin = f.tableName();
        m_index.insert(foldName(d.FieldName), i);
        m_fields[i] = d;
    }
    for (const FieldDef& p : m_persistent) {
        const auto it = m_index.constFind(foldName(p.FieldName));
        if (it == m_index.constEnd())
            throw DatabaseError(tr("%1: Feld '%2' nicht gefunden").arg(objectName(), p.FieldName));
        FieldDef& d = m_fields[*it];
        const QMetaType raw = record.field(*it).metaType();
        const QString origin = d.Origin;
        d = p;
        // The declared definition wins, but the column name keeps the result's spelling and the
        // driver's origin table is kept when the declaration gives none.
        d.FieldName = record.fieldName(*it);
        if (d.Origin.isEmpty())
            d.Origin = origin;
        // A column is converted on read only when the driver's type differs from the declared one;
        // for example a declared ftBoolean delivered as Int is marked 1, a declared ftInteger
        // delivered as Int is marked 0.
        m_convert[*it] = raw.id() != metaTypeFor(d.DataType) ? 1 : 0;
    }
}

namespace {
// The driver's error of a failed statement. Some failures (a statement
// handle refused on a connection the server dropped) come without any text;
// the user is told what that usually means instead of an empty message.
QString statementErrorText(const QSqlError& error)
{
    const QString text = sqlErrorText(error);
    if (!text.isEmpty())
        return text;
    return QCoreApplication::translate("tlp::AdoQuery",
                                       "Die Datenbank hat die Anweisung ohne Fehlertext abgelehnt; "
                                       "die Verbindung zum Datenbank-Server ist wahrscheinlich unterbrochen.");
}

// Throws the error of a failed statement; a lost connection as ConnectionLost.
[[noreturn]] void throwStatementError(const QSqlError& error)
{
    if (AdoConnection::isConnectionLoss(error))
        throw ConnectionLost(statementErrorText(error));
    throw DatabaseError(statementErrorText(error));
}

// Process-wide, shared by every query; relaxed ordering is enough for a counter read only for
// measurements.
std::atomic<quint64> g_statementsSent{0};
std::atomic<bool> g_odbcBlockReads{true};
AdoQuery::StatementObserver g_observer;
} // namespace

void AdoQuery::setOdbcBlockReads(bool on)
{
    g_odbcBlockReads = on;
}

AdoQuery::StatementObserver AdoQuery::setStatementObserver(StatementObserver observer)
{
    // Swaps the new observer in and hands back the one it replaced, so a caller can restore it.
    std::swap(g_observer, observer);
    return observer;
}

quint64 AdoQuery::statementsSent()
{
    return g_statementsSent.load(std::memory_order_relaxed);
}

bool AdoQuery::connectionRecoverable() const
{
    return m_connection && m_connection->recoverable();
}

void AdoQuery::reopenIfLost()
{
    // Runs before a statement is sent: a connection that is closed but recoverable is opened
    // again; Reopen throws DatabaseError when that fails.
    if (!connectionOpen() && connectionRecoverable())
        m_connection->Reopen(tr("Keine Verbindung zum Server!"));
}

void AdoQuery::Open()
{
    // Open retries at most once: a loss during the second openOnce is not caught here.
    reopenIfLost();
    try {
        openOnce();
    } catch (const ConnectionLost& lost) {
        // The server dropped the connection (it restarted, say): open it
        // once more and read again.
        if (!connectionRecoverable())
            throw DatabaseError(lost.message());
        // markLost closes the connection first, so Reopen starts from a closed connection.
        m_connection->markLost();
        m_connection->Reopen(lost.message());
        openOnce();
    }
}

void AdoQuery::openOnce()
{
    // Closing first drops the previous snapshot and emits closed before anything new is read.
    if (m_active)
        Close();
    // The observer sees the text before the connection check, so it sees statements even when no
    // connection is open.
    if (g_observer)
        g_observer(sqlText());
    if (!connectionOpen())
        throw DatabaseError(tr("Keine Verbindung zum Server!"));
    QSqlDatabase db = QSqlDatabase::database(connectionName(), false);
    const bool odbc = db.driverName() == QLatin1String("QODBC");
    std::optional<QSqlQuery> q;
    // Each run makes a fresh forward-only query: a forward-only result cannot be rewound, so
    // reading it again needs a new execution. Every run counts as a statement sent.
    const auto execute = [&] {
        q.emplace(db);
        q->setForwardOnly(true);
        g_statementsSent.fetch_add(1, std::memory_order_relaxed);
        if (!q->exec(sqlText()))
            throwStatementError(q->lastError());
        if (!q->isSelect())
            throw DatabaseError(tr("Die Anweisung liefert keine Ergebnismenge."));
        buildFields(q->record(), odbc);
    };
    execute();
    const int cols = m_fields.size();
    bool anyConversion = false;
    // When no column needs converting, the per-value check in append is skipped altogether.
    for (int c = 0; c < cols; ++c)
        anyConversion = anyConversion || m_convert[c];

    // The rows go into blocks of a fixed size: the row count is not known
    // beforehand, and one growing array would be copied again and again.
    m_blocks.clear();
    m_more = false;
    int rows = 0;
    const auto append = [&](auto&& valueAt) {
        // A new block starts every kBlockRows rows and reserves room for a full block; with 256
        // rows per block, the row at index 256 opens the second block.
        if (rows % kBlockRows == 0) {
            m_blocks.emplace_back();
            m_blocks.back().reserve(qsizetype(kBlockRows) * cols);
        }
        QVector<QVariant>& block = m_blocks.back();
        for (int c = 0; c < cols; ++c) {
            if (anyConversion && m_convert[c])
                block.append(convertValue(valueAt(c), m_fields[c].DataType));
            else
                block.append(valueAt(c));
        }
        ++rows;
    };
    // Through ODBC the result is read in blocks of rows where the driver
    // allows; whatever it does not, or a block that went wrong, is read (again)
    // value by value. A result cut at MaxRows is small and read value by value.
    OdbcBlockRead read = OdbcBlockRead::NotTried;
    // Block reading is tried only through ODBC, only while enabled, and only without a row limit.
    if (odbc && g_odbcBlockReads && MaxRows <= 0)
        read = readOdbcBlocks(*q, [&](QVariant* values) { append([values](int c) { return std::move(values[c]); }); });
    // An abandoned block read may have consumed part of the forward result, so the rows read so
    // far are dropped and the statement runs again before reading value by value.
    if (read == OdbcBlockRead::Abandoned) {
        m_blocks.clear();
        rows = 0;
        execute();
    }
    if (read != OdbcBlockRead::Done) {
        while (q->next()) {
            // The loop fetches one row past the limit before stopping, so m_more is set only when
            // a further row really exists; with MaxRows 10 the eleventh successful next() sets it.
            if (MaxRows > 0 && rows == MaxRows) {
                m_more = true;
                break;
            }
            append([&q](int c) { return q->value(c); });
        }
        // next() returns false on a fetch error as well as at the end, so the error is checked
        // here; the partial rows are discarded before throwing.
        if (q->lastError().isValid() && q->lastError().type() != QSqlError::NoError) {
            m_blocks.clear();
            throwStatementError(q->lastError());
        }
    }
    // The last block is cut to its rows: a one-row result (the common case)
    // keeps no room for a whole block.
    if (!m_blocks.empty())
        m_blocks.back().squeeze();
    m_rowCount = rows;
    // An open result starts on its first row with Bof set; an empty one has no current row and Eof
    // set as well.
    m_row = rows > 0 ? 0 : -1;
    m_bof = true;
    m_eof = rows == 0;
    // A new snapshot number makes every bookmark of the previous result invalid.
    ++m_snapshot;
    m_active = true;
    // Listeners get opened before the AfterOpen hook, and scrolled then runs AfterScroll and
    // reports the first row.
    Q_EMIT opened();
    if (AfterOpen)
        AfterOpen(*this);
    scrolled();
}

void AdoQuery::Close()
{
    // Closing an inactive query does nothing and emits no closed signal; the persistent field
    // declarations survive a close.
    if (!m_active)
        return;
    m_active = false;
    m_blocks.clear();
    m_fields.clear();
    m_convert.clear();
    m_index.clear();
    m_rowCount = 0;
    m_row = -1;
    m_eof = m_bof = true;
    m_more = false;
    Q_EMIT closed();
}

int AdoQuery::ExecSQL()
{
    if (m_active)
        Close();
    if (g_observer)
        g_observer(sqlText());
    // Unlike Open, the observer is called before any reopening, and a failure here is never
    // retried.
    reopenIfLost();
    if (!connectionOpen())
        throw DatabaseError(tr("Keine Verbindung zum Server!"));
    QString failure;
    bool lost = false;
    {
        QSqlQuery q(QSqlDatabase::database(connectionName(), false));
        g_statementsSent.fetch_add(1, std::memory_order_relaxed);
        if (q.exec(sqlText()))
            return q.numRowsAffected();
        failure = statementErrorText(q.lastError());
        // Only a loss on a recoverable connection is marked; the failure is thrown as
        // DatabaseError either way.
        lost = AdoConnection::isConnectionLoss(q.lastError()) && connectionRecoverable();
    }
    // A change is not sent twice (it may have arrived): the next statement
    // opens the connection once more.
    if (lost)
        m_connection->markLost();
    throw DatabaseError(failure);
}

void AdoQuery::scrolled()
{
    // The AfterScroll hook runs on every move, even while controls are disabled; only the signal
    // is held back.
    if (AfterScroll)
        AfterScroll(*this);
    if (m_controlsDisabled == 0)
        Q_EMIT currentChanged(m_row);
}

void AdoQuery::EnableControls()
{
    // Calls beyond the matching DisableControls are ignored at zero; reaching zero on an active
    // query emits the current row once, since moves made meanwhile sent no signal.
    if (m_controlsDisabled > 0 && --m_controlsDisabled == 0 && m_active)
        Q_EMIT currentChanged(m_row);
}

void AdoQuery::First()
{
    if (!m_active)
        return;
    m_row = m_rowCount > 0 ? 0 : -1;
    m_bof = true;
    m_eof = m_rowCount == 0;
    scrolled();
}

void AdoQuery::Last()
{
    if (!m_active)
        return;
    // On an empty result the row becomes -1 and both Eof and Bof are set.
    m_row = m_rowCount - 1;
    m_eof = true;
    m_bof = m_rowCount == 0;
    scrolled();
}

void AdoQuery::Next()
{
    MoveBy(1);
}

void AdoQuery::Prior()
{
    MoveBy(-1);
}

int AdoQuery::MoveBy(int n)
{
    if (!m_active || m_rowCount == 0)
        return 0;
    // The target is clamped to the rows; Eof and Bof report that a move fell short. With 5 rows at
    // row 3, MoveBy(3) reaches row 4, moves 1 and sets Eof; at row 0, MoveBy(-1) moves 0 and sets
    // Bof.
    const int target = qBound(0, m_row + n, m_rowCount - 1);
    const int moved = target - m_row;
    m_row = target;
    m_eof = n > 0 && moved < n;
    m_bof = n < 0 && moved > n;
    if (n == 0)
        m_eof = m_bof = false;
    scrolled();
    return moved;
}

void AdoQuery::setRecNo(int recNo)
{
    if (!m_active || m_rowCount == 0)
        return;
    // The 1-based number is clamped into the rows: with 5 rows, 0 goes to row 0 and 99 to row 4.
    m_row = qBound(0, recNo - 1, m_rowCount - 1);
    m_eof = m_bof = false;
    scrolled();
}

int AdoQuery::fieldIndex(const QString& name) const
{
    return m_index.value(foldName(name), -1);
}

AdoField AdoQuery::FieldByName(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw DatabaseError(tr("%1: Feld '%2' nicht gefunden").arg(objectName(), name));
    return AdoField(this, i);
}

QVariant AdoQuery::value(int row, int column) const
{
    if (row < 0 || row >= m_rowCount || column < 0 || column >= m_fields.size())
        return {};
    // Row and column map into the blocks: with 3 columns, row 300 lies in block 1 at offset (300 %
    // 256) * 3 + column, that is 132 + column.
    return m_blocks[size_t(row / kBlockRows)].at(qsizetype(row % kBlockRows) * m_fields.size() + column);
}

Bookmark AdoQuery::GetBookmark() const
{
    return Bookmark{m_row, m_snapshot};
}

bool AdoQuery::BookmarkValid(const Bookmark& bookmark) const
{
    // A bookmark holds only for the snapshot it was taken from, while the query is open and within
    // the row range.
    return m_active && bookmark.snapshot == m_snapshot && bookmark.row >= 0 && bookmark.row < m_rowCount;
}

void AdoQuery::GotoBookmark(const Bookmark& bookmark)
{
    if (!BookmarkValid(bookmark))
        throw DatabaseError(tr("%1: Lesezeichen nicht gefunden").arg(objectName()));
    m_row = bookmark.row;
    m_eof = m_bof = false;
    scrolled();
}

} // namespace tlp
