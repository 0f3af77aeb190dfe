#include "platform/System.h"

#include "platform/Paths.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QPrinterInfo>
#include <QProcess>
#include <QUrl>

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
    if (colon < 2)
        return false;
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = s.at(i);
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
    return QUrl::fromLocalFile(nativePath(s)).toString();
}

void QtSystemServices::beep()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}

void QtSystemServices::setClipboardText(const QString& text)
{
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
