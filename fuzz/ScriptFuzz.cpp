#include "fuzz/Targets.h"

#include "report/Engine.h"
#include "report/data/TableDataSet.h"
#include "report/model/TemplateWriter.h"

#include <QStringList>

namespace tlp::fuzz {

namespace {

using namespace tlp::report;

// A small label sheet whose objects and events carry the names the seeds
// use: every kind of handler, a memo calling a script function, a picture,
// a data band over "T" with a footer, and a band shown only by the script.
const char kTemplate[] = R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport Version="6.9" ScriptLanguage="PascalScript" ScriptText.Text="%1"
    OnStartReport="ReportStart" OnStopReport="ReportStop">
<TfrxDataPage Name="Data"><TfrxADOQuery Name="Query1" UserName="Query1"/></TfrxDataPage>
<TfrxReportPage Name="Page1" PaperWidth="100" PaperHeight="80" LeftMargin="5" RightMargin="5" TopMargin="5"
    BottomMargin="5" OnBeforePrint="PageBefore" OnManualBuild="PageBuild">
 <TfrxReportTitle Name="ReportTitle1" Left="0" Top="0" Width="340" Height="20" OnBeforePrint="TitleBefore">
  <TfrxMemoView Name="Memo1" Left="0" Top="0" Width="300" Height="18" OnBeforePrint="Memo1Before"
      OnAfterData="Memo1AfterData" OnAfterPrint="Memo1After" Text="[Total] [Twice(2)] [Page#]"/>
 </TfrxReportTitle>
 <TfrxMasterData Name="MasterData1" Left="0" Top="40" Width="340" Height="20" DataSet="T" DataSetName="T"
     OnBeforePrint="BandBefore" OnAfterPrint="BandAfter">
  <TfrxMemoView Name="Memo2" Left="0" Top="0" Width="200" Height="18" OnBeforePrint="Memo2Before"
      Text="[T.&#34;Name&#34;] [T.&#34;Qty&#34;]" DataSet="T" DataSetName="T"/>
  <TfrxPictureView Name="Picture1" Left="220" Top="0" Width="40" Height="18" OnBeforePrint="PictureBefore"/>
 </TfrxMasterData>
 <TfrxFooter Name="Footer1" Left="0" Top="70" Width="340" Height="20" OnBeforePrint="FooterBefore">
  <TfrxMemoView Name="Memo3" Left="0" Top="0" Width="300" Height="18" Text="[SUM(&#60;T.&#34;Qty&#34;&#62;)]"/>
 </TfrxFooter>
 <TfrxChild Name="Child1" Left="0" Top="100" Width="340" Height="20">
  <TfrxMemoView Name="Memo4" Left="0" Top="0" Width="300" Height="18" Text="Extra"/>
 </TfrxChild>
</TfrxReportPage>
</TfrxReport>
)";

QStringList printedTexts(const PreparedReport& report)
{
    QStringList out;
    for (const PreparedPage& page : report.pages)
        for (const PreparedItem& item : page.items)
            out << item.text;
    return out;
}

} // namespace

void script(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray xml =
        QString::fromLatin1(kTemplate).arg(QString::fromUtf8(TemplateWriter::escape(text))).toUtf8();
    QString error;
    auto t = Template::fromBytes(xml, QStringLiteral("fuzz.fr3"), &error);
    if (!t)
        return; // characters no template holds
    TableDataSet rows(QStringLiteral("T"), {QStringLiteral("Name"), QStringLiteral("Qty"), QStringLiteral("Code")},
                      {{QStringLiteral("Kabel"), 2, QStringLiteral("K-1")},
                       {QStringLiteral("Schelle ä"), -1, QString()},
                       {QVariant(), 1e300, QStringLiteral("X")}});
    PrepareContext context;
    context.dataSets = {&rows};
    context.now = QDateTime(QDate(2024, 3, 5), QTime(10, 30));
    // Lower bounds than a real run: an endless loop ends quickly here too.
    context.scriptLimits.statements = 200'000;
    context.scriptLimits.loopRounds = 50'000;
    int calls = 0;
    context.progressEveryRows = 1;
    context.progress = [&](int pages) { return ++calls < 500 && pages < 50; };
    const PreparedReport withScript = prepareReport(t, context, &error);

    // A script that does not run leaves the report as it prints without one.
    bool off = false;
    for (const QString& note : withScript.notes)
        off = off || (note.startsWith(u"Skript") && note.endsWith(u"ohne Skript gedruckt."));
    if (!off)
        return;
    context.runScripts = false;
    calls = 0;
    QString plainError;
    const PreparedReport plain = prepareReport(t, context, &plainError);
    if (printedTexts(plain) != printedTexts(withScript) || plain.pages.size() != withScript.pages.size())
        broken("a script that was switched off still changed what prints");
}

} // namespace tlp::fuzz
