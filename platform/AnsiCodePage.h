#pragma once
// The Windows ANSI code page of the files and stored texts shared with the
// host (INI and CFG files, scrambled settings): the single-byte code page
// Windows takes from the system locale, 1252 for Western European languages,
// 1250 for Polish and its neighbours, and so on. Every byte maps to one
// character and back; bytes a code page leaves undefined map to the control
// character of the same number, as Windows does.
//
// The environment variable TALOMIR_ANSI_CODEPAGE (a number such as 1250)
// overrides the choice made from the locale.

#include <QByteArray>
#include <QString>

#include <array>

namespace tlp {

class AnsiCodePage
{
  public:
    // A code page this class does not know gives 1252.
    explicit AnsiCodePage(int number = 1252);

    static bool isSupported(int number);

    int number() const { return m_number; }

    QChar toChar(unsigned char byte) const
    {
        return byte < 0x80 ? QChar(char16_t(byte)) : QChar(m_high[byte - 0x80]);
    }
    // False when the code page has no byte for `ch`.
    bool toByte(QChar ch, char* byte) const;

    QString decode(const QByteArray& bytes) const;
    // Characters without a byte become '?', as the system's conversion does
    // (a surrogate pair gives one '?').
    QByteArray encode(const QString& text) const;
    bool fits(const QString& text) const;

  private:
    int m_number = 1252;
    std::array<char16_t, 128> m_high{};
};

// The code page Windows uses for a locale name as the environment gives it
// ("pl_PL.UTF-8", "sr_RS@latin", "C"): 1252 where nothing else is known.
int ansiCodePageForLocaleName(const QString& localeName);

// The code page of this process: TALOMIR_ANSI_CODEPAGE when it names a known
// code page, else the one of the locale of LC_ALL, LC_CTYPE or LANG (the first
// that is set). `problem` receives a text when the variable was set but not
// usable.
int ansiCodePageFromEnvironment(const QString& overrideValue, const QString& lcAll, const QString& lcCtype,
                                const QString& lang, QString* problem = nullptr);

// The process's code page, chosen from the environment on first use.
const AnsiCodePage& ansiCodePage();
// Replaces it (tests; a start-up that knows better).
void setAnsiCodePage(int number);
// Text naming why TALOMIR_ANSI_CODEPAGE was ignored, or empty.
QString ansiCodePageProblem();

} // namespace tlp
