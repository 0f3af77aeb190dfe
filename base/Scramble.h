#pragma once
// Scrambled text forms of stored passwords and server settings. This hides
// them from a casual reader; it is no encryption.
//
// Current form: per plain character two random decimal digits, then its byte
// in the ANSI code page (AnsiCodePage.h) combined with the mask by
// exclusive-or, as two upper-case hex digits. Older form (read only): one
// character per plain character, shifted by the text length, the position
// and the addend.

#include <QString>
#include <cstdint>

namespace tlp {

class ProfileFile;

// The one-byte constants of both forms. They must equal those of the program that
// wrote the settings; the installation's INI file can set them
// ([Options] ScrambleMask, ScrambleAddend).
struct ScrambleKeys
{
    static constexpr uint8_t defaultMask = 0xA5;
    static constexpr uint8_t defaultAddend = 0x2B;
    uint8_t mask = defaultMask;
    uint8_t addend = defaultAddend;
};

ScrambleKeys scrambleKeys();
void setScrambleKeys(const ScrambleKeys& keys);

// Reads one key value as written in the INI file: decimal ("165"), or hex
// with "$" or "0x" ("$A5", "0xA5"). An empty text keeps the default. Returns
// false for anything else or a value beyond 255; *error then names the value.
bool parseScrambleKey(const QString& text, uint8_t defaultValue, uint8_t* value, QString* error);

// Reads [Options] ScrambleMask and ScrambleAddend into *keys (a key that is
// missing or wrong keeps the built-in value). Returns false when a value is
// wrong; *error then names the key and the value.
bool readScrambleKeys(const ProfileFile& ini, ScrambleKeys* keys, QString* error);

// `key` is not used: the configured mask is always applied.
QString ScrambleText(const QString& plain, uint8_t key = 0);
QString UnscrambleText(const QString& text, uint8_t key = 0);
QString UnscrambleTextOld(const QString& text);

} // namespace tlp
