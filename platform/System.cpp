/*
 * Implements the desktop services on top of Qt and as a recording test double, and keeps the
 * process-wide instance in one static pointer. systemServices() returns the installed object or
 * else a static QtSystemServices. setSystemServices and SystemServicesGuard swap the pointer
 * without taking ownership. Each guard restores the pointer it found, so guards must be destroyed
 * in reverse order of creation.
 */
#include "platform/System.h"

#include "platform/Paths.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QUrl>

#include <stdexcept>

namespace tlp {

namespace {

SystemServices*& current()
{
    static SystemServices* services = nullptr;
    return services;
}

// A scheme of two or more letters; "c:\..." is a drive, not a scheme.
bool hasUrlScheme(const QString& s)
{
    const qsizetype colon = s.indexOf(u':');
    // Requiring at least two characters before the colon keeps drive paths like c:\x out. A
    // missing colon (-1) or one at position 0 also fails.
    if (colon < 2)
        return false;
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = s.at(i);
        // Only ASCII letters, digits, '+', '-' and '.' may form a scheme, so "my file:x" is not a
        // URL because of its blank.
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'+' && c != u'-' && c != u'.')
            return false;
    }
    return s.at(0).isLetter();
}

} // namespace

QString urlForOpening(const QString& fileOrUrl)
{
    const QString s = fileOrUrl.trimmed();
    if (hasUrlScheme(s))
        return QUrl(s).toString();
    // Any input without a scheme goes through nativePath before it becomes a file URL.
    return QUrl::fromLocalFile(nativePath(s)).toString();
}

void QtSystemServices::beep()
{
    // The beep needs a widget application, so a console run or a plain QGuiApplication stays
    // silent.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}

void QtSystemServices::setClipboardText(const QString& text)
{
    // Without an application instance the text is dropped, and clipboardText() then reads back
    // empty.
    if (QGuiApplication::instance())
        QGuiApplication::clipboard()->setText(text);
}

QString QtSystemServices::clipboardText() const
{
    return QGuiApplication::instance() ? QGuiApplication::clipboard()->text() : QString();
}

bool QtSystemServices::openDocument(const QString& fileOrUrl)
{
    if (fileOrUrl.trimmed().isEmpty())
        return false;
    return QDesktopServices::openUrl(QUrl(urlForOpening(fileOrUrl)));
}

bool QtSystemServices::startProgram(const QString& program, const QStringList& arguments,
                                    const QString& workingFolder)
{
    return QProcess::startDetached(nativePath(program), arguments,
                                   workingFolder.isEmpty() ? QString() : nativePath(workingFolder));
}

int QtSystemServices::startCommandLine(const QString& program, const QString& parameters,
                                       const QString& workingFolder)
{
    const QString path = nativePath(program);
    const QFileInfo file(path);
    // The checks run in order, so a missing program reports 2 even when the working folder is
    // missing too.
    if (!file.exists())
        return 2;
    if (file.isDir() || !file.isExecutable())
        return 5;
    const QString folder = workingFolder.isEmpty() ? QString() : nativePath(workingFolder);
    if (!folder.isEmpty() && !QFileInfo(folder).isDir())
        return 267;
    QProcess process;
    process.setProgram(path);
#ifdef Q_OS_WIN
    process.setNativeArguments(parameters);
#else
    process.setArguments(QProcess::splitCommand(parameters));
#endif
    process.setWorkingDirectory(folder);
    // A start that fails after these checks is thrown as an exception rather than mapped to a
    // code.
    if (!process.startDetached())
        throw std::runtime_error(process.errorString().toStdString());
    return 0;
}

QStringList QtSystemServices::printerNames() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString QtSystemServices::defaultPrinterName() const
{
    return QPrinterInfo::defaultPrinterName();
}

bool TestSystemServices::openDocument(const QString& fileOrUrl)
{
    opened.append(fileOrUrl);
    return openResult;
}

bool TestSystemServices::startProgram(const QString& program, const QStringList& arguments,
                                      const QString& workingFolder)
{
    started.append({program, arguments, workingFolder});
    return startResult;
}

int TestSystemServices::startCommandLine(const QString& program, const QString& parameters,
                                         const QString& workingFolder)
{
    // Unlike the Qt service, this records the start and returns startCode without checking that
    // the program or folder exists; startError, when set, wins.
    started.append({program, QProcess::splitCommand(parameters), workingFolder, parameters});
    if (!startError.isEmpty())
        throw std::runtime_error(startError.toStdString());
    return startCode;
}

SystemServices& systemServices()
{
    if (SystemServices* s = current())
        return *s;
    static QtSystemServices fallback;
    return fallback;
}

void setSystemServices(SystemServices* services)
{
    current() = services;
}

SystemServicesGuard::SystemServicesGuard(SystemServices& services) : m_previous(current())
{
    current() = &services;
}

SystemServicesGuard::~SystemServicesGuard()
{
    current() = m_previous;
}

} // namespace tlp
