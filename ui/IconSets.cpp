#include "ui/IconSets.h"

#include <QHash>
#include <QObject>
#include <QVariant>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tlp {

namespace {

struct Ink
{
    QColor line;
    QColor fill;
    QColor accent;
};

QPen pen(const Ink& ink, qreal width = 1.7)
{
    return QPen(ink.line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// One symbol on the 24 x 24 grid.
void drawSymbol(QPainter& p, int index, const Ink& ink)
{
    p.setPen(pen(ink));
    p.setBrush(Qt::NoBrush);
    switch (index) {
    case imgPrint:
        p.setBrush(ink.fill);
        p.drawRect(QRectF(7, 3.5, 10, 5));
        p.drawRoundedRect(QRectF(3.5, 8.5, 17, 8), 1.5, 1.5);
        p.setBrush(ink.fill);
        p.drawRect(QRectF(7, 13.5, 10, 7));
        p.setPen(pen(ink, 1.2));
        p.drawLine(QPointF(9, 16.5), QPointF(15, 16.5));
        p.drawLine(QPointF(9, 18.5), QPointF(13.5, 18.5));
        p.setPen(Qt::NoPen);
        p.setBrush(ink.accent);
        p.drawEllipse(QPointF(17.5, 11), 1.1, 1.1);
        break;
    case imgPreview:
        p.setBrush(ink.fill);
        p.drawRect(QRectF(4.5, 3.5, 12, 16));
        p.setPen(pen(ink, 1.2));
        for (qreal y : {7.5, 10.0, 12.5})
            p.drawLine(QPointF(7, y), QPointF(13.5, y));
        Q_FALLTHROUGH();
    case imgSearch: {
        const QPointF c = index == imgSearch ? QPointF(10, 10) : QPointF(14.5, 14.5);
        const qreal r = index == imgSearch ? 6.0 : 4.5;
        p.setPen(pen(ink, 2.0));
        p.setBrush(ink.fill);
        p.drawEllipse(c, r, r);
        p.setPen(QPen(ink.line, 3.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(r * 0.72, r * 0.72), c + QPointF(r * 1.45, r * 1.45));
        break;
    }
    case imgDesigner: {
        p.setBrush(ink.fill);
        QPainterPath pencil;
        pencil.moveTo(5, 19);
        pencil.lineTo(6, 15);
        pencil.lineTo(16, 5);
        pencil.lineTo(19, 8);
        pencil.lineTo(9, 18);
        pencil.closeSubpath();
        p.drawPath(pencil);
        p.drawLine(QPointF(14, 7), QPointF(17, 10));
        p.setPen(pen(ink, 1.2));
        p.drawLine(QPointF(4, 21), QPointF(20, 21));
        break;
    }
    case imgRefresh: {
        p.setPen(pen(ink, 2.0));
        p.drawArc(QRectF(5, 5, 14, 14), 40 * 16, 270 * 16);
        QPainterPath head;
        head.moveTo(19.5, 4.5);
        head.lineTo(19.5, 10);
        head.lineTo(14, 10);
        p.drawPath(head);
        break;
    }
    case imgCopy:
        p.setBrush(ink.fill);
        p.drawRoundedRect(QRectF(4, 3.5, 11, 14), 1.2, 1.2);
        p.drawRoundedRect(QRectF(9, 7.5, 11, 13), 1.2, 1.2);
        p.setPen(pen(ink, 1.2));
        for (qreal y : {11.5, 14.0, 16.5})
            p.drawLine(QPointF(11.5, y), QPointF(17.5, y));
        break;
    case imgOk:
        p.setPen(QPen(ink.line, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(5, 12.5), QPointF(10, 17.5), QPointF(19.5, 6.5)}));
        break;
    case imgCancel:
    case imgClose:
        if (index == imgClose) {
            p.setBrush(ink.fill);
            p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
        }
        p.setPen(QPen(ink.line, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8.5, 8.5), QPointF(15.5, 15.5));
        p.drawLine(QPointF(15.5, 8.5), QPointF(8.5, 15.5));
        break;
    case imgSettings: {
        p.setBrush(ink.fill);
        QPainterPath gear;
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(12, 12);
            p.rotate(i * 45);
            p.drawRect(QRectF(-1.6, -9.5, 3.2, 4));
            p.restore();
        }
        p.drawEllipse(QPointF(12, 12), 6, 6);
        p.drawEllipse(QPointF(12, 12), 2.2, 2.2);
        break;
    }
    case imgFolder: {
        p.setBrush(ink.fill);
        QPainterPath folder;
        folder.moveTo(3.5, 6);
        folder.lineTo(9, 6);
        folder.lineTo(11, 8);
        folder.lineTo(20.5, 8);
        folder.lineTo(20.5, 18.5);
        folder.lineTo(3.5, 18.5);
        folder.closeSubpath();
        p.drawPath(folder);
        break;
    }
    case imgBack:
        p.setPen(QPen(ink.line, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(11, 6), QPointF(5, 12), QPointF(11, 18)}));
        p.drawLine(QPointF(5.5, 12), QPointF(19, 12));
        break;
    case imgHelp: {
        p.setBrush(ink.fill);
        p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        p.setPen(ink.line);
        p.drawText(QRectF(4, 4, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    default:
        break;
    }
}

QIcon drawIcon(int index, bool white)
{
    QIcon icon;
    for (int size : {16, 24, 32, 48}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 24.0, size / 24.0);
        if (white) {
            // White symbols need a ground of their own on light buttons.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x2a, 0x6f, 0xb5));
            p.drawRoundedRect(QRectF(0.5, 0.5, 23, 23), 5, 5);
            p.translate(12, 12);
            p.scale(0.8, 0.8);
            p.translate(-12, -12);
            drawSymbol(p, index, Ink{Qt::white, QColor(0x2a, 0x6f, 0xb5), Qt::white});
        } else {
            drawSymbol(p, index, Ink{QColor(0x2f, 0x3b, 0x4a), QColor(0xdd, 0xea, 0xf7), QColor(0x2a, 0x6f, 0xb5)});
        }
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

} // namespace

QIcon iconFromSet(const QString& set, int index)
{
    const bool white = set == kIconSetWhite;
    if ((!white && set != kIconSetStandard) || index <= imgNone || index >= imgCount)
        return {};
    static QHash<int, QIcon> cache;
    const int key = index * 2 + (white ? 1 : 0);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, drawIcon(index, white));
    return *it;
}

void setImageIndex(QObject* button, int index)
{
    if (button)
        button->setProperty("ImageIndex", index);
}

} // namespace tlp
