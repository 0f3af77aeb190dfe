/*
 * Runs the window's message line, its notice panel and the protocol memo. Notices takes over the
 * window's TimerHinweis to hide the panel a while after a notice, and an application-wide event
 * filter turns mouse enter and leave events into hint changes written to panMsg. The window is
 * held in a QPointer, and the methods that use the window's widgets check it first.
 */
#include "app/Notices.h"

#include "app/MainWindow.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

namespace tlp {

void Protocol(TFrmMainTalomirLabelPrint* window, const QString& line)
{
    // The memo exists only when the order page was built; the message service receives the line in
    // every case.
    if (window && window->auftrEti.memoProt)
        window->auftrEti.memoProt->appendPlainText(line);
    messages().protocol(line);
}

Notices::Notices(TFrmMainTalomirLabelPrint& window) : QObject(&window), m_window(&window)
{
    // The window's own timer is reused, so the panel hides on the same timer whether or not
    // Notices exists yet.
    m_timer = window.TimerHinweis;
    m_timer->setInterval(5000);
    connect(m_timer, &QTimer::timeout, this, &Notices::TimerHinweisTimer);
    m_timer->start();
}

void Notices::installHintHandler()
{
    // Installed once; without an application object there is nothing to filter.
    if (m_hintInstalled || !qApp)
        return;
    qApp->installEventFilter(this);
    m_hintInstalled = true;
}

QString Notices::hintOf(const QWidget* w)
{
    // Walks up to the top-level window, preferring the status tip over the tooltip at each level;
    // an empty string means no widget on the way had either.
    for (; w; w = w->parentWidget()) {
        if (!w->statusTip().isEmpty())
            return w->statusTip();
        if (!w->toolTip().isEmpty())
            return w->toolTip();
        if (w->isWindow())
            break;
    }
    return {};
}

void Notices::setApplicationHint(const QString& hint)
{
    // An unchanged hint skips ShowHint, leaving the message line and the cursor as they are.
    if (hint == m_hint)
        return;
    m_hint = hint;
    ShowHint(this);
}

bool Notices::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        if (auto* w = qobject_cast<QWidget*>(watched)) {
            // Leaving a control returns the mouse to its parent; entering a
            // sibling follows with its own Enter.
            const QWidget* under = event->type() == QEvent::Enter ? w : w->parentWidget();
            setApplicationHint(hintOf(under));
        }
    }
    return QObject::eventFilter(watched, event);
}

void Notices::ShowHint(QObject* /*sender*/)
{
    if (m_window)
        m_window->panMsg->setText(m_hint);
    // Override cursors stack, so every one is popped, not just the last.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void Notices::ShowHinweis(const QString& sText, const QString& sTitle, int iWichtigkeit)
{
    if (!m_window)
        return;
    QFrame* panel = m_window->panHinweis;
    // A negative importance hides the panel and leaves caption and text as they were.
    if (iWichtigkeit < 0) {
        panel->hide();
        return;
    }
    QString caption = sTitle;
    if (caption.isEmpty()) {
        // Any other importance without a title leaves the caption empty.
        switch (iWichtigkeit) {
        case 0:
            caption = tr("Hinweis:");
            break;
        case 1:
            caption = tr("ACHTUNG:");
            break;
        case 2:
            caption = tr("Fehler ");
            break;
        default:
            break;
        }
    }
    m_window->panHinweisCaption->setText(QLatin1Char(' ') + caption);
    m_window->panHinweisText->setText(sText);

    const QRect outer = m_window->frameGeometry();
    // Centred horizontally with a 10-pixel shift left and placed 80 pixels above the frame's
    // bottom; for example a 1152-wide frame and the 581-wide panel give x = 576 - 290 - 10 = 276.
    panel->move(outer.width() / 2 - panel->width() / 2 - 10, outer.height() - panel->height() - 80);
    panel->raise();
    panel->show();
    // A running timer keeps its time: a second notice goes with the first.
    if (!m_timer->isActive())
        m_timer->start();
}

void Notices::TimerHinweisTimer()
{
    // Hides the panel and stops the timer; the next ShowHinweis starts it again.
    if (m_window)
        m_window->panHinweis->hide();
    m_timer->stop();
}

} // namespace tlp
