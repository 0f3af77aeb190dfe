// Texts of the label pages, the database layer and the message seam in the
// English catalogue: grid captions and dialog texts follow the language at
// the time they are shown, also for objects built before the switch, while
// keys (field names, the stderr kinds) stay as they are.

#include "../db/SqliteFixture.h"
#include "app/Localization.h"
#include "db/AdoQueryModel.h"
#include "labels/AuftrEtiLabels.h"
#include "labels/ReportMachinery.h"
#include "labels/RunContext.h"
#include "platform/QtMessageService.h"
#include "platform/StderrMessageService.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <memory>

// The catalogues are resources of the program's library (outside any
// namespace: the macro declares the initialiser where it stands).
static void initTranslations()
{
    Q_INIT_RESOURCE(translations);
}

using namespace tlp;

namespace {

class LabelsTranslation : public tlp::test::SqliteFixture
{
  protected:
    void SetUp() override
    {
        SqliteFixture::SetUp();
        initTranslations();
        ASSERT_TRUE(Localizer::instance().initialise());
    }
    void TearDown() override
    {
        Localizer::instance().SwitchToExt(QStringLiteral("NTV"));
        SqliteFixture::TearDown();
    }
    static void english() { ASSERT_TRUE(Localizer::instance().SwitchToExt(QStringLiteral("ENU"))); }
};

} // namespace

TEST_F(LabelsTranslation, GridCaptionsFollowTheLanguageWhenShown)
{
    // Declared in German before the switch, as the pages do at start.
    query.addField("BEZ", FieldType::ftString, 40, QStringLiteral("Bezeichnung"), 20);
    query.addField("MENGE", FieldType::ftInteger, 0, QStringLiteral("Anzahl\nKisten"), 6);
    query.addField("ARTNR", FieldType::ftString, 20);
    query.SQL = QStringList{"SELECT BEZ, MENGE, ARTNR FROM MART"};
    query.Open();
    AdoQueryModel model(&query);
    ASSERT_EQ(model.columnCount(), 3);
    auto caption = [&](int c) { return model.headerData(c, Qt::Horizontal).toString(); };
    EXPECT_EQ(caption(0), "Bezeichnung");
    EXPECT_EQ(caption(1), "Anzahl\nKisten");

    english();
    EXPECT_EQ(caption(0), "Description");
    EXPECT_EQ(caption(1), "No. of\ncases");
    EXPECT_EQ(caption(2), "ARTNR"); // no caption: the field name, untranslated
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, AdoQueryModel::RawValueRole).toString(), "MENGE");
    EXPECT_EQ(query.fieldDef(0).DisplayLabel, "Bezeichnung");

    Localizer::instance().SwitchToExt(QStringLiteral("NTV"));
    EXPECT_EQ(caption(0), "Bezeichnung");
}

TEST_F(LabelsTranslation, MessagesOfPagesAndDatabaseLayerInEnglish)
{
    english();

    // A refused run without a template.
    RunContext ctx;
    ReportMachinery machinery(ctx);
    EXPECT_TRUE(machinery.refuseWithoutTemplate(ChooserSet{}));
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.last().task.instruction, "No form selected!");
    EXPECT_EQ(msgs.last().task.content, "You have not selected a form; nothing can be printed!");
    EXPECT_EQ(AuftrEtiLabels::notLoaded(),
              "The order data could not be read completely.[LF]Nothing will be printed.");

    // A failed connection: the warning and the driver's reason.
    msgs.clear();
    DbSettings s = settings;
    s.strDatabaseName = QStringLiteral("nowhere.db");
    AdoConnection other;
    EXPECT_FALSE(MakeADOConnectionString(other, s).connected);
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_TRUE(msgs.last().text.startsWith("An error occurred while connecting to the database server.\r\n\r\n"))
        << msgs.last().text.toStdString();
    EXPECT_TRUE(msgs.last().text.contains("does not exist")) << msgs.last().text.toStdString();
    // The protocol line stays a German support line.
    ASSERT_FALSE(msgs.protocolLines().isEmpty());
    EXPECT_TRUE(msgs.protocolLines().first().startsWith("Datenbank-Verbindung fehlgeschlagen"));
}

TEST_F(LabelsTranslation, MessageSeamInEnglish)
{
    english();
    EXPECT_EQ(taskDialogTitle(TaskDlgIcon::Error), "Error");
    EXPECT_EQ(taskDialogTitle(TaskDlgIcon::Question), "Selection");

    std::unique_ptr<QMessageBox> box(QtMessageService::createMessageBox(
        QStringLiteral("x"), MsgDlgType::Confirmation, MsgDlgButton::Yes | MsgDlgButton::No | MsgDlgButton::All));
    QStringList captions;
    for (QAbstractButton* b : box->buttons())
        captions << b->text();
    EXPECT_TRUE(captions.contains("&All")) << captions.join('|').toStdString();

    // The kinds on stderr are keys for automation and stay as documented.
    EXPECT_EQ(StderrMessageService::formatBlock(QStringLiteral("FEHLER"), QStringLiteral("Error")),
              "[FEHLER] Error\n");
}
