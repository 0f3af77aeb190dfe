#pragma once
// The help pages: a page of the product wiki when the installation names the
// wiki's address ([Options] WikiUrl), otherwise the short help pages that ship
// with the program. Either opens in the default browser through the shell's
// open action. The shipped pages follow the interface language where they
// exist in it.

#include <QString>

namespace tlp {

class TFrmMainTalomirLabelPrint;

// Topics of the wiki and of the shipped pages.
namespace help {
inline const QString kArtikel = QStringLiteral("Etikettendruck_Allgemeines");
inline const QString kCloud = QStringLiteral("Artikeldokumente_in_der_Cloud");
inline const QString kAdressen = QStringLiteral("Etikettendruck_Adress-Etiketten");
// Only shipped: the wiki has no page for type plates and order labels.
inline const QString kTypenschilderAuftraege = QStringLiteral("Etikettendruck_Typenschilder_und_Auftraege");
} // namespace help

// The help topic of a page of PageControlMain (by its name) as the wiki
// knows it; empty for pages without one.
QString WikiTopicForPage(const QString& pageName);
// The topic of the shipped pages; empty for the menu page.
QString ShippedTopicForPage(const QString& pageName);

// Opens the wiki page `sTitel` (the wiki's start page when empty): the base
// address + "/index.php?title=" + the title. Without a wiki address the
// shipped page of that topic opens instead (the overview for an empty or
// unknown topic). The result of the open action is not checked.
void ShowTalomirWiki(const QString& sTitel, const QString& wikiUrl);

// What the help buttons of the label pages do: the topic of the page shown,
// nothing on a page without a topic.
void ShowHelpForPage(const QString& pageName, const QString& wikiUrl);

// The shipped page of `topic` as a file the browser can open: in the
// installed data folder's "hilfe" folder where the program is installed,
// otherwise written from the program's own copy to the user's cache folder
// with the other pages, so links between them work. The overview for an
// unknown topic; empty when the pages cannot be written. The pages are in
// `language` (ISO 639-1, "en") where the program ships them in it, otherwise
// German.
QString ShippedHelpFile(const QString& topic, const QString& language);
// The same with the installed data folder given (empty: none).
QString ShippedHelpFile(const QString& topic, const QString& language, const QString& dataFolder);
// The same in the language of the interface.
QString ShippedHelpFile(const QString& topic);

// The language of the interface as ISO 639-1 ("en"); empty for German.
QString HelpLanguage();

// Connects the help buttons of `window` with ShowHelpForPage.
void ConnectHelpButtons(TFrmMainTalomirLabelPrint& window);

} // namespace tlp
