/*
 * Shows message boxes and task dialogs with Qt Widgets and returns which button closed them as an
 * integer result. Each public call hands over to one shared StderrMessageService when the
 * application object is not a QApplication. createMessageBox and createTaskDialog build the
 * dialogs and tag each button with its result in a dynamic property; messageBox and taskDialog run
 * them modally, centred on the primary screen, and read that property back. Message, label and
 * button texts get their line breaks normalised to '\n'.
 */
#include "platform/QtMessageService.h"

#include "platform/StderrMessageService.h"

#include <QApplication>
#include <QCommandLinkButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <memory>

namespace tlp {

namespace {

bool haveWidgets()
{
    // qobject_cast gives null for a QCoreApplication or QGuiApplication and when no application
    // object exists, so all those cases use the console.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

StderrMessageService& consoleFallback()
{
    // One fallback instance for the whole process, created on first use.
    static StderrMessageService s;
    return s;
}

void centreOnScreen(QWidget* w)
{
    // adjustSize comes first so width and height are final before centring; without a primary
    // screen the window stays where Qt places it.
    w->adjustSize();
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
}

struct ButtonMap
{
    MsgDlgButton flag;
    QMessageBox::StandardButton standard;
    int result;
};

// No standard "All" button exists: it gets a button of its own.
constexpr ButtonMap kButtons[] = {
    {MsgDlgButton::Yes, QMessageBox::Yes, mrYes},
    {MsgDlgButton::No, QMessageBox::No, mrNo},
    {MsgDlgButton::OK, QMessageBox::Ok, mrOk},
    {MsgDlgButton::Cancel, QMessageBox::Cancel, mrCancel},
    {MsgDlgButton::Abort, QMessageBox::Abort, mrAbort},
    {MsgDlgButton::Retry, QMessageBox::Retry, mrRetry},
    {MsgDlgButton::Ignore, QMessageBox::Ignore, mrIgnore},
    {MsgDlgButton::NoToAll, QMessageBox::NoToAll, mrNoToAll},
    {MsgDlgButton::YesToAll, QMessageBox::YesToAll, mrYesToAll},
    {MsgDlgButton::Help, QMessageBox::Help, mrHelp},
    {MsgDlgButton::Close, QMessageBox::Close, mrClose},
};

// Dynamic property names under which buttons and the task dialog carry their result codes.
const char* const kResultProperty = "tlpModalResult";
const char* const kTaskIdProperty = "tlpTaskId";

QString toDisplayText(QString s)
{
    // "\r\n" is replaced before a lone '\r', otherwise each "\r\n" would turn into two line
    // breaks.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\r', u'\n');
    return s;
}

// Task dialog texts may hold links; everything else in them is plain text.
QLabel* textLabel(const QString& raw, QWidget* parent)
{
    const QString text = toDisplayText(raw);
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    // A label becomes rich text only when it holds "<a " in any case; '\n' is then turned into
    // <br>, since rich text would otherwise drop the line breaks.
    if (text.contains(QStringLiteral("<a "), Qt::CaseInsensitive)) {
        QString html = text;
        html.replace(u'\n', QStringLiteral("<br>"));
        label->setTextFormat(Qt::RichText);
        label->setText(html);
        label->setOpenExternalLinks(true);
        label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    } else {
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    return label;
}

// *any tells whether the request has an icon at all; for other values the returned pixmap is only
// a placeholder the caller does not show.
QStyle::StandardPixmap pixmapFor(TaskDlgIcon icon, bool* any)
{
    *any = true;
    switch (icon) {
    case TaskDlgIcon::Warning:
        return QStyle::SP_MessageBoxWarning;
    case TaskDlgIcon::Question:
        return QStyle::SP_MessageBoxQuestion;
    case TaskDlgIcon::Error:
        return QStyle::SP_MessageBoxCritical;
    case TaskDlgIcon::Information:
        return QStyle::SP_MessageBoxInformation;
    case TaskDlgIcon::Shield:
        return QStyle::SP_VistaShield;
    default:
        *any = false;
        return QStyle::SP_MessageBoxInformation;
    }
}

} // namespace

QMessageBox* QtMessageService::createMessageBox(const QString& text, MsgDlgType type, MsgDlgButtons buttons)
{
    auto* box = new QMessageBox;
    box->setWindowTitle(QGuiApplication::applicationDisplayName());
    switch (type) {
    case MsgDlgType::Warning:
        box->setIcon(QMessageBox::Warning);
        break;
    case MsgDlgType::Error:
        box->setIcon(QMessageBox::Critical);
        break;
    case MsgDlgType::Information:
        box->setIcon(QMessageBox::Information);
        break;
    case MsgDlgType::Confirmation:
        box->setIcon(QMessageBox::Question);
        break;
    case MsgDlgType::Custom:
        box->setIcon(QMessageBox::NoIcon);
        break;
    }
    box->setTextFormat(Qt::PlainText);
    box->setText(toDisplayText(text));
    // No buttons at all gives an OK button, so the box can always be answered.
    if (!buttons)
        buttons = MsgDlgButton::OK;

    for (const ButtonMap& m : kButtons) {
        if (buttons.testFlag(m.flag))
            box->addButton(m.standard)->setProperty(kResultProperty, m.result);
    }
    if (buttons.testFlag(MsgDlgButton::All)) {
        QPushButton* all = box->addButton(QCoreApplication::translate("tlp::QtMessageService", "&Alle"),
                                          QMessageBox::AcceptRole);
        all->setProperty(kResultProperty, int(mrAll));
    }
    // Default: OK, else Yes, else Retry; Escape: Cancel, else No, else OK.
    for (auto s : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::Retry}) {
        if (QAbstractButton* b = box->button(s)) {
            box->setDefaultButton(static_cast<QPushButton*>(b));
            break;
        }
    }
    for (auto s : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok}) {
        if (QAbstractButton* b = box->button(s)) {
            box->setEscapeButton(b);
            break;
        }
    }
    return box;
}

int QtMessageService::resultOf(QMessageBox* box)
{
    QAbstractButton* clicked = box->clickedButton();
    // Closing the box without any button counts as Cancel.
    if (!clicked)
        return mrCancel;
    return clicked->property(kResultProperty).toInt();
}

int QtMessageService::messageBox(const QString& text, MsgDlgType type, MsgDlgButtons buttons, int helpCtx)
{
    if (!haveWidgets())
        return consoleFallback().messageBox(text, type, buttons, helpCtx);
    // The box has no parent, so the unique_ptr deletes it after exec().
    std::unique_ptr<QMessageBox> box(createMessageBox(text, type, buttons));
    centreOnScreen(box.get());
    box->exec();
    return resultOf(box.get());
}

QDialog* QtMessageService::createTaskDialog(const TaskDialogRequest& r)
{
    auto* dlg = new QDialog;
    dlg->setWindowTitle(taskDialogTitle(r.icon));
    // The property only changes when a button calls finish, so Escape or closing the window
    // returns idCancel.
    dlg->setProperty(kTaskIdProperty, int(idCancel)); // closing the window cancels
    auto* layout = new QVBoxLayout(dlg);

    auto* top = new QHBoxLayout;
    bool hasIcon = false;
    const QStyle::StandardPixmap sp = pixmapFor(r.icon, &hasIcon);
    if (hasIcon) {
        auto* icon = new QLabel(dlg);
        icon->setObjectName(QStringLiteral("taskIcon"));
        const int size = dlg->style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        icon->setPixmap(dlg->style()->standardIcon(sp).pixmap(size, size));
        icon->setAlignment(Qt::AlignTop);
        top->addWidget(icon);
    }
    auto* texts = new QVBoxLayout;
    QLabel* instruction = textLabel(r.instruction, dlg);
    instruction->setObjectName(QStringLiteral("taskInstruction"));
    QFont f = instruction->font();
    f.setBold(true);
    // The instruction stands out in bold at 1.25 times the label font's size.
    f.setPointSizeF(f.pointSizeF() * 1.25);
    instruction->setFont(f);
    texts->addWidget(instruction);
    if (!r.content.isEmpty()) {
        QLabel* content = textLabel(r.content, dlg);
        content->setObjectName(QStringLiteral("taskContent"));
        texts->addWidget(content);
    }
    top->addLayout(texts, 1);
    layout->addLayout(top);

    // finish stores the id before done(), because taskDialog reads the property, not exec()'s
    // return value.
    auto finish = [dlg](int id) {
        dlg->setProperty(kTaskIdProperty, id);
        dlg->done(id);
    };

    for (int i = 0; i < r.customButtons.size(); ++i) {
        auto* link = new QCommandLinkButton(toDisplayText(r.customButtons.at(i)), dlg);
        // Custom buttons get ids from 100 upward in request order, so the third gets 102;
        // defaultButton is compared with these ids and with the common ones alike.
        const int id = 100 + i;
        link->setObjectName(QStringLiteral("taskButton%1").arg(id));
        link->setProperty(kTaskIdProperty, id);
        link->setDefault(id == r.defaultButton);
        QObject::connect(link, &QAbstractButton::clicked, dlg, [finish, id] { finish(id); });
        layout->addWidget(link);
    }

    if (!r.expandedText.isEmpty()) {
        auto* toggle =
            new QPushButton(QCoreApplication::translate("tlp::QtMessageService", "Details einblenden"), dlg);
        toggle->setObjectName(QStringLiteral("taskDetailsToggle"));
        toggle->setCheckable(true);
        // Keeps the toggle from becoming the button that Enter presses.
        toggle->setAutoDefault(false);
        QLabel* expanded = textLabel(r.expandedText, dlg);
        expanded->setObjectName(QStringLiteral("taskExpanded"));
        expanded->setVisible(false);
        QObject::connect(toggle, &QPushButton::toggled, dlg, [toggle, expanded, dlg](bool on) {
            expanded->setVisible(on);
            toggle->setText(on ? QCoreApplication::translate("tlp::QtMessageService", "Details ausblenden")
                               : QCoreApplication::translate("tlp::QtMessageService", "Details einblenden"));
            // Lets the dialog grow and shrink with the details text.
            dlg->adjustSize();
        });
        layout->addWidget(toggle, 0, Qt::AlignLeft);
        layout->addWidget(expanded);
    }

    struct Common
    {
        TaskDlgButton flag;
        QDialogButtonBox::StandardButton standard;
        int id;
    };
    static constexpr Common kCommon[] = {
        {TaskDlgButton::OK, QDialogButtonBox::Ok, idOk},
        {TaskDlgButton::Yes, QDialogButtonBox::Yes, idYes},
        {TaskDlgButton::No, QDialogButtonBox::No, idNo},
        {TaskDlgButton::Cancel, QDialogButtonBox::Cancel, idCancel},
        {TaskDlgButton::Retry, QDialogButtonBox::Retry, idRetry},
        {TaskDlgButton::Close, QDialogButtonBox::Close, idClose},
    };
    TaskDlgButtons common = r.commonButtons;
    // With neither common nor custom buttons an OK button is added, so the dialog can be answered
    // with more than closing it.
    if (!common && r.customButtons.isEmpty())
        common = TaskDlgButton::OK;
    if (common) {
        auto* box = new QDialogButtonBox(dlg);
        // Buttons are added in table order, though QDialogButtonBox places them according to the
        // platform's button layout.
        for (const Common& c : kCommon) {
            if (!common.testFlag(c.flag))
                continue;
            QPushButton* b = box->addButton(c.standard);
            b->setProperty(kTaskIdProperty, c.id);
            b->setDefault(c.id == r.defaultButton);
            const int id = c.id;
            QObject::connect(b, &QAbstractButton::clicked, dlg, [finish, id] { finish(id); });
        }
        layout->addWidget(box);
    }

    if (!r.footer.isEmpty()) {
        auto* footer = new QHBoxLayout;
        auto* icon = new QLabel(dlg);
        const int size = dlg->style()->pixelMetric(QStyle::PM_SmallIconSize);
        icon->setPixmap(dlg->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(size, size));
        icon->setAlignment(Qt::AlignTop);
        footer->addWidget(icon);
        QLabel* text = textLabel(r.footer, dlg);
        text->setObjectName(QStringLiteral("taskFooter"));
        footer->addWidget(text, 1);
        layout->addLayout(footer);
    }
    return dlg;
}

int QtMessageService::taskDialog(const TaskDialogRequest& request)
{
    if (!haveWidgets())
        return consoleFallback().taskDialog(request);
    std::unique_ptr<QDialog> dlg(createTaskDialog(request));
    centreOnScreen(dlg.get());
    dlg->exec();
    // The result comes from the property finish set, or idCancel when no button was clicked.
    return dlg->property(kTaskIdProperty).toInt();
}

void QtMessageService::plainMessage(const QString& text)
{
    if (!haveWidgets()) {
        consoleFallback().plainMessage(text);
        return;
    }
    // A plain message needs no answer, so the result of the box is not read.
    std::unique_ptr<QMessageBox> box(createMessageBox(text, MsgDlgType::Information, MsgDlgButton::OK));
    box->setWindowTitle(QGuiApplication::applicationDisplayName());
    centreOnScreen(box.get());
    box->exec();
}

} // namespace tlp
