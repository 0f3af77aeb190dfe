/*
 * Reads and writes a user's per-printer settings and per-template start positions in a profile
 * file through ProfileFile. Each printer gets its own section, "Drucker " plus the encoded printer
 * name. Start positions are keys in the single "Etikettenbogen" section, named by the encoded
 * template name. Numbers are read leniently and bounded, and a failed write yields a message
 * naming the file and the key.
 */
#include "labels/PrinterSettings.h"

#include "platform/ProfileFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QUrl>
#include <cmath>

namespace tlp {

namespace {

// Printer and template names become section and key names: brackets, '='
// and line breaks would end them early.
QString encodeName(const QString& name)
{
    // The name is trimmed first, so names that differ only in surrounding spaces share a section.
    // The listed characters stay as they are; others outside the unreserved set, such as '[', ']',
    // '=', line breaks and non-ASCII letters, are percent-encoded.
    return QString::fromLatin1(QUrl::toPercentEncoding(name.trimmed(), " !#$&'()*+,/:;?@\\{}|^~`\"<>"));
}

QString printerSection(const QString& printer)
{
    return QStringLiteral("Drucker ") + encodeName(printer);
}

const QString kSheetSection = QStringLiteral("Etikettenbogen");

double readNumber(const ProfileFile& file, const QString& section, const QString& key, double fallback,
                  double low, double high)
{
    bool ok = false;
    // A decimal comma is accepted, so "1,5" reads as 1.5. An empty or non-numeric value, infinity
    // or NaN gives the fallback; anything else is clamped, so an OffsetXMm of 80 becomes 50.
    const double v = file.readString(section, key).replace(u',', u'.').toDouble(&ok);
    return ok && std::isfinite(v) ? qBound(low, v, high) : fallback;
}

QString number(double v)
{
    // Two decimals, then trailing zeros and a bare point are stripped: 1.50 becomes "1.5", 100.00
    // becomes "100" and 0.00 becomes "0".
    return QString::number(v, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QString writeError(const ProfileFile& file, const QString& key)
{
    return QCoreApplication::translate("tlp::UserCfg",
                                       "Die Datei %1 kann nicht geschrieben werden (Schlüssel %2).\n%3")
        .arg(QDir::toNativeSeparators(file.fileName()), key, file.lastError());
}

} // namespace

PrinterSettings ReadPrinterSettings(const QString& userFile, const QString& printer)
{
    PrinterSettings s;
    // Without a file or a printer name, the defaults are returned and no file is opened.
    if (userFile.isEmpty() || printer.trimmed().isEmpty())
        return s;
    const ProfileFile file(userFile);
    const QString section = printerSection(printer);
    const double m = PrinterSettings::kMaxOffsetMm;
    s.rawZpl = file.readBool(section, QStringLiteral("RawZpl"), false);
    s.offsetXMm = readNumber(file, section, QStringLiteral("OffsetXMm"), 0, -m, m);
    s.offsetYMm = readNumber(file, section, QStringLiteral("OffsetYMm"), 0, -m, m);
    s.scalePercent = readNumber(file, section, QStringLiteral("ScalePercent"), 100, PrinterSettings::kMinScale,
                                PrinterSettings::kMaxScale);
    return s;
}

bool WritePrinterSettings(const QString& userFile, const QString& printer, const PrinterSettings& s,
                          QString* error)
{
    ProfileFile file(userFile);
    const QString section = printerSection(printer);
    const std::pair<QString, QString> values[] = {
        {QStringLiteral("RawZpl"), s.rawZpl ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("OffsetXMm"), number(s.offsetXMm)},
        {QStringLiteral("OffsetYMm"), number(s.offsetYMm)},
        {QStringLiteral("ScalePercent"), number(s.scalePercent)},
    };
    // Writing stops at the first key that fails, and keys written before it stay changed.
    for (const auto& [key, value] : values)
        if (!file.writeString(section, key, value)) {
            if (error)
                *error = writeError(file, key);
            return false;
        }
    return true;
}

int ReadStartPosition(const QString& userFile, const QString& templateName)
{
    if (userFile.isEmpty() || templateName.trimmed().isEmpty())
        return 1;
    const ProfileFile file(userFile);
    // A stored value below 1 reads as 1.
    return qMax(1, file.readInteger(kSheetSection, encodeName(templateName), 1));
}

bool WriteStartPosition(const QString& userFile, const QString& templateName, int position, QString* error)
{
    ProfileFile file(userFile);
    const QString key = encodeName(templateName);
    // A position of 1 or less is written as an empty value.
    if (file.writeString(kSheetSection, key, position > 1 ? QString::number(position) : QString()))
        return true;
    if (error)
        *error = writeError(file, key);
    return false;
}

} // namespace tlp
