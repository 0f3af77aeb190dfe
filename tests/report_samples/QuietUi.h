#pragma once
// A report interface for the sample tests: no preview, no print dialog, no
// progress window.

#include "report/ReportUi.h"

namespace tlp::report::test {

class QuietUi : public ReportUi
{
public:
    void showPreview(Report&) override {}
    bool printDialog(QPrinter&, PrintOptionsData&, int) override { return false; }
    std::unique_ptr<PreparationProgress> startProgress(const QString&) override { return nullptr; }
    void designReport(Report&) override {}
};

} // namespace tlp::report::test
