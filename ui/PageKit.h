#pragma once
// Building blocks shared by the pages of the main window, so every page
// gets the same header, tool bar, captions, data fields and grids.

#include <QIcon>
#include <QString>

class QTabWidget;
class QVBoxLayout;

class QAbstractButton;
class QBoxLayout;
class QFormLayout;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSplitter;
class QTableView;
class QToolButton;
class QWidget;

namespace tlp::pagekit {

// Hint of a control: shown as tool tip and, through the status tip, in the
// message line of the window.
void setHint(QWidget* widget, const QString& hint);

// Page header: title at the left, optional extra buttons and help and close
// buttons at the right. The header is added to the page layout by the caller.
struct Header
{
    QWidget* bar = nullptr;
    QLabel* title = nullptr;
    QHBoxLayout* buttons = nullptr; // for extra buttons before help/close
    QToolButton* help = nullptr;
    QToolButton* close = nullptr;
};
Header makeHeader(QWidget* parent, const QString& titleName, const QString& titleText,
                  const QString& helpName, const QString& closeName);

// A page of the main page control: the page, its column layout and its
// header bar (title, help and close buttons), already placed in the column.
struct LabelPage
{
    QWidget* page = nullptr;
    QVBoxLayout* column = nullptr;
    Header header;
};
LabelPage makeLabelPage(QTabWidget* tabs, const QString& pageName, const QString& tabText,
                        const QString& titleName, const QString& titleText, const QString& helpName,
                        const QString& closeName);
// The page's body below the header, laid out top to bottom with the page margins.
QVBoxLayout* addPageBody(const LabelPage& page, QWidget** body);

// Small header button with icon (help, close, menu, back).
QToolButton* makeHeaderButton(QWidget* parent, const QString& name, const QIcon& icon, const QString& hint,
                              const QString& text = QString());

// Row of action buttons with a light background; add widgets to its layout.
QWidget* makeToolBar(QWidget* parent, QHBoxLayout** layout);

// Large action button of a tool bar ("&Druck", "&Vorschau", ...). A primary
// button is drawn a little stronger.
QPushButton* makeActionButton(QWidget* parent, const QString& name, const QString& text, const QIcon& icon,
                              const QString& hint = QString(), bool primary = false);

// Plain button in page content ("Alle", "Keine", "...").
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text,
                        const QString& hint = QString());

// Read-only data field showing one value of the current record.
QLabel* makeDataField(QWidget* parent, const QString& name, bool wordWrap = false, int lines = 1);

// Alignment of a field's caption in a grid: centred on a one-line field,
// at the first line of a taller one.
Qt::Alignment captionAlignment(const QWidget* field);

// Adds caption and field as one row of a grid, the caption aligned with the
// field's first line of text.
void addFieldRow(QGridLayout* grid, int row, const QString& caption, QWidget* field, int fieldColumnSpan = 1);

// Caption for a field; the buddy gets the keyboard focus on the caption's accelerator.
QLabel* makeCaption(QWidget* parent, const QString& text, QWidget* buddy = nullptr);

// Text shown as formatted (HTML) text.
QLabel* makeHtmlLabel(QWidget* parent, const QString& name, const QString& html);

// Read-only grid selecting whole rows; multiSelect allows several marked rows.
QTableView* makeGrid(QWidget* parent, const QString& name, bool multiSelect);

// List of templates or printers.
QListWidget* makeList(QWidget* parent, const QString& name);

// Splitter between the panes of a page; no pane can be collapsed away.
QSplitter* makeSplitter(QWidget* parent, const QString& name, Qt::Orientation orientation);

// The side panel of the pages that choose from lists: the template list
// ("Vorlage") above the printer list ("Drucker") in a vertical splitter.
// Each list sits in a group named after it ("flbxDruckformularQR" in
// "grpDruckformularQR", "lbxDruckerQr" in "grpDruckerQr"); the template
// group's column takes further buttons below the list.
struct ReportPanel
{
    QSplitter* panel = nullptr;
    QVBoxLayout* templateColumn = nullptr;
    QListWidget* templateList = nullptr;
    QListWidget* printerList = nullptr;
};
ReportPanel makeReportPanel(QWidget* parent, const QString& panelName, const QString& templateListName,
                            const QString& printerListName);

// The page's content at the left and its side panel at the right of a
// horizontal splitter named `name`; the content takes the extra width.
QSplitter* makeSideBySide(QWidget* parent, const QString& name, QWidget* content, QWidget* side);

// Titled group box with the standard margins.
QGroupBox* makeGroup(QWidget* parent, const QString& name, const QString& title);

// Title of a section inside a page ("Serienummern:", "Positionen mit Cases:").
QLabel* makeSectionTitle(QWidget* parent, const QString& text, const QString& name = QString());

// Margins and spacing used throughout the pages.
constexpr int kMargin = 10;
constexpr int kSpacing = 8;

} // namespace tlp::pagekit
