#pragma once
// What the units of the label pages share: the run context, the report
// machinery and the page's template and printer choosers with their
// remembered slots; the page set-up of the choosers, "Liste aktualisieren"
// of a template drop-down, and buttons whose action's error is shown.

#include "labels/ReportMachinery.h"

#include <QObject>
#include <functional>

class QAbstractButton;

namespace tlp {

struct RunContext;

class LabelPageUnit : public QObject
{
    Q_OBJECT
  public:
    // The page's template and printer choosers with the remembered slots.
    ChooserSet choosers() const { return m_choosers; }

  protected:
    LabelPageUnit(RunContext& ctx, ReportMachinery& machinery, const ChooserSet& choosers, QObject* parent);

    // The page set-up of the choosers: the engine settings key (empty: the
    // component keeps its own), the printers with the remembered one
    // selected (else the default printer, written into `fallbackSlot`, by
    // default the page's printer slot), the kind's template folder below the
    // form folder with its templates, and the remembered template.
    void setUpChoosers(const QString& settingsKey, const QString& subFolder, const QString& hintPrefix,
                       QLabel* fallbackSlot = nullptr);
    // "Liste aktualisieren" of a template drop-down: the folder is listed
    // anew; the chosen template stays chosen while it is there.
    void updateTemplateCombo();
    // A click on `button` runs `action`; an error it raises is shown.
    void onClick(QAbstractButton* button, std::function<void()> action);

    RunContext& m_ctx;
    ReportMachinery& m_machinery;
    ChooserSet m_choosers;
};

} // namespace tlp
