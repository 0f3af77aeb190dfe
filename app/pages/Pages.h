#pragma once
// The page builders of the main window. Each builds one page on the main
// page control and returns its widgets as a typed struct; the window keeps
// the struct and hands it to the page's logic.

#include "labels/AdrEtikettPageWidgets.h"
#include "labels/ArtikelPageWidgets.h"
#include "labels/AuftrEtiPageWidgets.h"
#include "labels/QrPageWidgets.h"
#include "labels/TypenschilderPageWidgets.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

namespace tlp {

struct MenuPageWidgets
{
    QWidget* tsMenu = nullptr;
    QLabel* labMenuText = nullptr;
    QPushButton* btnMenuEtiketten = nullptr;
    QPushButton* btnMenuAdressen = nullptr;
    QPushButton* btnMenuTabelle = nullptr;
};

MenuPageWidgets buildMenuPage(QTabWidget* pages);
ArtikelPageWidgets buildArtikelPage(QTabWidget* pages);
QrPageWidgets buildQrPage(QTabWidget* pages);
QrConfigPageWidgets buildQrConfigPage(QTabWidget* pages);
TypenschilderPageWidgets buildTypenschilderPage(QTabWidget* pages);
AuftrEtiPageWidgets buildAuftrEtiPage(QTabWidget* pages);
AdrEtikettPageWidgets buildAdrEtikettPage(QTabWidget* pages);

} // namespace tlp
