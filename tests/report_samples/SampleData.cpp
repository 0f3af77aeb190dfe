/*
 * Makes up sample data for a template. The constructor walks the template's node tree and gathers
 * each data set and field it references: in bracketed text, in cross-tab field lists, in DataField
 * attributes and in bar code expressions. Only then does it build one TableDataSet of kRows rows
 * per data set. Each value is chosen by valueFor from the bar type of the object showing the
 * field, from whether a picture shows it, or from patterns in the field name. Data set names go
 * through userNameFor and are compared without case, so different spellings fill one set. Each bar
 * code whose source is known is recorded in m_barcodes with what feeds it: a field, a variable or
 * fixed text.
 */
#include "SampleData.h"

#include "report/Engine.h"

#include <QBuffer>
#include <QDate>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

namespace tlp::report::test {

namespace {

QString key(const QString& dataSet, const QString& field)
{
    // Both parts are lower-cased and joined with a newline, so "M"/"Mac" and "m"/"MAC" give the
    // same key.
    return dataSet.toLower() + u'\n' + field.toLower();
}

// DS."Field" anywhere in a text: [DS."F"], <DS."F">, group conditions.
const QRegularExpression& fieldReference()
{
    // Capture 1 is the set name, which may start with a letter, an underscore or a Cyrillic
    // letter. Capture 2 is the field: anything inside the quotes up to a line break.
    static const QRegularExpression re(QStringLiteral(R"re(([A-Za-z_\x{0400}-\x{04FF}][\w]*)\s*\.\s*"([^"\r\n]+)")re"),
                                       QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

// An expression that is nothing but one field: <DS."F"> or DS."F".
const QRegularExpression& plainFieldExpression()
{
    // Anchored at both ends, so it matches only when the whole expression is one field. The angle
    // brackets are each optional and need not pair.
    static const QRegularExpression re(QStringLiteral(R"re(^\s*<?\s*([\w]+)\s*\.\s*"([^"]+)"\s*>?\s*$)re"),
                                       QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

// An expression that is nothing but one variable: <name>.
const QRegularExpression& plainVariableExpression()
{
    // The name may hold spaces; the lazy match with the surrounding \s* leaves blanks outside the
    // capture.
    static const QRegularExpression re(QStringLiteral(R"re(^\s*<\s*([\w ]+?)\s*>\s*$)re"),
                                       QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

QString hexUtf16(const QString& hex)
{
    // The bytes are taken as UTF-16 code units in native byte order, and an odd last byte is
    // dropped by the division.
    const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}

QByteArray pictureBytes(int row)
{
    // The hue and the place of the black square change with the row, so each row gets a different
    // PNG.
    QImage image(120, 60, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((row * 90) % 360, 120, 230));
    QPainter p(&image);
    p.fillRect(10 + row * 10, 10, 40, 40, Qt::black);
    p.end();
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}

// Digits of a given length, different per row and per field.
QString digits(int length, int row, const QString& field)
{
    // The prefix is always 7 digits and depends on the field only. Padding adds (row + position)
    // mod 10, and the last digit is replaced by (row + 1) mod 10. For length 12 at row 0, the
    // padding is 7, 8, 9, 0, 1 and the last digit becomes 1. Length 6 is shorter than the prefix,
    // so the loop does nothing and the result is the first 5 prefix digits plus the row digit.
    QString s = QString::number(4006381 + qHash(field.toLower()) % 1000);
    while (s.size() < length)
        s += QString::number((row + s.size()) % 10);
    s = s.left(length - 1) + QString::number((row + 1) % 10);
    return s;
}

bool matches(const QString& lowerName, const char* pattern)
{
    // The pattern is compiled on each call and has no anchors unless it writes them, so "nr" also
    // matches "konr".
    return QRegularExpression(QString::fromUtf8(pattern)).match(lowerName).hasMatch();
}

} // namespace

// The order of the checks decides the value: picture first, then the object's bar type, then the
// name patterns. QR codes get "TLP-", six digits and the row number. EAN-13 gets 12 digits, EAN-8
// and UPC-E 7, UPC-A 11, and every other bar type 10. A name that matches no pattern gives its
// first 24 characters and the row number.
QVariant SampleData::valueFor(const QString& field, const QString& barType, bool picture, int row)
{
    if (picture)
        return pictureBytes(row);
    const QString n = field.toLower();
    if (barType == u"bcCodeQR")
        return QStringLiteral("TLP-%1-%2").arg(digits(6, row, field)).arg(row + 1);
    if (!barType.isEmpty()) {
        if (barType == u"bcCodeEAN13")
            return digits(12, row, field);
        if (barType == u"bcCodeEAN8" || barType.startsWith(u"bcCodeUPC_E"))
            return digits(7, row, field);
        if (barType == u"bcCodeUPC_A")
            return digits(11, row, field);
        return digits(10, row, field);
    }
    if (matches(n, "ean|gtin"))
        return digits(12, row, field);
    // Dates are tested before amounts, so a field named "data" is a date; the row is added to the
    // day of the month.
    if (matches(n, "date|datum|data|fecha|^dt|demi|venc"))
        return QDate(2024, 3, 11 + row);
    // The value grows with the row: 12.75 at row 0, 25.25 at row 1.
    if (matches(n, "preco|precio|price|preis|valor|value|total|monto|amount|sum|betrag|desc|porc|^v[a-z]|qtd|qty|"
                   "quant|cantidad|menge|anz|count|existencia|cant"))
        return 12.5 * (row + 1) + 0.25;
    // Reached only after the date and amount patterns failed, so "totalnr" is an amount even
    // though it contains "nr".
    if (matches(n, "cod|code|kod|nr|num|^no$|^id|id$|serial|serie|cpf|cnpj|chave|plz|zip|tel|fone|phone|celular|"
                   "nnf|ean|mac|номер|серийн"))
        return digits(10, row, field);
    return QStringLiteral("%1 %2").arg(field.left(24)).arg(row + 1);
}

// Sets listed in the template come first, named by their user name or else their component name.
// The tree walk then adds fields, and rows are built only after it, when every field of a set is
// known.
SampleData::SampleData(const Template& tmpl)
{
    for (const TemplateDataSet& t : tmpl.dataSets()) {
        const QString user = t.dataSetName.isEmpty() ? t.dataSet : t.dataSetName;
        if (user.isEmpty())
            continue;
        // Lets later references by component name land in the set under its user name.
        if (!t.dataSet.isEmpty())
            m_componentToUser.insert(t.dataSet.toLower(), user);
        addDataSet(user);
    }
    if (const FrNode* root = tmpl.reportRoot())
        collect(*root);

    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it) {
        QList<QVariantList> rows;
        for (int r = 0; r < kRows; ++r) {
            QVariantList row;
            for (const QString& f : it.value())
                row.append(value(it.key(), f, r));
            rows.append(row);
        }
        m_sets.push_back(std::make_unique<TableDataSet>(it.key(), it.value(), rows));
    }
}

QVariant SampleData::value(const QString& dataSet, const QString& field, int row) const
{
    const QString k = key(dataSet, field);
    // Looks up the bar type and the picture flag under the same lower-case key collect stored them
    // under, so a field shown by a QR code gets QR text in every row.
    return valueFor(field, m_barTypeOfField.value(k), m_pictureFields.contains(k), row);
}

QVariant SampleData::variableValue(const QString& name) const
{
    // A variable has no picture flag and takes only the row 0 value.
    return valueFor(name, m_barTypeOfVariable.value(name.toLower()), false, 0);
}

QString SampleData::userNameFor(const QString& name) const
{
    // Tries the component name first, then an existing set whose name differs only in case, then
    // the trimmed name itself, so the first spelling seen becomes the set's name.
    const QString trimmed = name.trimmed();
    if (m_componentToUser.contains(trimmed.toLower()))
        return m_componentToUser.value(trimmed.toLower());
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it)
        if (it.key().compare(trimmed, Qt::CaseInsensitive) == 0)
            return it.key();
    return trimmed;
}

QString SampleData::addDataSet(const QString& name)
{
    const QString user = userNameFor(name);
    // An empty name adds nothing and is returned empty.
    if (!user.isEmpty() && !m_fields.contains(user))
        m_fields.insert(user, {});
    return user;
}

void SampleData::addField(const QString& dataSet, const QString& field)
{
    const QString user = addDataSet(dataSet);
    if (user.isEmpty() || field.isEmpty())
        return;
    QStringList& list = m_fields[user];
    // A field is kept once per set whatever its case; the first spelling stays.
    for (const QString& f : list)
        if (f.compare(field, Qt::CaseInsensitive) == 0)
            return;
    list.append(field);
}

QString SampleData::dataSetOf(const FrNode& node) const
{
    // DataSetName wins over DataSet; an empty result stays empty instead of resolving.
    const QString name = node.attr(u"DataSetName").isEmpty() ? node.attr(u"DataSet") : node.attr(u"DataSetName");
    return name.isEmpty() ? QString() : userNameFor(name);
}

void SampleData::collect(const FrNode& node)
{
    const QString ds = node.attr(u"DataSetName").isEmpty() ? node.attr(u"DataSet") : node.attr(u"DataSetName");
    if (!ds.isEmpty())
        addDataSet(ds);
    for (const FrAttr& a : node.attrs) {
        // HexData is not scanned as an expression; for a 2D code it is decoded below as fixed
        // text.
        if (a.name.contains(u"PropData") || a.name == u"HexData")
            continue;
        auto it = fieldReference().globalMatch(a.value);
        while (it.hasNext()) {
            const auto m = it.next();
            addField(m.captured(1), m.captured(2));
        }
    }
    // A cross-tab lists its row, column and cell fields one per line, without a set name, so they
    // go to the node's own set.
    if (node.tag == u"TfrxDBCrossView" && !ds.isEmpty())
        for (const QStringView list : {u"RowFields.Text", u"ColumnFields.Text", u"CellFields.Text"})
            for (const QString& f : node.attr(list).split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
                addField(ds, f.trimmed());
    const bool isBarcode = node.tag == u"TfrxBarCodeView" || node.tag == u"TfrxBarcode2DView";
    const QString dataField = node.attr(u"DataField");
    const QString fieldSet = dataSetOf(node);
    // DataField counts only with a data set on the same node; on a picture object, the field also
    // gets picture bytes as values.
    if (!dataField.isEmpty() && !fieldSet.isEmpty()) {
        addField(fieldSet, dataField);
        if (node.tag == u"TfrxPictureView")
            m_pictureFields.append(key(fieldSet, dataField));
    }
    if (isBarcode) {
        // A bar code without BarType is taken as Code 39.
        const QString barType = node.attr(u"BarType", QStringLiteral("bcCode39"));
        BarcodeContent content;
        content.object = node.name();
        content.barType = barType;
        const QString expression = node.attr(u"Expression").trimmed();
        const auto plain = plainFieldExpression().match(expression);
        // Sources are tried in order: DataField, a plain field expression, a plain variable. The
        // Text attribute, or the decoded HexData of a 2D code, is used only when there is no
        // expression at all. Any other expression leaves all sources empty, and the object is not
        // recorded.
        if (!dataField.isEmpty() && !fieldSet.isEmpty()) {
            content.dataSet = fieldSet;
            content.field = dataField;
        } else if (plain.hasMatch()) {
            content.dataSet = userNameFor(plain.captured(1));
            content.field = plain.captured(2);
        } else if (const auto var = plainVariableExpression().match(expression); var.hasMatch()) {
            content.variable = var.captured(1);
            m_barTypeOfVariable.insert(content.variable.toLower(), barType);
        } else if (expression.isEmpty()) {
            content.fixedText = node.tag == u"TfrxBarcode2DView" && node.has(u"HexData")
                                    ? hexUtf16(node.attr(u"HexData"))
                                    : node.attr(u"Text");
        }
        // Stored so that valueFor later gives this field data in the form its bar type takes.
        if (!content.field.isEmpty())
            m_barTypeOfField.insert(key(content.dataSet, content.field), barType);
        if (!content.field.isEmpty() || !content.variable.isEmpty() || !content.fixedText.isEmpty())
            m_barcodes.append(content);
    }
    // Children are walked after the node, depth first, so nested bands and objects are all
    // collected.
    for (const auto& c : node.children)
        collect(*c);
}

} // namespace tlp::report::test
