#pragma once
// Small helpers that reach the main window's named widgets whatever their
// concrete class: a caption, a check state, an item index, a width.

#include <QString>
#include <QWidget>

namespace tlp {

// The descendant of `root` with this objectName, or null.
QWidget* namedWidget(const QWidget* root, const QString& name);

// Text of a label, edit, button or panel ("text" property), or of a text box.
QString widgetText(const QWidget* w);
void setWidgetText(QWidget* w, const QString& text);

// Appends one line to a multi-line text box (or a list widget).
void appendWidgetLine(QWidget* w, const QString& line);

// Checked state of a check box (any checkable button).
bool widgetChecked(const QWidget* w);
void setWidgetChecked(QWidget* w, bool checked);

// Selected item of a radio group: the "itemIndex" property when the widget
// has one, otherwise the position of the checked radio button among its
// children (-1 when none is checked).
int widgetItemIndex(const QWidget* w);
void setWidgetItemIndex(QWidget* w, int index);

// Width of a panel: inside a splitter its share, otherwise a fixed width.
void setWidgetWidth(QWidget* w, int width);
// Height of a list, kept fixed.
void setWidgetHeight(QWidget* w, int height);

} // namespace tlp
