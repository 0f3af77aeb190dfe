#pragma once
// Type classes of query fields and the persistent field definitions that a
// query declares in code for grids, templates and type-dependent SQL.

#include <QString>

namespace tlp {

enum class FieldType {
    ftUnknown,
    ftString,
    ftMemo,
    ftSmallint,
    ftInteger,
    ftWord,
    ftBoolean,
    ftFloat,
    ftCurrency,
    ftBCD,
    ftDate,
    ftTime,
    ftDateTime,
    ftAutoInc,
    ftLargeint
};

// A field declared for a query. Its type class wins over what the driver
// reports (SQLite reports most columns as text).
struct FieldDef
{
    QString FieldName;
    FieldType DataType = FieldType::ftString;
    int Size = 0;
    QString DisplayLabel;    // empty: the field name
    int DisplayWidth = 0;    // in characters; 0: from the size or the type
    bool Visible = true;
    int Tag = 0;
    QString Origin;          // table.column the field comes from, when known

    QString label() const { return DisplayLabel.isEmpty() ? FieldName : DisplayLabel; }
};

inline bool isDateTimeType(FieldType t)
{
    return t == FieldType::ftDate || t == FieldType::ftTime || t == FieldType::ftDateTime;
}

inline bool isIntegerType(FieldType t)
{
    return t == FieldType::ftSmallint || t == FieldType::ftInteger || t == FieldType::ftWord ||
           t == FieldType::ftAutoInc || t == FieldType::ftLargeint;
}

QString fieldTypeName(FieldType t);

} // namespace tlp
