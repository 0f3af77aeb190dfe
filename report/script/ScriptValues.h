#pragma once
// Values of a running script beyond the expression values: references to
// template objects and their parts, the constants of the report designer
// (clRed, fsBold, haRight, ...), and conversions to declared types and to
// and from template attribute text.

#include "report/script/ScriptAst.h"

#include <QMetaType>
#include <QVariant>

namespace tlp::report::script {

// Something a script holds that is not a plain value.
struct ObjRef
{
    enum Kind : quint8 {
        None,
        Object,  // a template object: id
        Path,    // Font, Frame, Fill, DisplayFormat ... of an object: id, sub = path id
        Lines,   // Memo / Lines of a memo: id
        Picture, // Picture of a picture object: id
        Report,
        Variables, // Report.Variables
        Engine,
        DataSet,    // a data set of the program: sub = index in the session's list
        Query,      // a query component of the template: id (never opened), or a data
                    // set of the program asked to query again: id -1, sub = data set index
        Field,      // FieldByName(...) of a data set: id = path id of the field, sub = data set index
        Series,     // Series[sub] of a chart: id
        SeriesData, // SeriesData[sub] of a chart: id
    };
    Kind kind = None;
    int id = -1;
    int sub = -1;

    bool operator==(const ObjRef& o) const { return kind == o.kind && id == o.id && sub == o.sub; }
};

} // namespace tlp::report::script

Q_DECLARE_METATYPE(tlp::report::script::ObjRef)

namespace tlp::report::script {

inline bool isRef(const QVariant& v)
{
    return v.typeId() == QMetaType::fromType<ObjRef>().id();
}
inline ObjRef refOf(const QVariant& v)
{
    return isRef(v) ? v.value<ObjRef>() : ObjRef();
}
inline QVariant refValue(ObjRef::Kind kind, int id = -1, int sub = -1)
{
    return QVariant::fromValue(ObjRef{kind, id, sub});
}

// A designer constant (clRed, fsBold, mrOk, haRight, ...); false when the
// name is none. Colours and flags are numbers, enumeration values their name.
bool designerConstant(const QString& name, QVariant* value);

// The value converted as an assignment to a variable of that type does.
QVariant convertTo(const QVariant& value, ValueType type, const QLocale& locale);
// The start value of a variable of that type.
QVariant defaultValue(ValueType type);

// Attribute text of a template as a script reads it: True/False as
// booleans, numbers (decimal comma or point) as numbers, the rest as text.
QVariant attributeValue(const QString& text);
// A script value as attribute text; sets (lists of flags) are or-ed together.
QString attributeText(const QVariant& value);
// A set value (list) or flags number as one number of or-ed flags.
qlonglong flagsOf(const QVariant& value);

} // namespace tlp::report::script
