#pragma once
// What a user keeps per printer and per label sheet in the remembered-choices
// file: a printer's calibration and whether it takes ZPL directly, and the
// start position on a template's sheet when the clerk asked to keep it.

#include <QString>

namespace tlp {

struct PrinterSettings
{
    bool rawZpl = false;       // the pages go to it as ZPL, past its driver
    double offsetXMm = 0;      // everything printed moves right ...
    double offsetYMm = 0;      // ... and down by this much
    double scalePercent = 100; // and grows (around the label's top-left corner)

    bool operator==(const PrinterSettings&) const = default;

    // Ranges a dialog offers and a file may hold; values outside are cut.
    static constexpr double kMaxOffsetMm = 50;
    static constexpr double kMinScale = 50, kMaxScale = 200;
};

// Settings of the printer (matched without regard to case); defaults when
// none are stored. Values out of range are cut to it.
PrinterSettings ReadPrinterSettings(const QString& userFile, const QString& printer);
// False with *error naming the file when it cannot be written.
bool WritePrinterSettings(const QString& userFile, const QString& printer, const PrinterSettings& settings,
                          QString* error);

// The kept start position (one-based) on the template's sheet; 1 when none.
int ReadStartPosition(const QString& userFile, const QString& templateName);
// position 1 forgets the template's start position.
bool WriteStartPosition(const QString& userFile, const QString& templateName, int position, QString* error);

} // namespace tlp
