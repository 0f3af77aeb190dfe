#pragma once
// The modal preview window: page view with zoom and page navigation, print
// and export buttons. Zoom and window size are kept under the report's
// settings key.

#include <QDialog>

class QComboBox;
class QLabel;
class QScrollArea;

namespace tlp::report {

class Report;
enum class ExportFormat;

class PreviewDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PreviewDialog(Report& report, QWidget* parent = nullptr);
    ~PreviewDialog() override;

    int currentPage() const { return m_page; }
    int pageCount() const;
    double zoom() const { return m_zoom; }
    void showPage(int index);
    void setZoom(double zoom);

    // What the export's save dialog proposes: the template's name with the
    // format's extension in the user's documents folder.
    static QString proposedExportPath(const QString& templateFile, ExportFormat format);

protected:
    void done(int result) override;

private:
    void refresh();
    void printReport();
    void exportReport(int format);
    QString settingsKey() const;

    Report& m_report;
    int m_page = 0;
    double m_zoom = 1.0;
    QLabel* m_pageView = nullptr;
    QLabel* m_pageLabel = nullptr;
    QComboBox* m_zoomBox = nullptr;
    QScrollArea* m_scroll = nullptr;
};

} // namespace tlp::report
