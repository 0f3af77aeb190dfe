#pragma once
// The report component of the main window: one template at a time, prepared
// over the switched-on data sets, previewed, printed or exported. Errors are
// thrown as ReportError.

#include "report/DataSet.h"
#include "report/Prepared.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <stdexcept>

namespace tlp::report {

class Template;

class ReportError : public std::runtime_error
{
public:
    explicit ReportError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};

struct PrintOptionsData
{
    QString Printer;        // printer name; empty: the system's default printer
    bool ShowDialog = true;
    int Copies = 1;         // below 1 prints one copy
    bool Collate = true;
    QString PageNumbers;    // "1-5", "1,3,5,7,9"; empty: all pages
    // The printer's own settings, not the template's: it takes ZPL (the
    // pages go to it as ZPL, past its driver), and how far and how much
    // larger everything is printed on it to meet the label.
    bool RawZpl = false;
    double OffsetXMm = 0;
    double OffsetYMm = 0;
    double ScalePercent = 100;
};

enum class ExportFormat { Pdf, Xlsx, XmlSpreadsheet, Png, Zpl };

class Report
{
public:
    Report();
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // Registry key below the current user under which preview and designer
    // keep their settings.
    QString IniFile;
    PrintOptionsData PrintOptions;
    // Label positions of the first sheet left empty (a partly used sheet),
    // in the sheet's fill order; 0 after loading a template.
    int SkipLabels = 0;
    // Folder in which the designer offers to save templates (the label
    // kind's template folder); empty: the current template's folder.
    QString TemplateFolder;
    // Folders besides the template's own from which templates and their
    // scripts may show picture files (the installation's form folder).
    QStringList PictureFolders;

    // Answers variables the template does not define itself: the value comes
    // in empty and is left so when the name is not known.
    std::function<void(const QString& varName, QVariant& value)> OnGetValue;
    // Runs after each page sent to the printer; page and copy one-based.
    std::function<void(int page, int copy)> OnPrintPage;

    // Empties the component and resets the print options, then loads the file
    // when it exists. A missing file throws only with exceptionIfNotFound; a
    // file that cannot be read throws. Returns whether a template was loaded.
    bool LoadFromFile(const QString& fileName, bool exceptionIfNotFound = false);
    // Builds the pages. False when the user cancelled.
    bool PrepareReport(bool clearLastReport = true);
    // Prepares and shows the modal preview.
    void ShowReport(bool clearLastReport = true);
    // Prints the prepared pages (preparing first when needed) with the print
    // options. False when cancelled in the print dialog or there is nothing to print.
    bool Print();
    // Opens the template designer on the current template.
    void DesignReport();
    // Writes the prepared pages to a file; PNG takes a folder and writes one
    // file per page. Not prepared yet, the pages are prepared first; a PDF
    // is then written while it is prepared, and the pages are not kept.
    // dpi is the resolution of PNG images and of ZPL's printer.
    void exportTo(ExportFormat format, const QString& path, double dpi = 300);

    // Data sets offered to templates; only switched-on ones are used.
    void addDataSet(ReportDataSet* dataSet, bool enabled = true);
    void removeDataSet(ReportDataSet* dataSet);
    void clearDataSets();
    void setDataSetEnabled(const QString& userName, bool enabled);
    bool isDataSetEnabled(const QString& userName) const;
    QList<ReportDataSet*> enabledDataSets() const;

    bool isEmpty() const { return !m_template; }
    QString fileName() const { return m_fileName; }
    std::shared_ptr<const Template> currentTemplate() const { return m_template; }
    // Replaces the template (the designer hands its result over this way).
    void setTemplate(std::shared_ptr<const Template> tmpl, const QString& fileName);
    const PreparedReport& prepared() const { return m_prepared; }
    bool isPrepared() const { return m_isPrepared; }
    // Notes of loading, preparing and drawing (objects skipped, printer
    // replaced, ...).
    QStringList notes() const { return m_notes; }

private:
    void readPrintOptions();
    // Sends the pages to a printer that takes ZPL.
    void printZpl(const QString& printerName, const PrintOptionsData& options, const QList<int>& pages);
    // Prepares the current template with the progress seam; pages go to
    // pageDone when set. False when cancelled; errors throw.
    // pagesWithdrawn: see PrepareContext.
    bool prepare(const std::function<void(PreparedPage&&)>& pageDone, PreparedReport* result,
                 const std::function<void()>& pagesWithdrawn = {});

    struct DataSetEntry
    {
        ReportDataSet* dataSet;
        bool enabled;
    };
    QList<DataSetEntry> m_dataSets;
    std::shared_ptr<const Template> m_template;
    QString m_fileName;
    PreparedReport m_prepared;
    bool m_isPrepared = false;
    QStringList m_notes;
};

} // namespace tlp::report
