#pragma once
// The host's parameter table ~TALPARAM: name/variant pairs with a text and an
// integer value. Lookups ignore the letter case of name and variant. Each
// operation reports its own errors and returns its failure value.

#include <QString>

namespace tlp {

class AdoQuery;

bool ParamExists(AdoQuery& query, const QString& name, const QString& variant);
QString ReadParamText(AdoQuery& query, const QString& name, const QString& variant, const QString& defaultText = {});
int ReadParamInt(AdoQuery& query, const QString& name, const QString& variant, int defaultValue = 0);
bool WriteParamText(AdoQuery& query, const QString& name, const QString& variant, const QString& text);
bool WriteParamInt(AdoQuery& query, const QString& name, const QString& variant, int value);

} // namespace tlp
