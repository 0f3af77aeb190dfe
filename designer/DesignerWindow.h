#pragma once
// The template designer window: the page canvas with rulers in the middle,
// the data tree on the left, the property editor on the right, menus and
// tool bars for files, editing, inserting, aligning and the view. It works
// on the report component's template and hands the result back to it.

#include "designer/DesignDocument.h"
#include "designer/EditOps.h"

#include <QMainWindow>
#include <functional>

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QScrollArea;
class QTabBar;

namespace tlp::report {
class Report;
}

namespace tlp::designer {

class DataTree;
class DesignCanvas;
class PropertyEditor;
class Ruler;

class DesignerWindow : public QMainWindow
{
    Q_OBJECT
  public:
    // The report supplies the template, the data sets, the variables and
    // the settings key; it receives the designed template when the window closes.
    explicit DesignerWindow(report::Report& report, QWidget* parent = nullptr);
    ~DesignerWindow() override;

    // Shows the window modally and returns when it is closed.
    void exec();

    void newTemplate();
    bool openFile(const QString& path);
    bool save();
    bool saveAs();
    bool saveTo(const QString& path);
    void showPreview();
    void pageSetup();
    void editNode(FrNode* node);
    bool editBarcode(FrNode* node);
    bool editText(QString* text, bool wholeText);

    // Folder offered by open and save (the label kind's template folder).
    void setTemplateFolder(const QString& folder) { m_folder = folder; }
    // Asks for a file name to save under; replaced by tests. Empty: cancelled.
    std::function<QString(const QString& suggestion)> askSaveFileName;

    DesignDocument* document() const { return m_doc; }
    DesignCanvas* canvas() const { return m_canvas; }
    DataTree* dataTree() const { return m_dataTree; }
    PropertyEditor* propertyEditor() const { return m_props; }
    QAction* action(const QString& objectName) const;

  Q_SIGNALS:
    void closed();

  protected:
    void closeEvent(QCloseEvent*) override;
    void showEvent(QShowEvent*) override;

  private:
    void buildActions();
    void buildMenusAndToolBars();
    void buildDocks();
    void refreshData();
    void refreshTitle();
    void refreshPages();
    void selectionChanged();
    void updateActions();
    bool confirmDiscard();
    void loadSettings();
    void saveSettings();
    QString settingsKey() const;
    void setZoomFromUser(double zoom);
    void fitPage();
    void addBand(const QString& tag);
    void removeBand();
    void moveBand(int delta);

    report::Report& m_report;
    DesignDocument* m_doc;
    DesignCanvas* m_canvas;
    QScrollArea* m_scroll;
    Ruler* m_hRuler;
    Ruler* m_vRuler;
    QTabBar* m_pageTabs;
    DataTree* m_dataTree;
    PropertyEditor* m_props;
    QComboBox* m_zoomBox;
    QLabel* m_statusPos;
    QLabel* m_statusSel;
    QActionGroup* m_insertGroup;
    QHash<QString, QAction*> m_actions;
    QString m_folder;
    bool m_fitOnShow = false;
};

} // namespace tlp::designer
