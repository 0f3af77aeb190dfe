/*
 * Decides at start whether to offer the copy of the program file found in the update folder and,
 * on the user's Yes, starts the update program there. CheckUpdate drives the flow. namesFromIni
 * settles the two file names, and FileAge turns the last writes of both copies into comparable
 * numbers. An INI marker can suppress the offer, and BuildUpdateCommand assembles the command
 * line. The INI file is read for the names and the marker, and is written once, after a start
 * attempt.
 */
#include "app/UpdateCheck.h"

#include "base/FileFunctions.h"
#include "base/MessageDialogs.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/ProfileFile.h"
#include "platform/System.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <exception>

namespace tlp {

namespace {

const QString kOptions = QStringLiteral("Options");
const QString kMarker = QStringLiteral("UpdateAgeRxTransLog");

#ifdef Q_OS_WIN
// Fixed at compile time; namesFromIni uses it to pick the platform's default file names.
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString joined(QString folder, const QString& name, QChar separator)
{
    // The separator is added only when missing, so "D:\Upd" and "D:\Upd\" both give
    // "D:\Upd\AUTOUP.EXE".
    if (!folder.endsWith(separator))
        folder += separator;
    return folder + name;
}

UpdateFileNames namesFromIni(const UpdateCheckInput& input)
{
    UpdateFileNames names = UpdateFileNames::defaults(input.strProgKurzname, kWindows);
    const ProfileFile ini(input.strIniFile);
    // The platform defaults are the fallback and INI entries override them; surrounding blanks are
    // trimmed so they cannot end up in paths.
    names.programFile =
        ini.readString(kOptions, QStringLiteral("UpdateProgramFile"), names.programFile).trimmed();
    names.updateProgram =
        ini.readString(kOptions, QStringLiteral("UpdateProgram"), names.updateProgram).trimmed();
    return names;
}

} // namespace

qint64 FileAge(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || info.isDir())
        return -1;
    const QDateTime written = info.lastModified().toLocalTime();
    QDate d = written.date();
    QTime t = written.time();
    // The packed form starts in 1980.
    if (d.year() < 1980) {
        d = QDate(1980, 1, 1);
        t = QTime(0, 0);
    }
    // Seven bits hold the year offset, four the month and five the day; 15 March 2024 gives 44<<9
    // | 3<<5 | 15 = 22639.
    const quint32 date = quint32(((d.year() - 1980) & 0x7F) << 9 | d.month() << 5 | d.day());
    // Seconds are halved to fit five bits, so 10:30:44 gives 10<<11 | 30<<5 | 22 = 21462, and two
    // writes within the same two seconds compare equal.
    const quint32 time = quint32(t.hour() << 11 | t.minute() << 5 | t.second() / 2);
    // The date sits above the time, so a later day gives a larger number whatever the time.
    return qint64(date << 16 | time);
}

UpdateFileNames UpdateFileNames::defaults(const QString& progKurzname, bool windows)
{
    if (windows)
        return {progKurzname + QStringLiteral(".EXE"), QStringLiteral("AUTOUP.EXE")};
    return {progKurzname, QStringLiteral("AUTOUP")};
}

UpdateCommand BuildUpdateCommand(const QString& programFolder, const QString& updatePath,
                                 const UpdateFileNames& names, QChar separator)
{
    UpdateCommand c;
    c.program = quoted(joined(updatePath, names.updateProgram, separator));
    c.workingFolder = updatePath;
    // The installed path is programFolder plus the name with no separator added, so programFolder
    // must end with one. With "C:\Prog\", "D:\Upd" and TLP.EXE the parameters are /ZMN /CP
    // /A="C:\Prog\TLP.EXE" /N="D:\Upd\TLP.EXE" followed by a space.
    c.parameters = QStringLiteral("/ZMN /CP /A=") + quoted(programFolder + names.programFile) +
                   QStringLiteral(" /N=") + quoted(joined(updatePath, names.programFile, separator)) +
                   QLatin1Char(' ');
    return c;
}

QString RunningProgramFolder()
{
    // applicationDirPath has no trailing slash, so one is added before conversion; the result then
    // meets BuildUpdateCommand's need for a closing separator.
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

UpdateCheckResult CheckUpdate(const UpdateCheckInput& input)
{
    // 1, 2
    if (input.strUpdatePath.isEmpty())
        return UpdateCheckResult::NoOffer;
    EnsureFolder(input.strUpdatePath, false, false);

    // 3, 4
    const QChar sep = QDir::separator();
    const UpdateFileNames names = namesFromIni(input);
    const qint64 installedAge = FileAge(input.programFolder + names.programFile);
    const qint64 updateAge = FileAge(joined(input.strUpdatePath, names.programFile, sep));
    // A missing copy ages as -1. With no update file the test is always true and nothing is
    // offered, while a missing installed file lets any update copy through.
    if (installedAge >= updateAge)
        return UpdateCheckResult::NoOffer;

    // 5
    ProfileFile ini(input.strIniFile);
    const int marker = ini.readInteger(kOptions, kMarker, -1);
    // A positive marker equal to the update copy's age suppresses the offer; this function itself
    // only ever writes -1 there.
    if (marker > 0 && marker == updateAge)
        return UpdateCheckResult::NoOffer;

    // 6
    const int answer =
        ShowMessageDlg(QCoreApplication::translate("tlp::UpdateCheck",
                                                   "Es gibt eine neuere Programmversion[LF]im Update-Ordner "
                                                   "\"[S]\".[LF][LF]Wollen Sie nun ein Update durchführen?"),
                       {input.strUpdatePath}, MsgDlgType::Confirmation, MsgDlgButton::Yes | MsgDlgButton::No);
    // Any answer other than Yes counts as declined and leaves the INI file untouched.
    if (answer != mrYes)
        return UpdateCheckResult::Declined;

    // 7
    const UpdateCommand command = BuildUpdateCommand(input.programFolder, input.strUpdatePath, names, sep);
    int code = 0;
    QString failure;
    bool raised = false;
    try {
        // The unquoted path starts the program, and the quoted form in command.program serves only
        // the messages. Exceptions are caught so that the marker is still cleared afterwards.
        code = systemServices().startCommandLine(joined(input.strUpdatePath, names.updateProgram, sep),
                                                 command.parameters, command.workingFolder);
    } catch (const std::exception& e) {
        raised = true;
        failure = QString::fromLocal8Bit(e.what());
    } catch (...) {
        raised = true;
    }
    // 8
    ini.writeInteger(kOptions, kMarker, -1);
    // 9, 10
    if (raised) {
        // The log gets the exception text, which stays empty for exceptions not derived from
        // std::exception.
        protocolLine(QStringLiteral("Update-Programm: ") + failure);
        messages().plainMessage(
            QCoreApplication::translate("tlp::UpdateCheck", "Fehler beim Aufruf des Update-Programms %1\"!")
                .arg(command.program));
    } else if (code > 0) {
        // A positive return code is reported with its value; zero or negative codes pass silently.
        messages().plainMessage(QCoreApplication::translate(
                                    "tlp::UpdateCheck", "Fehler  beim Aufruf des Update-Programms (%1) %2!")
                                    .arg(code)
                                    .arg(command.program));
    }
    // 11
    return UpdateCheckResult::HandedOver;
}

} // namespace tlp
