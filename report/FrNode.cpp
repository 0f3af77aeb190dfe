/*
 * Reads attributes from a node's ordered attribute list, converts them to numbers and flags, and
 * builds, searches and deep-copies the element tree. number, integer and boolean first check
 * has(), so a missing attribute yields the default rather than being parsed as empty text. integer
 * falls back on number and then clampToInt when the text is not a plain integer. Children are
 * owned by unique_ptr, and each child holds a raw parent pointer that addChild and clone set.
 */
#include "report/FrNode.h"

#include <cmath>
#include <limits>
#include <utility>

namespace tlp::report {

bool FrNode::has(QStringView name) const
{
    for (const FrAttr& a : attrs)
        if (QStringView(a.name) == name)
            return true;
    return false;
}

// Linear scan; with duplicate names the first attribute in document order wins.
QString FrNode::attr(QStringView name, const QString& defaultValue) const
{
    for (const FrAttr& a : attrs)
        if (QStringView(a.name) == name)
            return a.value;
    return defaultValue;
}

double FrNode::number(QStringView name, double defaultValue) const
{
    if (!has(name))
        return defaultValue;
    QString v = attr(name).trimmed();
    v.replace(u',', u'.');
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && std::isfinite(d) ? d : defaultValue;
}

int FrNode::integer(QStringView name, int defaultValue) const
{
    if (!has(name))
        return defaultValue;
    bool ok = false;
    // "12.7" fails toInt, number reads 12.7 and clampToInt truncates it to 12; "3e10" clamps to
    // the int maximum. If number fails too, the default comes back unchanged.
    const int i = attr(name).trimmed().toInt(&ok);
    if (ok)
        return i;
    return clampToInt(number(name, defaultValue));
}

int clampToInt(double d)
{
    if (std::isnan(d))
        return 0;
    // int(d) truncates toward zero, so -2.9 gives -2; only values at or beyond the bounds are
    // clamped.
    if (d <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (d >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(d);
}

bool FrNode::boolean(QStringView name, bool defaultValue) const
{
    if (!has(name))
        return defaultValue;
    const QString v = attr(name).trimmed();
    // Only these exact words after trimming count; "yes" or "2" gives the default.
    if (v.compare(u"true", Qt::CaseInsensitive) == 0 || v == u"1")
        return true;
    if (v.compare(u"false", Qt::CaseInsensitive) == 0 || v == u"0")
        return false;
    return defaultValue;
}

void FrNode::setAttr(const QString& name, const QString& value)
{
    for (FrAttr& a : attrs)
        if (a.name == name) {
            // Assigning the same value keeps raw, so a value that was not valid UTF-8 is still
            // written back byte for byte.
            if (a.value != value) {
                a.value = value;
                a.raw.clear();
            }
            return;
        }
    // New attributes go to the end with empty raw bytes, so they are written from their text.
    attrs.append({name, value});
}

void FrNode::removeAttr(QStringView name)
{
    // Removes every attribute with that name, duplicates included.
    attrs.removeIf([&](const FrAttr& a) { return QStringView(a.name) == name; });
}

FrNode* FrNode::addChild(const QString& tag)
{
    auto node = std::make_unique<FrNode>();
    node->tag = tag;
    node->parent = this;
    // The vector owns the node; the returned pointer stays valid when the vector grows, because
    // only the unique_ptrs move.
    children.push_back(std::move(node));
    return children.back().get();
}

const FrNode* FrNode::child(QStringView tag) const
{
    for (const auto& c : children)
        if (QStringView(c->tag) == tag)
            return c.get();
    return nullptr;
}

QList<const FrNode*> FrNode::childrenByTag(QStringView tag) const
{
    QList<const FrNode*> out;
    for (const auto& c : children)
        if (QStringView(c->tag) == tag)
            out.append(c.get());
    return out;
}

const FrNode* FrNode::findByName(QStringView name) const
{
    // Pre-order search: the node itself comes before its children, so the first match in document
    // order wins.
    if (QStringView(attr(u"Name")) == name)
        return this;
    for (const auto& c : children)
        if (const FrNode* found = c->findByName(name))
            return found;
    return nullptr;
}

FrNode* FrNode::findByName(QStringView name)
{
    // The non-const overload reuses the const search; the cast is sound because this object is
    // non-const.
    return const_cast<FrNode*>(std::as_const(*this).findByName(name));
}

std::unique_ptr<FrNode> FrNode::clone() const
{
    auto copy = std::make_unique<FrNode>();
    copy->tag = tag;
    copy->attrs = attrs;
    copy->spaceBefore = spaceBefore;
    copy->spaceBeforeEnd = spaceBeforeEnd;
    copy->selfClosing = selfClosing;
    // Layout fields are copied so the copy is written back like the original; the copy's root has
    // a null parent, and every child is re-parented to the copy.
    copy->fromFile = fromFile;
    copy->children.reserve(children.size());
    for (const auto& c : children) {
        auto cc = c->clone();
        cc->parent = copy.get();
        copy->children.push_back(std::move(cc));
    }
    return copy;
}

} // namespace tlp::report
