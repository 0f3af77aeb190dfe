#include "ui/Icons.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

#include <functional>

namespace tlp::icons {

namespace {

const QColor kInk(0x2f, 0x3b, 0x4a);
const QColor kAccent(0x2a, 0x6f, 0xb5);

// Draws on a 24 x 24 grid, scaled to the usual icon sizes.
QIcon drawn(const std::function<void(QPainter&)>& paint)
{
    QIcon icon;
    for (int size : {16, 24, 32, 48}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 24.0, size / 24.0);
        paint(p);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

QPen inkPen(qreal width = 1.6)
{
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawMagnifier(QPainter& p, QPointF centre, qreal radius)
{
    p.setPen(inkPen(2.0));
    p.setBrush(QColor(0xd8, 0xe8, 0xf8));
    p.drawEllipse(centre, radius, radius);
    const QPointF handleStart = centre + QPointF(radius * 0.72, radius * 0.72);
    p.setPen(QPen(kInk, 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(handleStart, handleStart + QPointF(radius * 0.8, radius * 0.8));
}

QIcon standard(QStyle::StandardPixmap sp)
{
    return QApplication::style()->standardIcon(sp);
}

} // namespace

QIcon printer()
{
    return drawn([](QPainter& p) {
        p.setPen(inkPen());
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 2.5, 11, 7)); // paper in
        p.setBrush(QColor(0xc9, 0xd3, 0xde));
        p.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2); // body
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 14.5, 11, 7)); // paper out
        p.setPen(QPen(kAccent, 1.4));
        p.drawLine(QPointF(8.5, 17.5), QPointF(15.5, 17.5));
        p.drawLine(QPointF(8.5, 19.5), QPointF(13.5, 19.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x3c, 0xb3, 0x4a));
        p.drawEllipse(QPointF(18.5, 11.5), 1.2, 1.2);
    });
}

QIcon preview()
{
    return drawn([](QPainter& p) {
        p.setPen(inkPen());
        p.setBrush(Qt::white);
        QPainterPath page;
        page.moveTo(3.5, 2.5);
        page.lineTo(13.5, 2.5);
        page.lineTo(17.5, 6.5);
        page.lineTo(17.5, 20.5);
        page.lineTo(3.5, 20.5);
        page.closeSubpath();
        p.drawPath(page);
        p.setPen(QPen(QColor(0x9a, 0xa5, 0xb1), 1.2));
        for (qreal y : {7.5, 10.0, 12.5})
            p.drawLine(QPointF(6, y), QPointF(13, y));
        drawMagnifier(p, QPointF(14.5, 14.5), 4.2);
    });
}

QIcon search()
{
    return drawn([](QPainter& p) { drawMagnifier(p, QPointF(10, 10), 6.5); });
}

QIcon designer()
{
    return drawn([](QPainter& p) {
        p.setPen(inkPen());
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 4.5, 14, 17));
        p.setPen(QPen(QColor(0x9a, 0xa5, 0xb1), 1.2));
        for (qreal y : {9.0, 12.0, 15.0})
            p.drawLine(QPointF(5, y), QPointF(11, y));
        // pencil
        p.save();
        p.translate(16, 11);
        p.rotate(45);
        p.setPen(inkPen(1.2));
        p.setBrush(QColor(0xf2, 0xb1, 0x34));
        p.drawRect(QRectF(-2, -9, 4, 13));
        p.setBrush(QColor(0xf4, 0xdc, 0xb0));
        QPainterPath tip;
        tip.moveTo(-2, 4);
        tip.lineTo(2, 4);
        tip.lineTo(0, 8);
        tip.closeSubpath();
        p.drawPath(tip);
        p.restore();
    });
}

QIcon refresh()
{
    return standard(QStyle::SP_BrowserReload);
}

QIcon help()
{
    return drawn([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawEllipse(QRectF(2, 2, 20, 20));
        QFont f;
        f.setBold(true);
        f.setPixelSize(15);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
    });
}

QIcon close()
{
    return drawn([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xc4, 0x3c, 0x3c));
        p.drawEllipse(QRectF(2, 2, 20, 20));
        p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8), QPointF(16, 16));
        p.drawLine(QPointF(16, 8), QPointF(8, 16));
    });
}

QIcon back()
{
    return standard(QStyle::SP_ArrowBack);
}

QIcon settings()
{
    return drawn([](QPainter& p) {
        p.setPen(inkPen());
        p.setBrush(QColor(0xc9, 0xd3, 0xde));
        QPainterPath gear;
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(12, 12);
            p.rotate(i * 45);
            p.drawRect(QRectF(-1.8, -10.5, 3.6, 4));
            p.restore();
        }
        p.drawEllipse(QPointF(12, 12), 7, 7);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(12, 12), 2.8, 2.8);
    });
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
    return drawn([](QPainter& p) {
        p.setPen(inkPen(1.4));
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
