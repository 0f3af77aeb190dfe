#pragma once
// The hex "PropData" attributes: a binary property stream (name, typed
// value, ...) as older designers stored lists and pictures. Decoding is
// bounds-checked; a bad stream gives an error, never a crash.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace tlp::report {

struct PropValue
{
    enum Kind { Null, List, Integer, Float, String, Ident, Boolean, Binary, Set, Collection, Date };
    Kind kind = Null;
    qint64 integer = 0;
    double number = 0;
    QString text;                              // String, Ident
    QByteArray bytes;                          // Binary; String as raw bytes
    QList<PropValue> items;                    // List, Set (as String items)
    QList<QList<QPair<QString, PropValue>>> collection; // Collection: items of properties
};

using PropList = QList<QPair<QString, PropValue>>;

// Hex text to bytes; false on odd length or a non-hex digit (*badOffset set).
bool decodeHex(QStringView hex, QByteArray* out, qsizetype* badOffset = nullptr);

// Decodes a property stream; false and *error on a malformed stream.
bool decodePropStream(const QByteArray& bytes, PropList* out, QString* error);
// The same from a PropData attribute's hex text.
bool decodePropData(QStringView hex, PropList* out, QString* error);

// The strings of a value, depth-first (lists of lists of strings).
QStringList propStrings(const PropValue& value);

// An object of a form stream ("TPF0"): class, name, properties, children.
struct DfmObject
{
    QString className;
    QString name;
    PropList props;
    QList<DfmObject> children;
};

// Decodes a form stream such as a chart's; false and *error when malformed.
bool decodeDfm(const QByteArray& bytes, DfmObject* out, QString* error);

// Attribute text such as ' DataSet="a" DataSetName="b"' to name/value pairs.
QList<QPair<QString, QString>> parseAttributeText(const QString& text);

// The picture file (PNG, JPEG, BMP, ...) inside a picture's PropData hex,
// or empty when there is none or it is malformed.
QByteArray pictureFromPropData(QStringView hex);

} // namespace tlp::report
