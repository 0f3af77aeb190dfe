#pragma once
// New template elements as the designer inserts them: objects with sensible
// sizes and the designer's default font, and bands.

#include "report/FrNode.h"

#include <QRectF>
#include <QString>
#include <memory>

namespace tlp::designer {

class DesignDocument;

enum class ObjectKind { Memo, Line, Shape, Picture, Barcode, QrCode, DataMatrix, Pdf417, Aztec, RichText };

struct ObjectKindInfo
{
    ObjectKind kind;
    QString tag;
    QString baseName; // "Memo" -> Memo1, Memo2, ...
    QString caption;  // caption of the insert command, untranslated (see objectCaption)
    QString barType;  // bar codes
    QSizeF defaultSizeMm;
};

const QList<ObjectKindInfo>& objectKinds();
const ObjectKindInfo& infoOf(ObjectKind kind);
// The caption of the kind in the interface language.
QString objectCaption(ObjectKind kind);

// An object of that kind at rectMm (relative to its band) with a new name.
std::unique_ptr<report::FrNode> createObject(const DesignDocument& doc, ObjectKind kind,
                                             const QRectF& rectMm);
// A text object showing a data field; a bar code bound to it when barcode.
std::unique_ptr<report::FrNode> createFieldObject(const DesignDocument& doc, const QString& dataSet,
                                                  const QString& field, bool barcode,
                                                  const QPointF& topLeftMm);

struct BandKindInfo
{
    QString tag;
    QString baseName;
    QString caption; // untranslated (see bandCaption)
};
const QList<BandKindInfo>& bandKinds();
// The caption of a band kind in the interface language; unknown kinds by their tag.
QString bandCaption(const QString& tag);
// A band of that kind, as wide as the page's printable area, below the
// page's last band.
std::unique_ptr<report::FrNode> createBand(const DesignDocument& doc, const report::FrNode* page,
                                           const QString& tag, double heightMm);

// The PropData text of a rich-text object holding rtf.
QString richPropData(const QByteArray& rtf);
// UTF-16LE hex of a 2D bar code's fixed text.
QString hexUtf16(const QString& text);

} // namespace tlp::designer
