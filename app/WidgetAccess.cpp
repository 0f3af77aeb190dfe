/*
 * Reads and sets captions, check states, selected items and sizes on widgets found by object name.
 * It tries specific Qt classes first and falls back to Qt properties such as text, caption,
 * checked and itemIndex. Each function accepts a null widget, so a failed namedWidget lookup can
 * be passed straight on.
 */
#include "app/WidgetAccess.h"

#include "app/pages/RadioGroup.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSplitter>
#include <QTextEdit>
#include <QVariant>

namespace tlp {

QWidget* namedWidget(const QWidget* root, const QString& name)
{
    if (!root)
        return nullptr;
    // findChild searches only the descendants, recursively, so the root itself is compared first.
    if (root->objectName() == name)
        return const_cast<QWidget*>(root);
    return root->findChild<QWidget*>(name);
}

QString widgetText(const QWidget* w)
{
    if (!w)
        return {};
    // Text boxes are tried first because their content is not held in a text property.
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return p->toPlainText();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return t->toPlainText();
    const QVariant v = w->property("text");
    if (v.isValid())
        return v.toString();
    // Without a text property the caption property is read; with neither, the result is empty.
    return w->property("caption").toString();
}

void setWidgetText(QWidget* w, const QString& text)
{
    if (!w)
        return;
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->setPlainText(text);
        return;
    }
    if (auto* t = qobject_cast<QTextEdit*>(w)) {
        t->setPlainText(text);
        return;
    }
    // A widget without a text property gets caption instead, which setProperty creates as a
    // dynamic property if it is absent.
    if (w->property("text").isValid())
        w->setProperty("text", text);
    else
        w->setProperty("caption", text);
}

void appendWidgetLine(QWidget* w, const QString& line)
{
    // QTextEdit::append takes rich text, so the line is escaped to show literally. Other widget
    // kinds ignore the call.
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->appendPlainText(line);
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->append(line.toHtmlEscaped());
    else if (auto* l = qobject_cast<QListWidget*>(w))
        l->addItem(line);
}

bool widgetChecked(const QWidget* w)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->isChecked();
    return w && w->property("checked").toBool();
}

void setWidgetChecked(QWidget* w, bool checked)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setChecked(checked);
    else if (w)
        w->setProperty("checked", checked);
}

int widgetItemIndex(const QWidget* w)
{
    if (!w)
        return -1;
    if (auto* group = qobject_cast<const RadioGroup*>(w))
        return group->itemIndex();
    const QVariant v = w->property("itemIndex");
    if (v.isValid())
        return v.toInt();
    // findChildren lists all descendants, so the index counts every radio button below the widget,
    // in child order.
    const auto buttons = w->findChildren<QRadioButton*>();
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            return i;
    return -1;
}

void setWidgetItemIndex(QWidget* w, int index)
{
    if (!w)
        return;
    if (auto* group = qobject_cast<RadioGroup*>(w)) {
        group->setItemIndex(index);
        return;
    }
    if (w->property("itemIndex").isValid()) {
        w->setProperty("itemIndex", index);
        return;
    }
    const auto buttons = w->findChildren<QRadioButton*>();
    // An index outside the buttons, such as -1, clears the whole group.
    if (index >= 0 && index < buttons.size()) {
        buttons[index]->setChecked(true);
        return;
    }
    // No item: clear the group, which an exclusive group refuses while on.
    for (QRadioButton* b : buttons) {
        // Qt will not uncheck the checked button of an exclusive group, so exclusivity is switched
        // off around each change and then restored.
        const bool exclusive = b->autoExclusive();
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(exclusive);
    }
}

void setWidgetWidth(QWidget* w, int width)
{
    if (!w || width < 0)
        return;
    if (auto* splitter = qobject_cast<QSplitter*>(w->parentWidget())) {
        const int i = splitter->indexOf(w);
        QList<int> sizes = splitter->sizes();
        // Only horizontal splitters share out widths; in a vertical one, the widget falls through
        // to a fixed width.
        if (i >= 0 && i < sizes.size() && splitter->orientation() == Qt::Horizontal) {
            int total = 0;
            for (int s : sizes)
                total += s;
            // Sizes [200,300,500] with the first set to 400 give a total of 1000, a rest of 600
            // and [400,300,300]. A negative rest gives 0 to the others.
            const int others = sizes.size() - 1;
            const int rest = total - width;
            for (int k = 0; k < sizes.size(); ++k)
                sizes[k] = k == i ? width : (others > 0 ? qMax(0, rest / others) : 0);
            splitter->setSizes(sizes);
            w->resize(width, w->height());
            return;
        }
    }
    w->setFixedWidth(width);
}

void setWidgetHeight(QWidget* w, int height)
{
    if (w && height >= 0)
        w->setFixedHeight(height);
}

} // namespace tlp
