#pragma once
// The update check at start: when the installation's update folder holds a
// newer copy of the program file, the user is asked and, on Yes, the update
// program is started (without waiting) and this program ends so that its
// file can be replaced.

#include <QString>

namespace tlp {

// Last write of a file as a packed local date and time (date in the high 16
// bits, time in the low 16 bits, two-second steps), so that a later write
// gives a larger number; -1 for a missing file or a folder.
qint64 FileAge(const QString& path);

// File names the check works with. Windows program files end in ".EXE";
// elsewhere the plain names are the defaults. The installation's INI file can
// name others ([Options] UpdateProgramFile and UpdateProgram).
struct UpdateFileNames
{
    QString programFile;   // the program file, compared in both folders
    QString updateProgram; // the update program in the update folder
    static UpdateFileNames defaults(const QString& progKurzname, bool windows);
};

// How the update program is started.
struct UpdateCommand
{
    QString program; // in double quotes, as messages show it
    QString workingFolder;
    QString parameters; // one command line
};

// `programFolder` ends with the separator; `separator` joins the update
// folder and the file names ("\" on Windows).
UpdateCommand BuildUpdateCommand(const QString& programFolder, const QString& updatePath,
                                 const UpdateFileNames& names, QChar separator);

struct UpdateCheckInput
{
    QString strUpdatePath;   // INI [Path] Update; empty: no check
    QString strProgKurzname; // "TalomirLabelPrint"
    QString strIniFile;      // holds the update marker and the file names
    QString programFolder;   // folder of the running program file, with separator
};

enum class UpdateCheckResult {
    NoOffer,    // nothing newer, or the marker says this copy needs no offer
    Declined,   // the user answered No
    HandedOver, // the update program was started (or its start failed): end the program
};

UpdateCheckResult CheckUpdate(const UpdateCheckInput& input);

// The folder of the running program file, ending with the separator.
QString RunningProgramFolder();

} // namespace tlp
