#pragma once
// The program's label machinery in the main window and the first showing:
// the page the mode flags pick, its page set-up and data load, the status
// bar, the multi-warehouse flag and the automatic print.

#include "db/AdoConnection.h"
#include "db/AdoQuery.h"
#include "labels/ArtikelLabels.h"

#include <QObject>
#include <functional>
#include <memory>

namespace tlp {

class AdrEtikettData;
class AdrEtikettLabels;
class ArtikelData;
class ArtikelDocData;
class ArtikelLabels;
class CloudUpload;
class QrConfig;
class QrLabels;
class AuftrEtiData;
class AuftrEtiLabels;
class TypenschildData;
class TypenschildLabels;
class ReportMachinery;
class TFrmMainTalomirLabelPrint;
struct RunContext;
struct StartUpHooks;

// Steps of other label kinds and window parts that the start sequence calls;
// an empty one does nothing.
struct StartSequenceSteps
{
    std::function<void()> LoadArtikelBilder;
    std::function<void()> CheckUpdate;
    // Styling of the main window with the appearance of the run context.
    std::function<void()> StyleWindow;
};

class StartSequence : public QObject, private ArtikelPageSource
{
    Q_OBJECT
  public:
    explicit StartSequence(TFrmMainTalomirLabelPrint& window);
    ~StartSequence() override;

    // The start sequence of the first showing.
    void FormShow();
    // The automatic print: once, then the window closes (not after an error
    // the print raised).
    void TimerAutoPrintTimer();
    // bMultiLager := parameter "MultiLager" with variant "1" exists.
    void ReadMultiLager();
    // The user's branch from ~TALUSER into panFiliale.
    void lookUpBranch();

    // Connection and user check as the creation of the window needs them.
    void connect();
    bool CheckAnmeldung();

    // The item search of the article page: true on OK, with the chosen item.
    bool suchMArtEinz(ArtikelLabels::ChosenItem& item);

    StartSequenceSteps steps;

    AdoConnection ADOConnection1;
    AdoQuery qry1Ado;
    std::unique_ptr<ReportMachinery> machinery;
    std::unique_ptr<ArtikelData> artikelData;
    std::unique_ptr<ArtikelLabels> artikelLabels;
    std::unique_ptr<ArtikelDocData> artikelDocData;
    std::unique_ptr<CloudUpload> cloudUpload;
    std::unique_ptr<QrConfig> qrConfig;
    std::unique_ptr<QrLabels> qrLabels;
    std::unique_ptr<TypenschildData> typenschildData;
    std::unique_ptr<TypenschildLabels> typenschildLabels;
    std::unique_ptr<AuftrEtiData> auftrEtiData;
    std::unique_ptr<AuftrEtiLabels> auftrEtiLabels;
    std::unique_ptr<AdrEtikettData> adrEtikettData;
    std::unique_ptr<AdrEtikettLabels> adrEtikettLabels;

  private:
    ArtikelPageState artikelPageState() const override;
    void articleMode();
    void qrMode();
    void typePlateMode();
    void orderMode();
    void addressMode();
    bool multiLagerSet();

    TFrmMainTalomirLabelPrint& m_window;
    RunContext& m_ctx;
};

// Creates the start sequence for `window` and fills the hooks of the
// creation that are still empty: connection, user check, switching the
// report data sets off, and the first showing.
StartSequence* InstallStartSequence(TFrmMainTalomirLabelPrint& window, StartUpHooks& hooks);

} // namespace tlp
