#pragma once
// The read-only query every part of the program uses: SQL lines, open and
// execute over a connection, and the whole result held in memory as a static
// snapshot with a cursor (first, next, prior, move by, record number),
// fields by name without regard to case, bookmarks, and hooks after open and
// after scroll.

#include "db/FieldTypes.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <vector>

class QSqlRecord;

namespace tlp {

class AdoConnection;
class AdoQuery;

// A position in one snapshot; invalid after the query is closed or reopened.
struct Bookmark
{
    int row = -1;
    quint64 snapshot = 0;
    bool isNull() const { return row < 0; }
    bool operator==(const Bookmark&) const = default;
};

// A field of the current row. Cheap to copy; valid while the query stays open.
class AdoField
{
public:
    AdoField(const AdoQuery* query, int index) : m_query(query), m_index(index) {}

    int index() const { return m_index; }
    const FieldDef& def() const;
    QString FieldName() const { return def().FieldName; }
    FieldType DataType() const { return def().DataType; }
    int Size() const { return def().Size; }

    bool IsNull() const;
    QVariant Value() const;       // null QVariant when there is no current row
    QString AsString() const;     // display text; empty for null
    int AsInteger() const;        // 0 for null or unreadable
    qint64 AsLargeInt() const;
    double AsFloat() const;
    bool AsBoolean() const;
    QDateTime AsDateTime() const;

private:
    const AdoQuery* m_query;
    int m_index;
};

// Display text of a value of a type class (dates in the short date format,
// numbers with the locale's separators).
QString fieldDisplayText(FieldType type, const QVariant& value);

class AdoQuery : public QObject
{
    Q_OBJECT
public:
    explicit AdoQuery(QObject* parent = nullptr);
    AdoQuery(const QString& name, AdoConnection* connection, QObject* parent = nullptr);
    ~AdoQuery() override;

    QStringList SQL;
    int Tag = 0;

    // The connection: an AdoConnection or the name of any Qt SQL connection.
    void setConnection(AdoConnection* connection);
    void setConnectionName(const QString& connectionName);
    QString connectionName() const;
    bool connectionOpen() const;
    // True when the connection is an AdoConnection that reopens itself after
    // a loss (see AdoConnection::setRecovery).
    bool connectionRecoverable() const;

    // The SQL lines joined by CR LF.
    QString sqlText() const;

    // Opens the SQL text and reads the whole result. Throws DatabaseError.
    // A connection found lost is opened once more (when it recovers) and
    // the statement sent again.
    void Open();
    void Close();
    // Runs a statement without a result set; returns the rows affected.
    // Throws DatabaseError. A change is never sent twice: after a lost
    // connection the next statement opens it once more.
    int ExecSQL();
    bool Active() const { return m_active; }
    // Rows Open reads at most from the forward result (0: all). With a
    // limit the statement stays as it is on every server, and MoreRows()
    // tells whether the result had more.
    int MaxRows = 0;
    bool MoreRows() const { return m_more; }
    // Statements sent to a database by any query of the process (Open and
    // ExecSQL, failed ones included); for measurements.
    static quint64 statementsSent();
    // Whether results through ODBC are read in blocks of rows (on) or value
    // by value by the Qt driver; for comparisons of the two.
    static void setOdbcBlockReads(bool on);
    // Sees the text of every statement about to be sent by any query of the
    // process (Open and ExecSQL, with the table prefix in place), also when
    // the connection is not open; for tests that check what the program
    // sends. Empty: none. Returns the previous observer.
    using StatementObserver = std::function<void(const QString& sql)>;
    static StatementObserver setStatementObserver(StatementObserver observer);

    int RecordCount() const { return m_rowCount; }
    bool IsEmpty() const { return m_rowCount == 0; }
    void First();
    void Last();
    void Next();
    void Prior();
    // Moves by n rows (clamped); returns the rows actually moved.
    int MoveBy(int n);
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }
    // 1-based; 0 when closed or empty.
    int RecNo() const { return m_row + 1; }
    void setRecNo(int recNo);
    int currentRow() const { return m_row; }

    int FieldCount() const { return m_fields.size(); }
    AdoField Fields(int index) const { return AdoField(this, index); }
    // Throws DatabaseError when the query has no such field.
    AdoField FieldByName(const QString& name) const;
    int fieldIndex(const QString& name) const;  // -1 when missing
    const FieldDef& fieldDef(int index) const { return m_fields.at(index); }
    QVariant value(int row, int column) const;

    // Field definitions declared in code. Their type class, size, label,
    // width and visibility win over what the driver reports; every declared
    // field must be in the result.
    QList<FieldDef>& persistentFields() { return m_persistent; }
    const QList<FieldDef>& persistentFields() const { return m_persistent; }
    void addField(const FieldDef& def) { m_persistent.append(def); }
    void addField(const QString& name, FieldType type, int size = 0, const QString& label = {}, int width = 0,
                  bool visible = true);

    Bookmark GetBookmark() const;
    bool BookmarkValid(const Bookmark& bookmark) const;
    void GotoBookmark(const Bookmark& bookmark);

    // Hooks, called with this query.
    std::function<void(AdoQuery&)> AfterOpen;
    std::function<void(AdoQuery&)> AfterScroll;

    // While disabled, currentChanged is not emitted (hooks still run).
    void DisableControls() { ++m_controlsDisabled; }
    void EnableControls();

Q_SIGNALS:
    void opened();
    void closed();
    void currentChanged(int row);

private:
    void openOnce();
    void reopenIfLost();
    void scrolled();
    void buildFields(const QSqlRecord& record, bool odbc);

    AdoConnection* m_connection = nullptr;
    QString m_connectionName;
    bool m_active = false;
    QList<FieldDef> m_persistent;
    QVector<FieldDef> m_fields;
    QVector<int> m_convert;  // per field: 1 when values need converting to the declared type
    QHash<QString, int> m_index;
    static constexpr int kBlockRows = 256;
    std::vector<QVector<QVariant>> m_blocks;   // the rows, kBlockRows to a block
    int m_rowCount = 0;
    int m_row = -1;
    bool m_eof = true;
    bool m_bof = true;
    bool m_more = false;
    quint64 m_snapshot = 0;
    int m_controlsDisabled = 0;
};

} // namespace tlp
