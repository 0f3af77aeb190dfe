/*
 * Wraps event delivery in QApplication::notify so an exception escaping a handler goes to
 * StartUp::showUnhandledError and the event counts as unhandled.
 */
#include "app/Application.h"

#include "app/StartUp.h"

namespace tlp {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        StartUp::showUnhandledError(std::current_exception());
        return false;
    }
}

} // namespace tlp
