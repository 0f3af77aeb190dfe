#pragma once
// The application object. An error that an event handler lets through ends
// that one action: it is shown in the application's error box (the silent
// abort shows nothing) and the program goes on.

#include <QApplication>

namespace tlp {

class Application : public QApplication
{
    Q_OBJECT
  public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace tlp
