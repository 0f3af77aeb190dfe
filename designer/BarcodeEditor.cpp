/*
 * Edits one barcode object of a report in a dialog: its bar type, where its content comes from (a
 * data field, an expression or fixed text), and its display options, with a live preview. The
 * constructor fills the controls from the object's attributes and only then connects the signals,
 * so setting the first values triggers no handler. changes() turns the controls into a list of
 * attribute changes; updatePreview applies that list to m_node and draws it with the report
 * renderer. Matrix barcodes keep their text in HexData and offer an error level; linear ones keep
 * Text and a checksum option.
 */
#include "designer/BarcodeEditor.h"

#include "designer/ExpressionEditor.h"
#include "designer/ObjectFactory.h"
#include "designer/PropertyDefs.h"
#include "report/PageRenderer.h"
#include "report/model/Defaults.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace tlp::designer {

namespace {

// Reads the hex as bytes and joins each pair, low byte first, into one UTF-16 unit: the bytes 0x41
// and 0x00 give the unit 0x0041. An odd last byte is dropped.
QString text16(const QString& hex)
{
    const QByteArray b = QByteArray::fromHex(hex.toLatin1());
    QString out;
    for (qsizetype i = 0; i + 1 < b.size(); i += 2)
        out.append(QChar(char16_t(quint8(b[i]) | (quint8(b[i + 1]) << 8))));
    return out;
}

} // namespace

BarcodeEditor::BarcodeEditor(const FrNode& barcode, const QList<DataSetInfo>& dataSets,
                             const QStringList& variables, QWidget* parent)
    : QDialog(parent), m_node(barcode.clone()), m_matrix(barcode.tag == u"TfrxBarcode2DView"),
      m_dataSets(dataSets), m_variables(variables)
{
    setObjectName(QStringLiteral("dlgStrichcode"));
    setWindowTitle(tr("Strichcode bearbeiten: %1").arg(barcode.name()));
    resize(620, 460);
    auto* layout = new QVBoxLayout(this);

    auto* typeForm = new QFormLayout;
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("cboStrichcodeTyp"));
    for (const auto& t : m_matrix ? matrixBarTypes() : linearBarTypes())
        m_type->addItem(t.second, t.first);
    const QString bt = report::attrOrDefault(barcode, u"BarType");
    // A stored bar type missing from the list is added under its own name, so opening and
    // confirming the dialog keeps it.
    if (m_type->findData(bt) < 0)
        m_type->addItem(bt, bt);
    m_type->setCurrentIndex(m_type->findData(bt));
    typeForm->addRow(tr("Typ:"), m_type);
    layout->addLayout(typeForm);

    auto* content = new QGroupBox(tr("Inhalt"), this);
    auto* grid = new QFormLayout(content);
    m_fromField = new QRadioButton(tr("Datenfeld"), content);
    m_fromField->setObjectName(QStringLiteral("rbDatenfeld"));
    m_fromExpression = new QRadioButton(tr("Ausdruck"), content);
    m_fromExpression->setObjectName(QStringLiteral("rbAusdruck"));
    m_fixed = new QRadioButton(tr("Fester Text"), content);
    m_fixed->setObjectName(QStringLiteral("rbFesterText"));
    auto* fieldRow = new QHBoxLayout;
    m_dataSet = new QComboBox(content);
    m_dataSet->setObjectName(QStringLiteral("cboStrichcodeDaten"));
    m_field = new QComboBox(content);
    m_field->setObjectName(QStringLiteral("cboStrichcodeFeld"));
    for (const DataSetInfo& ds : dataSets)
        m_dataSet->addItem(ds.name);
    fieldRow->addWidget(m_dataSet, 1);
    fieldRow->addWidget(m_field, 1);
    grid->addRow(m_fromField, fieldRow);
    auto* exprRow = new QHBoxLayout;
    m_expression = new QLineEdit(content);
    m_expression->setObjectName(QStringLiteral("editStrichcodeAusdruck"));
    auto* exprButton = new QPushButton(QStringLiteral("..."), content);
    exprButton->setFixedWidth(28);
    exprRow->addWidget(m_expression, 1);
    exprRow->addWidget(exprButton);
    grid->addRow(m_fromExpression, exprRow);
    m_sample = new QLineEdit(content);
    m_sample->setObjectName(QStringLiteral("editStrichcodeText"));
    grid->addRow(m_fixed, m_sample);
    layout->addWidget(content);

    auto* options = new QGroupBox(tr("Optionen"), this);
    auto* opt = new QFormLayout(options);
    m_showText = new QCheckBox(tr("Klartext unter dem Code"), options);
    m_showText->setChecked(report::booleanOrDefault(barcode, u"ShowText"));
    m_checkSum = new QCheckBox(tr("Prüfziffer berechnen"), options);
    m_checkSum->setChecked(report::booleanOrDefault(barcode, u"CalcCheckSum"));
    m_rotation = new QComboBox(options);
    for (const char* r : {"0", "90", "180", "270"})
        m_rotation->addItem(QString::fromLatin1(r) + u'\u00b0', QString::fromLatin1(r));
    // An unknown or missing rotation falls back to the first entry, 0°; the error level below
    // falls back to ecL in the same way.
    m_rotation->setCurrentIndex(qMax(0, m_rotation->findData(report::attrOrDefault(barcode, u"Rotation"))));
    m_errorLevel = new QComboBox(options);
    for (const auto& e : QList<QPair<QString, QString>>{
             {"ecL", "L (7 %)"}, {"ecM", "M (15 %)"}, {"ecQ", "Q (25 %)"}, {"ecH", "H (30 %)"}})
        m_errorLevel->addItem(e.second, e.first);
    m_errorLevel->setCurrentIndex(
        qMax(0, m_errorLevel->findData(report::attrOrDefault(barcode, u"BarProperties.ErrorLevels"))));
    opt->addRow(m_showText);
    // The checksum box exists for both kinds but is laid out only for linear codes, the error
    // level only for matrix codes; changes() likewise writes each only for its kind.
    if (!m_matrix)
        opt->addRow(m_checkSum);
    else
        m_checkSum->hide();
    opt->addRow(tr("Drehung:"), m_rotation);
    if (m_matrix)
        opt->addRow(tr("Fehlerkorrektur (QR):"), m_errorLevel);
    else
        m_errorLevel->hide();
    layout->addWidget(options);

    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("labStrichcodeVorschau"));
    m_preview->setMinimumHeight(110);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_preview->setStyleSheet(QStringLiteral("background: white;"));
    layout->addWidget(m_preview, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Present the current content.
    const QString expr = barcode.attr(u"Expression").trimmed();
    // Matches a whole expression of the form <DataSet."Field">, for example <Artikel."ARTNR">
    // gives data set Artikel and field ARTNR; anything else counts as a free expression.
    static const QRegularExpression fieldRef(QStringLiteral("^<\\s*([^.<>]+)\\.\"([^\"]+)\"\\s*>$"));
    const auto m = fieldRef.match(expr);
    const QString dsField = barcode.attr(u"DataField");
    // For matrix codes with HexData the fixed text is decoded from it; otherwise the Text
    // attribute is shown.
    m_sample->setText(m_matrix && barcode.has(u"HexData") ? text16(barcode.attr(u"HexData"))
                                                          : barcode.attr(u"Text"));
    // The first matching source wins: a field reference in Expression, then any other Expression,
    // then the DataField binding with DataSetName, and only then fixed text. fillFields must run
    // between choosing the data set and choosing the field, because it fills the field list.
    if (m.hasMatch()) {
        m_fromField->setChecked(true);
        // Names are compared without regard to letter case; a name that is not found leaves the
        // first entry selected.
        m_dataSet->setCurrentIndex(qMax(0, m_dataSet->findText(m.captured(1), Qt::MatchFixedString)));
        fillFields();
        m_field->setCurrentIndex(qMax(0, m_field->findText(m.captured(2), Qt::MatchFixedString)));
    } else if (!expr.isEmpty()) {
        m_fromExpression->setChecked(true);
        m_expression->setText(expr);
        fillFields();
    } else if (!dsField.isEmpty()) {
        m_fromField->setChecked(true);
        m_dataSet->setCurrentIndex(
            qMax(0, m_dataSet->findText(barcode.attr(u"DataSetName"), Qt::MatchFixedString)));
        fillFields();
        m_field->setCurrentIndex(qMax(0, m_field->findText(dsField, Qt::MatchFixedString)));
    } else {
        m_fixed->setChecked(true);
        fillFields();
    }
    if (dataSets.isEmpty())
        m_fromField->setEnabled(false);

    // Picking a data set refills the field list and selects the field option; because fillFields
    // blocks m_field's signals, the field handler does not fire as well.
    connect(m_dataSet, &QComboBox::currentIndexChanged, this, [this] {
        fillFields();
        m_fromField->setChecked(true);
        updatePreview();
    });
    connect(m_field, &QComboBox::currentIndexChanged, this, [this] {
        m_fromField->setChecked(true);
        updatePreview();
    });
    // Typing an expression only selects the expression option and asks for no redraw; the dialog
    // button below does the same.
    connect(m_expression, &QLineEdit::textEdited, this, [this] { m_fromExpression->setChecked(true); });
    connect(m_sample, &QLineEdit::textEdited, this, [this] { updatePreview(); });
    connect(exprButton, &QPushButton::clicked, this, [this] {
        ExpressionEditor dlg(m_expression->text(), false, m_dataSets, m_variables, this);
        if (dlg.exec() == QDialog::Accepted) {
            m_expression->setText(dlg.text());
            m_fromExpression->setChecked(true);
        }
    });
    for (QComboBox* c : {m_type, m_rotation, m_errorLevel})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { updatePreview(); });
    for (QCheckBox* c : {m_showText, m_checkSum})
        connect(c, &QCheckBox::toggled, this, [this] { updatePreview(); });
    updatePreview();
}

void BarcodeEditor::fillFields()
{
    // The current field name is kept so that it stays selected when the new data set has a field
    // of the same name.
    const QString keep = m_field->currentText();
    // Blocking signals keeps clearing and refilling from firing the handlers connected to m_field.
    m_field->blockSignals(true);
    m_field->clear();
    // Every data set with the current name adds its fields; a name that matches none leaves the
    // list empty.
    for (const DataSetInfo& ds : m_dataSets)
        if (ds.name == m_dataSet->currentText())
            m_field->addItems(ds.fields);
    const int at = m_field->findText(keep);
    if (at >= 0)
        m_field->setCurrentIndex(at);
    m_field->blockSignals(false);
}

QString BarcodeEditor::expressionText() const
{
    // Field mode with no field chosen gives an empty expression, as fixed text does; the reference
    // is built in the <DataSet."Field"> form that the constructor recognises.
    if (m_fromField->isChecked() && !m_field->currentText().isEmpty())
        return QStringLiteral("<%1.\"%2\">").arg(m_dataSet->currentText(), m_field->currentText());
    if (m_fromExpression->isChecked())
        return m_expression->text().trimmed();
    return {};
}

QList<AttrChange> BarcodeEditor::changes() const
{
    QList<AttrChange> out = {{QStringLiteral("BarType"), m_type->currentData().toString()},
                             {QStringLiteral("Expression"), expressionText()},
                             {QStringLiteral("ShowText"),
                              m_showText->isChecked() ? QStringLiteral("True") : QStringLiteral("False")},
                             {QStringLiteral("Rotation"), m_rotation->currentData().toString()}};
    if (m_matrix) {
        // hexUtf16 turns the sample into the HexData value that the constructor reads back through
        // text16.
        out.append({QStringLiteral("HexData"), hexUtf16(m_sample->text())});
        out.append({QStringLiteral("BarProperties.ErrorLevels"), m_errorLevel->currentData().toString()});
    } else {
        out.append({QStringLiteral("Text"), m_sample->text()});
        out.append({QStringLiteral("CalcCheckSum"),
                    m_checkSum->isChecked() ? QStringLiteral("True") : QStringLiteral("False")});
    }
    // A field reference now lives in the expression; a data field binding would override it.
    if (!expressionText().isEmpty() || m_fixed->isChecked()) {
        // std::nullopt marks an attribute for removal. The bindings stay whenever the expression
        // comes out empty while fixed text is not chosen, as in field mode with no field selected.
        out.append({QStringLiteral("DataField"), std::nullopt});
        out.append({QStringLiteral("DataSetName"), std::nullopt});
        out.append({QStringLiteral("DataSet"), std::nullopt});
    }
    return out;
}

void BarcodeEditor::updatePreview()
{
    // Each redraw first writes the current control values into m_node, removing attributes whose
    // value is std::nullopt.
    for (const AttrChange& c : changes()) {
        if (c.value)
            m_node->setAttr(c.name, *c.value);
        else
            m_node->removeAttr(c.name);
    }
    // The picture follows the label's size less 10 pixels, but is never smaller than 200 by 90.
    const QSize size(qMax(200, m_preview->width() - 10), qMax(90, m_preview->height() - 10));
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Fit the object's box into the picture, one unit one millimetre.
        const double w = report::pxToMm(m_node->number(u"Width")),
                     h = report::pxToMm(m_node->number(u"Height"));
        // Fits the object with 10 pixels of margin on each side and centres it. Example: a 400 by
        // 150 picture and a 50 by 20 mm object give scale min(380/50, 130/20) = 6.5, a drawn box
        // of 325 by 130 and an offset of 37.5 by 10. qMax(1.0, …) avoids a division by zero for an
        // object of zero size.
        const double scale = qMin((size.width() - 20) / qMax(1.0, w), (size.height() - 20) / qMax(1.0, h));
        p.translate((size.width() - w * scale) / 2, (size.height() - h * scale) / 2);
        p.scale(scale, scale);
        report::PreparedItem item;
        item.object = m_node.get();
        item.kind = report::objectKindOf(m_node->tag);
        item.rect = QRectF(0, 0, w, h);
        QString sample = m_sample->text();
        // An empty sample is drawn as 12345678 in the preview only; changes() still writes the
        // empty text.
        if (sample.isEmpty())
            sample = QStringLiteral("12345678");
        item.text = sample;
        report::renderItem(p, item);
    }
    // The painter's scope has ended here, so the image is finished before it becomes the label's
    // pixmap.
    m_preview->setPixmap(QPixmap::fromImage(img));
}

} // namespace tlp::designer
