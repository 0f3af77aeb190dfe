#pragma once
// The installation's INI file: folders, database settings, fonts and colours
// of the run, read once at start.

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace tlp {

struct RunContext;

// A colour as the INI file stores it: an integer with blue in the high byte
// and red in the low byte. System colours (high byte 0xFF or 0x80) become the
// matching colour of the application palette.
QColor ColorFromTColor(qint64 value);

// Font rules of the INI file: a name containing "???" becomes "Segoe UI"; a
// size outside 7 to 30 becomes 7; bold or no style at all.
QString FontNameFromIni(const QString& name);
int FontSizeFromIni(int size);
void ApplyIniFont(QFont& font, const QString& name, int size, bool bold);

// Reads the INI file named by ctx.strIniFile into the context: sections
// Path, Options and Colors. The window (may be null) receives the form font,
// which ctx.FormFont keeps as well. A missing file reads as one without keys.
// The scramble keys of the installation (Options ScrambleMask and
// ScrambleAddend) are taken before the stored passwords are decoded.
void ReadIniFile(RunContext& ctx, QWidget* window);

// Folder of the program file, ending in a separator: the default of Prog.
QString ProgramFolder();

} // namespace tlp
