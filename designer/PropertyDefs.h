#pragma once
// Which properties the property editor offers for an element kind, with
// captions in the interface language, their value kinds and the choices of
// list properties.

#include "report/FrNode.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tlp::designer {

enum class PropType {
    Text,       // one line of text
    MultiLine,  // memo text, edited in the text editor
    Expression, // an expression, edited in the expression editor
    Px,         // a length stored in pixels, shown in millimetres
    Mm,         // a length stored in millimetres
    Number,
    Bool,
    Choice, // one of values (captions in labels)
    Color,
    Font,
    DataSet,  // the name of an available data set
    Picture,  // an embedded picture, loaded from a file
    RichText, // the rich text of a rich-text object
};

struct PropDef
{
    QString category;
    QString name; // attribute; for Font the prefix "Font"
    QString label;
    PropType type = PropType::Text;
    QStringList values = {};
    QStringList labels = {};
};

QList<PropDef> propertiesFor(const report::FrNode& node);
// The fill colour attribute a node uses ("Fill.BackColor" in newer files).
QString fillAttribute(const report::FrNode& node);
// The linear and two-dimensional bar-code types: the stored value and its
// caption in the interface language.
QList<QPair<QString, QString>> linearBarTypes();
QList<QPair<QString, QString>> matrixBarTypes();

} // namespace tlp::designer
