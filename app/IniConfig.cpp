/*
 * Reads the installation's INI file into RunContext through ProfileFile. ReadIniFile fills the
 * folders first, then the database settings. It then installs the scramble keys, decodes the
 * database password, and reads fonts and colours. Colours pass through readInt64 and
 * ColorFromTColor, and fonts through ApplyIniFont, whose name and size rules replace bad values.
 * ProgramFolder supplies the default program folder.
 */
#include "app/IniConfig.h"

#include "base/Scramble.h"
#include "db/DatabaseState.h"
#include "labels/RunContext.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/ProfileFile.h"
#include "platform/WaitCursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace tlp {

namespace {

// Section names of the INI file; kDefaultFont also replaces unreadable font names.
const QString kPath = QStringLiteral("Path");
const QString kOptions = QStringLiteral("Options");
const QString kColors = QStringLiteral("Colors");
const QString kDefaultFont = QStringLiteral("Segoe UI");

// Integer value of a key that may exceed the int range (colours are written
// as unsigned or signed 32-bit numbers).
qint64 readInt64(const ProfileFile& ini, const QString& section, const QString& key, qint64 defaultValue)
{
    // The value is trimmed before parsing. An absent, empty or non-numeric entry gives
    // defaultValue, and the 64-bit parse reads both 4294967295 and -1.
    bool ok = false;
    const qint64 v = ini.readString(section, key).trimmed().toLongLong(&ok);
    return ok ? v : defaultValue;
}

QColor readColor(const ProfileFile& ini, const QString& key, qint64 defaultValue)
{
    return ColorFromTColor(readInt64(ini, kColors, key, defaultValue));
}

// Reads one scramble key; a value that is no byte is reported and the
// default kept.
uint8_t readScrambleKey(const ProfileFile& ini, const QString& key, uint8_t defaultValue)
{
    uint8_t value = defaultValue;
    QString error;
    // On failure the box names the file and key, and defaultValue is returned rather than whatever
    // parseScrambleKey left in value.
    if (!parseScrambleKey(ini.readString(kOptions, key), defaultValue, &value, &error)) {
        messages().messageBox(QCoreApplication::translate("tlp::IniConfig", "INI-Datei %1, [Options] %2: %3")
                                  .arg(ini.fileName(), key, error),
                              MsgDlgType::Error, MsgDlgButton::OK, 0);
        return defaultValue;
    }
    return value;
}

} // namespace

QColor ColorFromTColor(qint64 value)
{
    // Truncation to 32 bits makes the signed and unsigned spellings equal: -16777201 and
    // 4278190095 both become 0xFF00000F.
    const quint32 v = quint32(value);
    const quint32 high = v >> 24;
    // Both high-byte markers count as system colours; for example 0xFF00000F has index 15 and
    // takes the Button colour.
    if (high == 0xFF || high == 0x80) {
        // System colour: the low byte is the index of the Windows colour.
        static const QHash<int, QPalette::ColorRole> roles = {
            {1, QPalette::Window},
            {4, QPalette::Window},
            {5, QPalette::Base},
            {7, QPalette::WindowText},
            {8, QPalette::Text},
            {9, QPalette::WindowText},
            {13, QPalette::Highlight},
            {14, QPalette::HighlightedText},
            {15, QPalette::Button},
            {16, QPalette::Dark},
            {17, QPalette::PlaceholderText},
            {18, QPalette::ButtonText},
            {20, QPalette::Light},
            {21, QPalette::Shadow},
            {22, QPalette::Midlight},
            {23, QPalette::ToolTipText},
            {24, QPalette::ToolTipBase},
        };
        // Without a QGuiApplication instance, a default-constructed QPalette supplies the colour.
        const QPalette palette = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                     ? QGuiApplication::palette()
                                     : QPalette();
        // An index missing from the table, such as 0 or 2, falls back to Window.
        return palette.color(roles.value(int(v & 0xFF), QPalette::Window));
    }
    // The low byte is red, the next green and the third blue: 16766935 = 0xFFD7D7 gives RGB(215,
    // 215, 255), and 8421504 = 0x808080 gives grey 128.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

QString FontNameFromIni(const QString& name)
{
    return name.contains(QLatin1String("???")) ? kDefaultFont : name;
}

int FontSizeFromIni(int size)
{
    // Both bounds are inclusive: 7 and 30 stay, 6 and 31 become 7, and the default 11 passes
    // unchanged.
    return size < 7 || size > 30 ? 7 : size;
}

void ApplyIniFont(QFont& font, const QString& name, int size, bool bold)
{
    font.setFamily(FontNameFromIni(name));
    font.setPointSize(FontSizeFromIni(size));
    font.setBold(bold);
    // Italic, underline and strike-out are cleared because the incoming font, such as the
    // window's, may carry them.
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
}

QString ProgramFolder()
{
    // Without an application object, the current directory is used instead of the program's
    // folder.
    QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    // The separator is added before conversion, so "C:/Prog" turns into "C:\Prog\" on Windows.
    return QDir::toNativeSeparators(dir);
}

void ReadIniFile(RunContext& ctx, QWidget* window)
{
    // The wait cursor lasts until the function returns.
    WaitCursor wait;
    const ProfileFile ini(ctx.strIniFile);

    // Folders: each default builds on the Prog value read before it.
    ctx.strAppPath = nativePath(ini.readString(kPath, QStringLiteral("Prog"), ProgramFolder()));
    // The User default appends "User" directly to strAppPath as read, so a Prog entry moves the
    // User and Form defaults too.
    ctx.strUserDir =
        nativePath(ini.readString(kPath, QStringLiteral("User"), ctx.strAppPath + QStringLiteral("User")));
    ctx.strUpdatePath = nativePath(ini.readString(kPath, QStringLiteral("Update")));
    ctx.strFrmPath = nativePath(
        ini.readString(kPath, QStringLiteral("Form"), ctx.strAppPath + QStringLiteral("\\FORMULAR")));

    ctx.strDataBase = ini.readString(kOptions, QStringLiteral("Database"), QStringLiteral("VANTOR"));
    ctx.strDatabaseName = ini.readString(kOptions, QStringLiteral("DatabaseName"), QStringLiteral("VANTOR"));
    ctx.bUseSQLServerName = ini.readBool(kOptions, QStringLiteral("UseSQLServerName"), false);
    ctx.bUseSQLUser = ini.readBool(kOptions, QStringLiteral("UseSQLUser"), false);
    ctx.bUseDatabaseName = ini.readBool(kOptions, QStringLiteral("UseDatabaseName"), false);
    // The driver name is upper-cased once and feeds both the database type and sSQLServerType, so
    // "mssql" and "MSSQL" select the same type.
    const QString driverName =
        ini.readString(kOptions, QStringLiteral("DatabaseDriverName"), QStringLiteral("MSSQL")).toUpper();
    ctx.dbtSQLServer = DatabaseTypeFromName(driverName);
    ctx.sSQLServerType = driverName;
    ctx.strSQLServerName = ini.readString(kOptions, QStringLiteral("DatabaseServerName"));
    ctx.strTblPrefix = NormalizeTablePrefix(ini.readString(kOptions, QStringLiteral("DatabaseTblPrefix")));
    ctx.sSQLUser = ini.readString(kOptions, QStringLiteral("DatabaseUser"), QStringLiteral("VANTOR"));
    ctx.iAdoOracleTreiber = ini.readInteger(kOptions, QStringLiteral("AdoOracleTreiber"), 0);
    ctx.sMSSQLOdbcDriver =
        ini.readString(kOptions, QStringLiteral("MSSQLOdbcDriver"), QStringLiteral("FreeTDS"));
    ctx.sOracleOdbcDriver =
        ini.readString(kOptions, QStringLiteral("OracleOdbcDriver"), QStringLiteral("Oracle ODBC Driver"));
    ctx.sMySQLOdbcDriver =
        ini.readString(kOptions, QStringLiteral("MySQLOdbcDriver"), QStringLiteral("MySQL ODBC 3.51 Driver"));
    // Trimmed, so a value of only spaces counts as no wiki address.
    ctx.sWikiUrl = ini.readString(kOptions, QStringLiteral("WikiUrl")).trimmed();

    // The installation's scramble constants come before any decoding.
    ScrambleKeys keys;
    keys.mask = readScrambleKey(ini, QStringLiteral("ScrambleMask"), ScrambleKeys::defaultMask);
    keys.addend = readScrambleKey(ini, QStringLiteral("ScrambleAddend"), ScrambleKeys::defaultAddend);
    setScrambleKeys(keys);

    // Database password: current scrambled form, older form, plain text. A
    // decoder giving nothing counts as a missing password.
    ctx.sSQLPW = UnscrambleText(ini.readString(kOptions, QStringLiteral("DPW2")));
    // DPW is read only when DPW2 decodes to empty, and DatabasePW only when both do.
    if (ctx.sSQLPW.isEmpty())
        ctx.sSQLPW = UnscrambleTextOld(ini.readString(kOptions, QStringLiteral("DPW")));
    if (ctx.sSQLPW.isEmpty())
        ctx.sSQLPW = ini.readString(kOptions, QStringLiteral("DatabasePW"));

    // Starting from the window's font keeps its other attributes; only family, size and style come
    // from the INI.
    QFont formFont = window ? window->font() : QFont();
    ApplyIniFont(formFont, ini.readString(kOptions, QStringLiteral("FormFontName"), kDefaultFont),
                 ini.readInteger(kOptions, QStringLiteral("FormFontSize"), 11),
                 ini.readBool(kOptions, QStringLiteral("FormFontBold"), false));
    ctx.FormFont = formFont;
    if (window)
        window->setFont(formFont);
    // The grid font starts as a copy of the form font, then takes its own Tab name, size and bold.
    ctx.FontGrids = formFont;
    ApplyIniFont(ctx.FontGrids, ini.readString(kOptions, QStringLiteral("TabFontName"), kDefaultFont),
                 ini.readInteger(kOptions, QStringLiteral("TabFontSize"), 11),
                 ini.readBool(kOptions, QStringLiteral("TabFontBold"), false));

    // The defaults use the INI's colour encoding: 16777215 is white, 0 black, and 8421504 grey for
    // grid titles.
    ctx.cColorBackground = readColor(ini, QStringLiteral("ColorBackground"), 16777215);
    ctx.cColorFont = readColor(ini, QStringLiteral("ColorFont"), 0);
    ctx.cColorBtnBackground = readColor(ini, QStringLiteral("ColorBtnBackground"), 16766935);
    ctx.cColorBtnFont = readColor(ini, QStringLiteral("ColorBtnFont"), 0);
    ctx.cColorMenBackground = readColor(ini, QStringLiteral("ColorMenBackground"), 16777215);
    ctx.cColorMenFont = readColor(ini, QStringLiteral("ColorMenFont"), 0);
    ctx.cColorGridBackground = readColor(ini, QStringLiteral("ColorGridBackground"), 16777215);
    ctx.cColorGridFont = readColor(ini, QStringLiteral("ColorGridFont"), 0);
    ctx.cColorGridTitleBackground = readColor(ini, QStringLiteral("ColorGridTitleBackground"), 8421504);
    ctx.cColorGridTitleFont = readColor(ini, QStringLiteral("ColorGridTitleFont"), 0);
    // The icon flags sit in [Colors] with the colours.
    ctx.bIconsWhite = ini.readBool(kColors, QStringLiteral("IconsWhite"), false);
    ctx.bIconsWhiteLookup = ini.readBool(kColors, QStringLiteral("IconsWhiteLookup"), false);
}

} // namespace tlp
