#pragma once
// Where the programs find their data files. Installed, the programs sit in
// <prefix>/bin and their data in <prefix>/share/talomir-label-print
// (translations in "i18n", help pages in "hilfe", the demo in "templates",
// "schema" and "make-demo"). Both are found relative to the program's own
// folder, so an installation works under any prefix. In a build tree, or for
// a program file copied alone, there is no such folder and the data built
// into the program serves.

#include <QString>
#include <QStringList>

namespace tlp {

// The data folder of a program in `programFolder`: the sibling
// "../share/talomir-label-print" when it exists, otherwise empty.
QString installedDataFolder(const QString& programFolder);
// The same for the running program (empty without an application object).
QString installedDataFolder();

// Folders searched for talomir_<locale>.qm, first hit wins: the resources
// (":/i18n", always in step with the program), then the program folder, its
// "i18n" folder and the installed data folder's "i18n" folder, where a
// language added later as a file is found.
QStringList translationFolders();

} // namespace tlp
