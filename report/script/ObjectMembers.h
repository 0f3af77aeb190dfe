#pragma once
// The names of template objects' members a script may use: attributes as
// templates write them (any case in the script), their dotted parts (Font,
// Frame, ...), and the properties of chart series.

#include "report/FrNode.h"

#include <QStringList>
#include <initializer_list>

namespace tlp::report::script {

// Parts of an object reached by a dot: Font, Frame, Fill, DisplayFormat, ...
const QStringList& pathRoots();
// Properties of chart series a script sets; kept for the chart's painter.
const QStringList& seriesProperties();
// The entry of list that equals name without regard to case; empty when none.
QString findIn(const QStringList& list, const QString& name);
bool isOneOf(const QString& name, std::initializer_list<const char*> names);
// What a script does to query again (Close, Open, ParamByName, SQL, ...):
// never done to the program's data sets.
bool isRequery(const QString& name);
// The attribute a script's property name stands for on that node, in the
// template's spelling; empty when the object has no such attribute.
QString canonicalAttribute(const FrNode& node, const QString& name);

} // namespace tlp::report::script
