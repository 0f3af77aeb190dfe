#pragma once
// One element of a template file: its tag, its attributes in document order
// (values already decoded to text) and its children. Unknown elements and
// attributes are kept as they are so that a template survives a round trip.

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

namespace tlp::report {

struct FrAttr
{
    QString name;
    QString value;
    // The bytes between the quotes as read, kept only when they were not
    // valid UTF-8, so that an unchanged value is written back byte for byte.
    QByteArray raw = {};
};

class FrNode
{
public:
    QString tag;                  // e.g. "TfrxMemoView"
    QList<FrAttr> attrs;          // document order
    std::vector<std::unique_ptr<FrNode>> children;
    FrNode* parent = nullptr;

    // Layout of the file as read (whitespace before the start tag and before
    // the end tag, empty-element form), so that a template is written back as
    // it came. Nodes made in code leave these empty and get indented.
    QByteArray spaceBefore;
    QByteArray spaceBeforeEnd;
    bool selfClosing = true;
    bool fromFile = false;

    bool has(QStringView name) const;
    QString attr(QStringView name, const QString& defaultValue = {}) const;
    // Numbers accept a decimal comma or point; "nan", "inf" and numbers too
    // large for a double read as the default.
    double number(QStringView name, double defaultValue = 0) const;
    // A number beyond the range of int reads as the nearest end of it.
    int integer(QStringView name, int defaultValue = 0) const;
    // True/true/1 and False/false/0.
    bool boolean(QStringView name, bool defaultValue) const;
    // Replaces or appends; a replaced value loses its raw bytes.
    void setAttr(const QString& name, const QString& value);
    void removeAttr(QStringView name);

    QString name() const { return attr(u"Name"); }
    FrNode* addChild(const QString& tag);
    const FrNode* child(QStringView tag) const;      // first child with that tag
    QList<const FrNode*> childrenByTag(QStringView tag) const;
    const FrNode* findByName(QStringView name) const; // depth-first, this node included
    FrNode* findByName(QStringView name);
    // A deep copy without parent.
    std::unique_ptr<FrNode> clone() const;
};

// d as an int: NaN gives 0, values beyond the range the nearest end of it.
int clampToInt(double d);

} // namespace tlp::report
