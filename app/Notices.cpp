#include "app/Notices.h"

#include "app/WidgetAccess.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace tlp {

void Protocol(QWidget* window, const QString& line)
{
    appendWidgetLine(namedWidget(window, QStringLiteral("memoProt")), line);
    messages().protocol(line);
}

Notices::Notices(QWidget* window) : QObject(window), m_window(window)
{
    m_timer = window ? window->findChild<QTimer*>(QStringLiteral("TimerHinweis")) : nullptr;
    if (!m_timer) {
        m_timer = new QTimer(window ? static_cast<QObject*>(window) : this);
        m_timer->setObjectName(QStringLiteral("TimerHinweis"));
    }
    m_timer->setInterval(5000);
    connect(m_timer, &QTimer::timeout, this, &Notices::TimerHinweisTimer);
    m_timer->start();
}

Notices* Notices::forWindow(const QWidget* window)
{
    return window ? window->findChild<Notices*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void Notices::installHintHandler()
{
    if (m_hintInstalled || !qApp)
        return;
    qApp->installEventFilter(this);
    m_hintInstalled = true;
}

QString Notices::hintOf(const QWidget* w)
{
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
    setWidgetText(namedWidget(m_window, QStringLiteral("panMsg")), m_hint);
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void Notices::ShowHinweis(const QString& sText, const QString& sTitle, int iWichtigkeit)
{
    QWidget* panel = namedWidget(m_window, QStringLiteral("panHinweis"));
    if (!panel)
        return;
    if (iWichtigkeit < 0) {
        panel->hide();
        return;
    }
    QString caption = sTitle;
    if (caption.isEmpty()) {
        switch (iWichtigkeit) {
        case 0:
            caption = QStringLiteral("Hinweis:");
            break;
        case 1:
            caption = QStringLiteral("ACHTUNG:");
            break;
        case 2:
            caption = QStringLiteral("Fehler ");
            break;
        default:
            break;
        }
    }
    setWidgetText(namedWidget(m_window, QStringLiteral("panHinweisCaption")), QLatin1Char(' ') + caption);
    setWidgetText(namedWidget(m_window, QStringLiteral("panHinweisText")), sText);

    const QRect outer = m_window->frameGeometry();
    panel->move(outer.width() / 2 - panel->width() / 2 - 10, outer.height() - panel->height() - 80);
    panel->raise();
    panel->show();
    // A running timer keeps its time: a second notice goes with the first.
    if (!m_timer->isActive())
        m_timer->start();
}

void Notices::TimerHinweisTimer()
{
    if (QWidget* panel = namedWidget(m_window, QStringLiteral("panHinweis")))
        panel->hide();
    m_timer->stop();
}

} // namespace tlp
