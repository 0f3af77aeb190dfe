#pragma once
// A program started without the host (the designer on its own, the
// answers to --help) speaks the desktop's language (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG) where a translation exists, German otherwise.

class QCoreApplication;

namespace tlp {

// Installs the program's translation for the desktop's language and Qt's own
// for its standard texts. The caller registers the translation resources
// first (Q_INIT_RESOURCE(translations)). Returns true when a translation was
// installed; false for German and for a language without one.
bool installDesktopLanguage(QCoreApplication& app);

} // namespace tlp
