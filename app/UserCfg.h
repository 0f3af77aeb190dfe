#pragma once
// The per-user remembered choices (short name + ".CFG"): the printer and
// template last used for each label kind and a few states of the main window.

#include <QMap>
#include <QString>
#include <QStringList>

namespace tlp {

struct RunContext;
class TFrmMainTalomirLabelPrint;

struct UserChoices
{
    // Caption of each hidden memory label by its name (the key).
    QMap<QString, QString> memories;
    int lbxDruckerEtikettenHeight = 213;
    int panArtEtiReportDruckerWidth = 300;
    int rgrpMehrfachdruckSort = 0;
    bool chkMehrfachdruckCollate = false;
    bool chkSeriendruckPause = false;
    bool chkPromptBeforeAuftrEti = false;
    bool chkAusPosMitNichtCaseArtikeln = false;
};

// Section of the file: the component name of the main window.
inline const QString kUserCfgSection = QStringLiteral("FrmMainTalomirLabelPrint");

// The twelve memory keys in the order they are written at close.
const QStringList& RememberedChoiceKeys();

// Reads the file; missing keys give the defaults.
UserChoices ReadUserChoices(const QString& fileName);

// Writes the non-empty memories, then the width, the sort choice and the four
// check states. Every other byte of the file is kept. Stops at the first
// failed write; returns false with *error naming the file.
bool WriteUserChoices(const QString& fileName, const UserChoices& choices, QString* error);

// Takes the choices into the window's widgets and back. The states of pages
// the window did not build cannot change: they are taken from `read`, the
// choices as they were read.
void ApplyUserChoices(TFrmMainTalomirLabelPrint& window, const UserChoices& choices);
UserChoices CollectUserChoices(const TFrmMainTalomirLabelPrint& window, const UserChoices& read = {});

// The short name as a part of a file name: path separators and the drive
// colon become '_', so a name from the command line cannot leave the folder.
QString ShortNameForFile(const QString& kurzname);

// Builds strUserFile, extends strUserDir by the short name, creates both
// folders when missing, and reads the file into the window. Returns the
// choices read.
UserChoices ReadUserCfg(RunContext& ctx, TFrmMainTalomirLabelPrint& window);

// Writes the window's choices to strUserFile (those of pages not built as
// `read` holds them); a failure is shown in an error box.
bool WriteUserCfg(const RunContext& ctx, const TFrmMainTalomirLabelPrint& window, const UserChoices& read = {});

} // namespace tlp
