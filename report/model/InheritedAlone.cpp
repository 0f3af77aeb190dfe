/*
 * Rebuilds an inherited template as a plain TfrxReport tree. inheritedTreeAlone copies the root's
 * attributes and walks its children: data set, variable and style lists are cloned without entries
 * that only refer to the parent, and everything else goes through convert starting at level 1.
 * convert copies ordinary nodes and re-types each inherited node by its depth (page, band or
 * object), dropping those it cannot rebuild. ParentReport is dropped wherever attributes go
 * through copyAttrs.
 */
#include "report/model/InheritedAlone.h"

#include "report/model/Defaults.h"

#include <QRegularExpression>

namespace tlp::report {

namespace {

// "MasterData1" -> "TfrxMasterData" when that is a band kind.
QString bandTagFromName(const QString& name)
{
    static const QRegularExpression trailingDigits(QStringLiteral("\\d+$"));
    QString stem = name;
    stem.remove(trailingDigits);
    // Only the final run of digits is removed, so "MasterData1" gives the stem "MasterData". The
    // stem is tried first as "TfrxMasterData" and then as written, so a name that already carries
    // the Tfrx prefix also matches.
    for (const QString& candidate : {QString(QStringLiteral("Tfrx") + stem), stem})
        if (isBandTag(candidate))
            return candidate;
    // Common short forms: "PgFooter", "RptTitle", "MasterDataBand".
    const QString lower = stem.toLower();
    struct Hint
    {
        const char16_t* part;
        const char* tag;
    };
    // Hints are matched as lowercase substrings in list order, and the first hit wins, which is
    // why "reportsummary" comes before "summary". For example, "PgFooter2" arrives here as
    // "pgfooter" and gives TfrxPageFooter.
    static const Hint hints[] = {
        {u"pageheader", "TfrxPageHeader"},
        {u"pgheader", "TfrxPageHeader"},
        {u"pagefooter", "TfrxPageFooter"},
        {u"pgfooter", "TfrxPageFooter"},
        {u"reporttitle", "TfrxReportTitle"},
        {u"rpttitle", "TfrxReportTitle"},
        {u"reportsummary", "TfrxReportSummary"},
        {u"summary", "TfrxReportSummary"},
        {u"groupheader", "TfrxGroupHeader"},
        {u"groupfooter", "TfrxGroupFooter"},
        {u"columnheader", "TfrxColumnHeader"},
        {u"columnfooter", "TfrxColumnFooter"},
        {u"masterdata", "TfrxMasterData"},
        {u"detaildata", "TfrxDetailData"},
        {u"subdetail", "TfrxSubdetailData"},
        {u"child", "TfrxChild"},
        {u"overlay", "TfrxOverlay"},
    };
    for (const Hint& h : hints)
        if (lower.contains(QStringView(h.part)))
            return QString::fromLatin1(h.tag);
    // Empty when neither the tag forms nor any hint match; convert then decides by data set
    // attributes.
    return {};
}

bool hasSize(const FrNode& n)
{
    // Only presence is checked, so a Width or Height of 0 still counts.
    return n.has(u"Width") && n.has(u"Height");
}

void copyAttrs(const FrNode& from, FrNode& to)
{
    // Every attribute except ParentReport is appended, in stored order.
    for (const FrAttr& a : from.attrs)
        if (a.name != u"ParentReport")
            to.attrs.append(a);
}

std::unique_ptr<FrNode> convert(const FrNode& n, int level);

void convertChildren(const FrNode& from, FrNode& to, int level)
{
    // Children that convert drops (nullptr) are skipped. Kept ones are re-parented to the new
    // node.
    for (const auto& c : from.children)
        if (auto converted = convert(*c, level + 1)) {
            converted->parent = &to;
            to.children.push_back(std::move(converted));
        }
}

// level 1: pages and lists below the root; 2: bands; 3 and deeper: objects.
std::unique_ptr<FrNode> convert(const FrNode& n, int level)
{
    // For an ordinary element, a report page's children are bands and pass through convert at
    // level 2. For any other element, only inherited children are converted (one level deeper),
    // and the rest are cloned as they are.
    if (n.tag != u"inherited") {
        auto copy = std::make_unique<FrNode>();
        copy->tag = n.tag;
        copy->fromFile = n.fromFile;
        copyAttrs(n, *copy);
        if (n.tag == u"TfrxReportPage")
            convertChildren(n, *copy, 1);
        else
            for (const auto& c : n.children) {
                auto cc = (c->tag == u"inherited") ? convert(*c, level + 1) : c->clone();
                if (cc) {
                    cc->parent = copy.get();
                    copy->children.push_back(std::move(cc));
                }
            }
        return copy;
    }
    auto out = std::make_unique<FrNode>();
    copyAttrs(n, *out);
    // The child named "Data" becomes the data page with its attributes only, and its children are
    // discarded. Any other inherited page becomes a report page whose children are converted as
    // bands.
    if (level == 1) {
        out->tag = n.name() == u"Data" ? QStringLiteral("TfrxDataPage") : QStringLiteral("TfrxReportPage");
        if (out->tag == u"TfrxDataPage")
            return out;
        convertChildren(n, *out, 1);
        return out;
    }
    if (level == 2) {
        // The kind comes from the name first. Failing that, a DataSet or DataSetName attribute
        // makes the band a master data band, and otherwise it becomes a master data band with
        // RowCount 1.
        QString tag = bandTagFromName(n.name());
        if (tag.isEmpty())
            tag = (n.has(u"DataSet") || n.has(u"DataSetName")) ? QStringLiteral("TfrxMasterData") : QString();
        if (tag.isEmpty()) {
            // Objects of a band of unknown kind: printed once.
            tag = QStringLiteral("TfrxMasterData");
            out->setAttr(QStringLiteral("RowCount"), QStringLiteral("1"));
        }
        out->tag = tag;
        convertChildren(n, *out, 2);
        if (out->children.empty())
            return nullptr; // nothing of it is this template's own
        // A missing height becomes the lowest child bottom. For example, children at Top 0 with
        // Height 20 and at Top 20 with Height 18 give 38.
        if (!out->has(u"Height")) {
            double bottom = 0;
            for (const auto& c : out->children)
                bottom = qMax(bottom, c->number(u"Top") + c->number(u"Height"));
            out->setAttr(QStringLiteral("Height"), QString::number(bottom));
        }
        return out;
    }
    // An object of the parent: only what can be drawn from its own attributes.
    if (!hasSize(n) || !(n.has(u"Text") || n.has(u"Memo.Text")))
        return nullptr;
    // Any inherited object with both sizes and a Text or Memo.Text becomes a memo, whatever kind
    // it is in the parent.
    out->tag = QStringLiteral("TfrxMemoView");
    return out;
}

} // namespace

std::unique_ptr<FrNode> inheritedTreeAlone(const FrNode& inheritedRoot)
{
    auto root = std::make_unique<FrNode>();
    root->tag = QStringLiteral("TfrxReport");
    copyAttrs(inheritedRoot, *root);
    for (const auto& c : inheritedRoot.children) {
        std::unique_ptr<FrNode> converted;
        if (c->tag == u"Datasets" || c->tag == u"Variables" || c->tag == u"Styles") {
            converted = c->clone();
            // Items that only name an entry of the parent.
            std::erase_if(converted->children, [](const auto& item) { return item->has(u"InheritedName"); });
        } else {
            converted = convert(*c, 1);
        }
        // Top-level children that convert drops are left out of the root.
        if (converted) {
            converted->parent = root.get();
            root->children.push_back(std::move(converted));
        }
    }
    return root;
}

} // namespace tlp::report
