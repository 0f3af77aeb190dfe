#pragma once
// Run-time switch of the user interface language by a three-letter code.
// "NTV" is the native interface (German, the language of the windows): only
// the plural forms of the German texts are installed ("1 Datensatz", "2
// Datensätze"). Windows language codes (ENU, FRA, PLK, ...) and ISO 639-2
// codes (eng, fra/fre, pol, ...) are accepted in any case.

#include <QString>

class QLocale;
class QTranslator;

namespace tlp {

// Qt locale name for a code: "en_US" for ENU, "en" for eng, "de" for NTV
// and the German codes, empty for a code that is not known.
QString LocaleNameForLanguageCode(const QString& code);

// True for "NTV" and the German codes: no translator is needed.
bool IsNativeLanguageCode(const QString& code);

class Localizer
{
  public:
    static Localizer& instance();

    // Prepares the translator; true when translations can be switched.
    bool initialise();
    bool initialised() const { return m_initialised; }

    // Switches the interface to `code`. An unknown code or a missing
    // translation file leaves the interface as it is. Returns true when the
    // requested language is active afterwards.
    bool SwitchToExt(const QString& code);

    // Folders searched for talomir_<locale>.qm, first hit wins: the
    // resources (":/i18n"), then the program folder, its "i18n" folder and
    // the installed data folder's (platform/InstallPaths.h).
    static QStringList translationFolders();

    QString currentLocaleName() const { return m_current; }

  private:
    Localizer() = default;
    void removeTranslators();
    void installGerman();
    void installQtTranslator(const QLocale& locale);
    // The program's catalogue for `locale` from the first folder that has
    // one; null when none has.
    static QTranslator* loadAppTranslator(const QLocale& locale);

    bool m_initialised = false;
    QString m_current;
    QTranslator* m_app = nullptr;
    QTranslator* m_qt = nullptr;
};

} // namespace tlp
