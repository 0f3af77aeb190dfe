#pragma once
// The three small channels of the main window besides the message dialogs:
// the message line (hints and the window size), the notice panel that hides
// itself after five seconds, and the protocol memo of the start-up steps.

#include <QObject>
#include <QPointer>
#include <QString>

class QTimer;
#include <QWidget>

namespace tlp {

class TFrmMainTalomirLabelPrint;

// Appends `line` to the protocol memo `memoProt` of `window` and hands it to
// the message service (the unattended mode copies it to standard error).
void Protocol(TFrmMainTalomirLabelPrint* window, const QString& line);

class Notices : public QObject
{
    Q_OBJECT
  public:
    // Works on the message line `panMsg`, the notice panel `panHinweis` with
    // its caption and text, and the timer `TimerHinweis` of `window`. The
    // timer starts at once, as it does when the window is created.
    explicit Notices(TFrmMainTalomirLabelPrint& window);

    // Installs ShowHint as the application's hint handler: whenever the
    // control under the mouse changes, its hint (or the nearest parent's)
    // becomes the application's hint.
    void installHintHandler();

    QString applicationHint() const { return m_hint; }
    // Hint of a control: its own status tip or tooltip, or the nearest parent's.
    static QString hintOf(const QWidget* w);

    // The message line shows the application's hint; the cursor returns to
    // the default arrow.
    void ShowHint(QObject* sender = nullptr);
    void ShowHinweis(const QString& sText, const QString& sTitle, int iWichtigkeit);
    void TimerHinweisTimer();

    QTimer* timerHinweis() const { return m_timer; }

  public Q_SLOTS:
    // Sets the application's hint; a change calls ShowHint.
    void setApplicationHint(const QString& hint);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<TFrmMainTalomirLabelPrint> m_window;
    QTimer* m_timer = nullptr;
    QString m_hint;
    bool m_hintInstalled = false;
};

} // namespace tlp
