/*
 * Supplies the window's small icons. Most are symbols painted through drawnIcon with one shared
 * ink of dark outlines, grey bodies, white paper and a blue accent. help and close use inks of
 * their own, and refresh, back, folder and save come from the current Qt style's standard icons.
 * label is painted here as a tag shape.
 */
#include "ui/Icons.h"

#include "base/DrawnIcons.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace tlp::icons {

namespace {

const QColor kInk(0x2f, 0x3b, 0x4a);
const QColor kAccent(0x2a, 0x6f, 0xb5);

// Dark outlines, grey bodies and white paper, as on the pages' tool bars.
const IconInk kPageInk{kInk, QColor(0xc9, 0xd3, 0xde), Qt::white, kAccent};

QIcon symbol(IconSymbol s, const IconInk& ink = kPageInk)
{
    return drawnIcon([s, ink](QPainter& p) { paintSymbol(p, s, ink); });
}

QIcon standard(QStyle::StandardPixmap sp)
{
    // Follows the application's current style, so these icons match the platform look and need a
    // QApplication.
    return QApplication::style()->standardIcon(sp);
}

} // namespace

QIcon printer()
{
    return symbol(IconSymbol::Print);
}

QIcon preview()
{
    return symbol(IconSymbol::Preview);
}

QIcon search()
{
    return symbol(IconSymbol::Search);
}

QIcon designer()
{
    return symbol(IconSymbol::Designer);
}

QIcon refresh()
{
    return standard(QStyle::SP_BrowserReload);
}

QIcon help()
{
    return symbol(IconSymbol::Help, IconInk{Qt::white, kAccent, kAccent, Qt::white});
}

QIcon close()
{
    return symbol(IconSymbol::Close, IconInk{Qt::white, QColor(0xc4, 0x3c, 0x3c), Qt::white, Qt::white});
}

QIcon back()
{
    return standard(QStyle::SP_ArrowBack);
}

QIcon settings()
{
    return symbol(IconSymbol::Settings);
}

QIcon folder()
{
    return standard(QStyle::SP_DirOpenIcon);
}

QIcon save()
{
    return standard(QStyle::SP_DialogSaveButton);
}

QIcon label()
{
    return drawnIcon([](QPainter& p) {
        // A tag whose body runs from x 8 to 21 and whose left side narrows to a point at (3,12),
        // with a white hole at (8.5,12) and five vertical stripes at uneven spacing.
        p.setPen(roundPen(kInk, 1.4));
        p.setBrush(QColor(0xfd, 0xf6, 0xe3));
        QPainterPath tag;
        tag.moveTo(8, 3);
        tag.lineTo(21, 3);
        tag.lineTo(21, 21);
        tag.lineTo(8, 21);
        tag.lineTo(3, 12);
        tag.closeSubpath();
        p.drawPath(tag);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8.5, 12), 1.6, 1.6);
        p.setPen(QPen(kInk, 1.3));
        for (qreal x : {12.0, 13.5, 16.0, 17.0, 19.0})
            p.drawLine(QPointF(x, 7), QPointF(x, 17));
    });
}

} // namespace tlp::icons
