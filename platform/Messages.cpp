/*
 * Keeps the process-wide message service and protocol view in function-local statics; messages()
 * falls back to a Qt dialog service while none is installed, and the guard swaps a service in for
 * one scope.
 */
#include "platform/Messages.h"

#include "platform/QtMessageService.h"

#include <QCoreApplication>

namespace tlp {

namespace {

MessageService*& current()
{
    static MessageService* service = nullptr;
    return service;
}

std::function<void(const QString&)>& protocolView()
{
    static std::function<void(const QString&)> view;
    return view;
}

} // namespace

void setProtocolView(std::function<void(const QString&)> view)
{
    protocolView() = std::move(view);
}

void protocolLine(const QString& line)
{
    if (protocolView())
        protocolView()(line);
    // The line reaches the service whether or not a view is set, so a recording service or the
    // unattended mode sees it too.
    messages().protocol(line);
}

QString taskDialogTitle(TaskDlgIcon icon)
{
    switch (icon) {
    case TaskDlgIcon::Error:
        return QCoreApplication::translate("tlp::Messages", "Fehler");
    case TaskDlgIcon::Warning:
        return QCoreApplication::translate("tlp::Messages", "Warnung");
    case TaskDlgIcon::Information:
        return QCoreApplication::translate("tlp::Messages", "Information");
    default:
        return QCoreApplication::translate("tlp::Messages", "Auswahl");
    }
}

MessageService& messages()
{
    if (MessageService* s = current())
        return *s;
    // Created on first use, only when no service is installed, and kept until the process ends.
    static QtMessageService fallback;
    return fallback;
}

void setMessageService(MessageService* service)
{
    current() = service;
}

// Each guard restores exactly what it replaced, so nested guards must end in reverse order for the
// outer service to come back.
MessageServiceGuard::MessageServiceGuard(MessageService& service) : m_previous(current())
{
    current() = &service;
}

MessageServiceGuard::~MessageServiceGuard()
{
    current() = m_previous;
}

} // namespace tlp
