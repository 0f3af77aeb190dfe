/*
 * Gathers the pointers to every widget of the type-plate page in one struct, each null until the
 * page builder fills it, so the page logic can be handed the whole set at once. typenTexte() lists
 * the ten text fields in their numbered order, so code that reads, shows or stores the ten texts
 * can index them 0 to 9 in step.
 */
#pragma once
// The widgets of the type-plate page, as the page builder creates them; the
// page logic receives this struct.

#include <QList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;
class QWidget;

namespace tlp {

class CopiesSpinBox;

// A plain aggregate that owns nothing: the widgets belong to their Qt parents, and a copy of the
// struct shares the same widget pointers.
struct TypenschilderPageWidgets
{
    QWidget* tsTypenschilder = nullptr;
    QLabel* labTypenschilderCaption = nullptr;
    QToolButton* LMDSpeedButton4 = nullptr;
    QToolButton* btnCloseTypenschilder = nullptr;
    QPushButton* btnDruckStartTypenschilder = nullptr;
    QPushButton* btnPreviewStartTypenschilder = nullptr;
    QPushButton* btnUpdateFileListTypenschilder = nullptr;
    QPushButton* btnEditReportTypenschilder = nullptr;
    QComboBox* cboDruckformularTypenschilder = nullptr;
    CopiesSpinBox* editAnzKopienTypenschilder = nullptr;
    QComboBox* cboDruckerTypenschilder = nullptr;
    QLineEdit* editAuftrNr = nullptr;
    QLineEdit* editArtNr = nullptr;
    QPushButton* btnMarkAll = nullptr;
    QPushButton* btnMarkNone = nullptr;
    QTableView* grdSeriennummern = nullptr;
    QLineEdit* LMDEdit1 = nullptr;
    QLineEdit* LMDEdit2 = nullptr;
    QLineEdit* LMDEdit3 = nullptr;
    QLineEdit* LMDEdit4 = nullptr;
    QLineEdit* LMDEdit5 = nullptr;
    QLineEdit* LMDEdit6 = nullptr;
    QLineEdit* LMDEdit7 = nullptr;
    QLineEdit* LMDEdit8 = nullptr;
    QLineEdit* LMDEdit9 = nullptr;
    QLineEdit* LMDEdit10 = nullptr;

    // LMDEdit1 ... LMDEdit10
    QList<QLineEdit*> typenTexte() const
    {
        // Builds a new list on each call; a field still null appears as a null entry and is not
        // skipped.
        return {LMDEdit1, LMDEdit2, LMDEdit3, LMDEdit4, LMDEdit5,
                LMDEdit6, LMDEdit7, LMDEdit8, LMDEdit9, LMDEdit10};
    }
};

} // namespace tlp
