/*
 * Holds references to the run context and the report machinery and its own copy of the page's
 * chooser set. It gives derived page units the chooser set-up, the refresh of the template list
 * and button actions whose errors are shown.
 */
#include "labels/LabelPageUnit.h"

#include "labels/LabelErrors.h"
#include "labels/RunContext.h"

#include <QAbstractButton>

namespace tlp {

LabelPageUnit::LabelPageUnit(RunContext& ctx, ReportMachinery& machinery, const ChooserSet& choosers,
                             QObject* parent)
    : QObject(parent), m_ctx(ctx), m_machinery(machinery), m_choosers(choosers)
{
}

void LabelPageUnit::setUpChoosers(const QString& settingsKey, const QString& subFolder,
                                  const QString& hintPrefix, QLabel* fallbackSlot)
{
    if (!settingsKey.isEmpty())
        m_machinery.frxReport1.IniFile = settingsKey;
    m_machinery.setUpPage(m_choosers, subFolder, hintPrefix, fallbackSlot ? fallbackSlot : m_choosers.printerSlot);
}

void LabelPageUnit::updateTemplateCombo()
{
    // The name is read before the combo is refilled so that it can be selected again afterwards.
    const QString chosen = ReportMachinery::selectedTemplateName(m_choosers);
    ReportMachinery::fillTemplateCombo(m_choosers.templateCombo, m_ctx.sFormDirectory);
    ReportMachinery::selectTemplate(m_choosers, chosen);
}

void LabelPageUnit::onClick(QAbstractButton* button, std::function<void()> action)
{
    // A null button is ignored. The connection has this unit as its context, so it ends when the
    // unit is destroyed.
    if (button)
        connect(button, &QAbstractButton::clicked, this, [action = std::move(action)] { runGuarded(action); });
}

} // namespace tlp
