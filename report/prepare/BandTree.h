#pragma once
// The bands of one report page sorted into print roles: which header and
// footer belong to which data band, which groups wrap it, which detail
// bands hang below it. Bands are recognised by type; their designer
// position (Top) orders headers, groups and details around data bands.

#include "report/FrNode.h"

#include <QList>
#include <QSet>
#include <QString>

namespace tlp::report {

struct BandNode
{
    const FrNode* node = nullptr;
    QString tag;
    double top = 0;         // designer position (px), for ordering only
    int level = 0;          // data bands: 1 master, 2 detail, 3 sub-detail, ...
    BandNode* header = nullptr;
    BandNode* footer = nullptr;
    QList<BandNode*> groups;       // group headers, outermost first
    BandNode* groupFooter = nullptr; // for a group header
    QList<BandNode*> details;      // data bands one level down
    BandNode* child = nullptr;     // TfrxChild printed after this band
};

struct BandTree
{
    QList<BandNode*> masters;       // top-level data bands in print order
    BandNode* reportTitle = nullptr;
    BandNode* reportSummary = nullptr;
    BandNode* pageHeader = nullptr;
    BandNode* pageFooter = nullptr;
    BandNode* columnHeader = nullptr;
    BandNode* columnFooter = nullptr;
    BandNode* overlay = nullptr;
    QList<const FrNode*> pageObjects; // objects placed on the page itself
    const FrNode* page = nullptr;     // the page the bands belong to

    std::vector<std::unique_ptr<BandNode>> storage;

    static BandTree build(const FrNode& page);
};

int dataBandLevel(QStringView tag);  // 0 for other bands

// The names of the pages that subreports anywhere below root show; such
// pages are printed only inside their subreports, never on their own.
QSet<QString> subreportPageNames(const FrNode& root);

} // namespace tlp::report
