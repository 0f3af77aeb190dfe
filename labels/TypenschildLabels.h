#pragma once
// The type-plate page: one plate per marked serial number of a production
// order (or of an article), with the ten texts of the article stored before
// every print and preview and at close; after printing for an order, the
// order head records who printed and when.

#include "labels/LabelPageUnit.h"
#include "labels/TypenschilderPageWidgets.h"

#include <QDate>
#include <functional>

namespace tlp {

class AdoQueryModel;
class TypenschildData;

class TypenschildLabels : public LabelPageUnit
{
    Q_OBJECT
  public:
    // `printerSlot` and `templateSlot` hold the remembered printer and template.
    TypenschildLabels(RunContext& ctx, const TypenschilderPageWidgets& widgets, QLabel* printerSlot,
                      QLabel* templateSlot, ReportMachinery& machinery, TypenschildData& data,
                      QObject* parent = nullptr);
    ~TypenschildLabels() override;

    // Engine settings key, printers, template folder and list, remembered
    // choices; the order and article numbers; /READONLY.
    void pageSetUp();

    void LoadSeriennummern();
    // Reads the ten texts of the article into the fields. After a failed
    // read the fields keep what they show and the stored texts count as not
    // read: the user is told once, and they are never saved over until they
    // have been read.
    bool LoadTypenTexte();
    // Stores the ten texts and reads them back, unless they are read-only or
    // the stored ones were not read (then nothing is written). False when
    // the save or the reading back failed.
    bool SaveTypenTexte();
    bool textsRead() const { return m_textsRead; }
    // The ten fields are editable (no /READONLY); LMDEdit1 stands for all.
    bool textsEditable() const;

    // The handlers. False when nothing was printed or shown.
    bool btnDruckStartTypenschilderClick(bool preview);
    void btnMarkAllClick();
    void btnMarkNoneClick();
    void btnEditReportTypenschilderClick();

    // Grid rows marked with Ctrl+click or Shift+click, in row order.
    QList<int> markedRows() const;
    void toggleMark(int row);

    // Today, for the print stamp; tests replace it.
    std::function<QDate()> today = [] { return QDate::currentDate(); };

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void connectWidgets();
    QString currentInventarNr() const;
    QString currentField(const char* name) const;
    QStringList texts() const;
    void showTexts(const QStringList& texts);
    // Before a print or preview: texts that could not be read are read
    // now. False when they still cannot be, or when they differ from what
    // the fields showed (shown now, to be checked first); the user is told.
    bool textsReady();
    // A run of plates stopped at the current plate; `printed`: the plate
    // itself was printed; `rest`: the marked plates after it.
    void tellRunStopped(bool printed, int rest) const;

    TypenschilderPageWidgets w;
    TypenschildData& m_data;
    AdoQueryModel* m_model = nullptr;
    bool m_textsRead = false;
    bool m_toldNotRead = false;
};

} // namespace tlp
