#include "report/script/ObjectModel.h"

#include "report/expr/Values.h"
#include "report/script/ObjectMembers.h"
#include "report/script/ScriptMessages.h"
#include "report/script/ScriptValues.h"

#include <QCoreApplication>

namespace tlp::report::script {

namespace {

// Empty text gives no lines rather than one empty line, and one trailing newline is dropped, so
// "a\r\nb\r\n" gives ["a", "b"] and Count is 2, not 3.
QStringList splitLines(const QString& text)
{
    if (text.isEmpty())
        return {};
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (t.endsWith(u'\n'))
        t.chop(1);
    return t.split(u'\n');
}

// Joins with CRLF and adds no trailing break, so a split and join turns "a\nb\n" into "a\r\nb".
QString joinLines(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

QVariant ObjectModel::get(const ObjRef& ref, const QString& name)
{
    switch (ref.kind) {
    case ObjRef::Object: {
        const int id = ref.id;
        const ObjectClass cls = m_script.objectClass(id);
        const FrNode& node = m_script.object(id);
        // A Query-class object is read as a Query reference, so every property read goes through
        // queryRefused.
        if (cls == ObjectClass::Query) {
            return get(ObjRef{ObjRef::Query, id, -1}, name);
        }
        if (cls == ObjectClass::Dialog) {
            // Dialogs are not shown: their controls keep the designed values.
            const QString attr = canonicalAttribute(node, name);
            return attr.isEmpty() ? QVariant() : attributeValue(node.attr(attr));
        }
        if (isOneOf(name, {"Visible"}))
            return isVisible(id);
        if (isOneOf(name, {"Left", "Top", "Width", "Height"})) {
            const QRectF r = rectOf(id);
            const QString n = name.toLower();
            // Only the four geometry names get this far, so any name other than left, top or width
            // can safely mean height.
            return n == u"left" ? r.left() : n == u"top" ? r.top() : n == u"width" ? r.width() : r.height();
        }
        if (isOneOf(name, {"Name"}))
            return node.name();
        // Returns a Lines reference instead of text; Count, Text and indexing on it split the
        // current memo text again each time.
        if (cls == ObjectClass::Memo && isOneOf(name, {"Memo", "Lines"}))
            return refValue(ObjRef::Lines, id);
        if ((cls == ObjectClass::Memo || cls == ObjectClass::Barcode) && isOneOf(name, {"Text"}))
            return memoText(id);
        if (cls == ObjectClass::Picture && isOneOf(name, {"Picture"}))
            return refValue(ObjRef::Picture, id);
        if (cls == ObjectClass::Band && isOneOf(name, {"DataSet"})) {
            // The data set is named by its index in sub, with id -1; a band without a data set
            // reads as an empty value.
            ReportDataSet* ds = m_host.bandDataSet(node);
            return ds ? refValue(ObjRef::DataSet, -1, dataSetIndex(ds)) : QVariant();
        }
        // The root is stored in exactly this spelling because index() compares the path with
        // "Series" and "SeriesData" case-sensitively, whatever case the script used.
        if (cls == ObjectClass::Chart && isOneOf(name, {"Series", "SeriesData"}))
            return refValue(ObjRef::Path, id,
                            pathId(name.compare(u"Series", Qt::CaseInsensitive) == 0
                                       ? QStringLiteral("Series")
                                       : QStringLiteral("SeriesData")));
        if (isOneOf(name, {"Color"}))
            return attributeValue(attribute(id, node.has(u"Fill.BackColor") ? QStringLiteral("Fill.BackColor")
                                                                            : QStringLiteral("Color")));
        const QString root = findIn(pathRoots(), name);
        if (!root.isEmpty())
            return refValue(ObjRef::Path, id, pathId(root));
        const QString attr = canonicalAttribute(node, name);
        // Text on classes other than Memo and Barcode, and any name the node does not know, is
        // unsupported.
        if (attr.isEmpty() || attr == u"Text")
            unsupported(ref, name);
        return attributeValue(attribute(id, attr));
    }
    case ObjRef::Path:
        // The member is appended to the stored root, so root "A" and member "B" read "A.B"; the
        // result is a plain value, so paths nest only one level.
        return pathGet(ref.id, m_paths[ref.sub] + u'.' + name);
    case ObjRef::Lines:
        if (isOneOf(name, {"Text"}))
            return memoText(ref.id);
        if (isOneOf(name, {"Count"}))
            return qlonglong(splitLines(memoText(ref.id)).size());
        // Parameterless methods written without parentheses arrive as property reads and are run
        // through call() with no arguments; NewPage, First, Next and the requery names below work
        // the same way.
        if (isOneOf(name, {"Clear"}))
            return call(ref, name, {});
        break;
    case ObjRef::Report:
        if (isOneOf(name, {"Variables"}))
            return refValue(ObjRef::Variables);
        if (isOneOf(name, {"Engine"}))
            return refValue(ObjRef::Engine);
        break;
    case ObjRef::Engine:
        if (isOneOf(name, {"FreeSpace"}))
            return m_host.freeSpacePx();
        if (isOneOf(name, {"CurY"}))
            return m_host.curYPx();
        if (isOneOf(name, {"CurX"}))
            return m_host.curXPx();
        if (isOneOf(name, {"PageHeight"}))
            return m_host.pageHeightPx();
        if (isOneOf(name, {"PageWidth"}))
            return m_host.pageWidthPx();
        if (isOneOf(name, {"TotalPages"}))
            return m_host.totalPages();
        if (isOneOf(name, {"FinalPass"}))
            return m_host.finalPass();
        if (isOneOf(name, {"DoublePass"}))
            return m_host.doublePass();
        if (isOneOf(name, {"NewPage", "NewColumn"}))
            return call(ref, name, {});
        break;
    case ObjRef::DataSet: {
        ReportDataSet* ds = dataSet(ref.sub);
        if (isOneOf(name, {"Eof"}))
            return !ds || ds->eof();
        if (isOneOf(name, {"IsEmpty"}))
            return !ds || (ds->recordCount() == 0);
        if (isOneOf(name, {"RecordCount", "RangeEndCount"}))
            return ds ? qlonglong(ds->recordCount()) : qlonglong(0);
        if (isOneOf(name, {"RecNo"}))
            return ds ? qlonglong(m_host.recNo(ds)) : qlonglong(0);
        if (isOneOf(name, {"First", "Next"}))
            return call(ref, name, {});
        // id -2 marks the Value reference, so index() then reads the named field of the current
        // row.
        if (isOneOf(name, {"Value"}))
            return refValue(ObjRef::DataSet, -2, ref.sub); // Value['Field']
        if (isRequery(name))
            return call(ref, name, {});
        break;
    }
    case ObjRef::Field: {
        // FieldByName('X').Value, .AsString, ... of the current row
        ReportDataSet* ds = dataSet(ref.sub);
        // ref.id is the pathId of the field name taken by FieldByName; with no data set or at end
        // every conversion starts from an empty value.
        const QVariant v = ds && !ds->eof() ? ds->value(m_paths[ref.id]) : QVariant();
        if (isOneOf(name, {"Value", "AsVariant"}))
            return v;
        if (isOneOf(name, {"AsString", "Text", "DisplayText"}))
            return textOf(v, m_host.env());
        if (isOneOf(name, {"AsInteger", "AsLargeInt"}))
            return convertTo(v, ValueType::Integer, m_host.env().locale());
        if (isOneOf(name, {"AsFloat", "AsCurrency"}))
            return toNumber(v);
        if (isOneOf(name, {"AsDateTime"}))
            return convertTo(v, ValueType::Date, m_host.env().locale());
        if (isOneOf(name, {"AsBoolean"}))
            return toBool(v);
        if (isOneOf(name, {"IsNull"}))
            return !v.isValid() || v.isNull();
        break;
    }
    // After the refusal is noted, the query answers like an empty result set (Eof true, counts 0),
    // and any other member returns the same reference so that chained access still goes on.
    case ObjRef::Query:
        queryRefused(ref);
        if (isOneOf(name, {"Eof", "IsEmpty", "Bof"}))
            return true;
        if (isOneOf(name, {"RecordCount", "RecNo"}))
            return qlonglong(0);
        return refValue(ObjRef::Query, ref.id, ref.sub);
    case ObjRef::Series:
    case ObjRef::SeriesData: {
        const QString prop = findIn(seriesProperties(), name);
        if (prop.isEmpty())
            break;
        const QString key =
            (ref.kind == ObjRef::Series ? QStringLiteral("Series[%1].") : QStringLiteral("SeriesData[%1]."))
                .arg(ref.sub) +
            prop;
        const ObjectState* s = state(ref.id);
        return s && s->attrs.contains(key) ? attributeValue(s->attrs.value(key)) : QVariant();
    }
    default:
        break;
    }
    unsupported(ref, name);
}

void ObjectModel::set(const ObjRef& ref, const QString& name, const QVariant& value)
{
    switch (ref.kind) {
    case ObjRef::Object: {
        const int id = ref.id;
        const ObjectClass cls = m_script.objectClass(id);
        const FrNode& node = m_script.object(id);
        // Writes to Query-class objects are refused; writes to dialogs are dropped without a note.
        if (cls == ObjectClass::Query) {
            queryRefused(ObjRef{ObjRef::Query, id, -1});
            return;
        }
        if (cls == ObjectClass::Dialog)
            return; // ModalResult and the like: no dialog is shown
        if (isOneOf(name, {"Visible"})) {
            stateFor(id).visible = toBool(value);
            return;
        }
        if (isOneOf(name, {"Left", "Top", "Width", "Height"})) {
            setGeometry(id, name, toNumber(value));
            return;
        }
        if ((cls == ObjectClass::Memo || cls == ObjectClass::Barcode) && isOneOf(name, {"Text"})) {
            setMemoText(id, textOf(value, m_host.env()));
            return;
        }
        if (cls == ObjectClass::Picture && isOneOf(name, {"FileLink"})) {
            loadPicture(id, textOf(value, m_host.env()));
            return;
        }
        const QString attr = canonicalAttribute(node, name);
        // Text is writable only on Memo and Barcode, FileLink only on Picture through loadPicture,
        // and Name never.
        if (attr.isEmpty() || attr == u"Text" || attr == u"FileLink" || attr == u"Name")
            unsupported(ref, name);
        pathSet(id, attr, value);
        return;
    }
    case ObjRef::Path:
        // Builds the same dotted key that get() reads, so a written value can be read back through
        // the same path.
        pathSet(ref.id, m_paths[ref.sub] + u'.' + name, value);
        return;
    case ObjRef::Lines:
        if (isOneOf(name, {"Text"})) {
            setMemoText(ref.id, textOf(value, m_host.env()));
            return;
        }
        break;
    case ObjRef::Engine:
        if (isOneOf(name, {"CurY"})) {
            m_host.setCurYPx(toNumber(value));
            return;
        }
        if (isOneOf(name, {"CurX"})) {
            m_host.setCurXPx(toNumber(value));
            return;
        }
        break;
    case ObjRef::DataSet:
        if (isRequery(name)) { // Active := True, SQL.Text := ...
            // Setting Active or SQL text on a data set is refused as a query on that data set's
            // index, with no object id.
            queryRefused(ObjRef{ObjRef::Query, -1, ref.sub});
            return;
        }
        break;
    case ObjRef::Query:
        queryRefused(ref);
        return;
    case ObjRef::Series:
    case ObjRef::SeriesData: {
        const QString prop = findIn(seriesProperties(), name);
        if (prop.isEmpty())
            break;
        const QString key =
            (ref.kind == ObjRef::Series ? QStringLiteral("Series[%1].") : QStringLiteral("SeriesData[%1]."))
                .arg(ref.sub) +
            prop;
        // Stored as text in the object's state under the key get() reads, and turned back through
        // attributeValue when read.
        stateFor(ref.id).attrs.insert(key, attributeText(value));
        return;
    }
    default:
        break;
    }
    unsupported(ref, name);
}

QVariant ObjectModel::call(const ObjRef& ref, const QString& name, std::span<const QVariant> args)
{
    // Missing arguments become empty values, so Add() without an argument appends the text of an
    // empty value.
    auto arg = [&](size_t i) { return i < args.size() ? args[i] : QVariant(); };
    switch (ref.kind) {
    case ObjRef::Object: {
        const ObjectClass cls = m_script.objectClass(ref.id);
        if (cls == ObjectClass::Query) {
            queryRefused(ref);
            return refValue(ObjRef::Query, ref.id, ref.sub);
        }
        if (cls == ObjectClass::Dialog)
            return {};
        if (cls == ObjectClass::Chart && isOneOf(name, {"AddSeries"})) {
            // The series a script adds; the chart's painter reads them from
            // the item's attributes Series.Count and Series[n].Kind.
            ObjectState& s = stateFor(ref.id);
            // The count is kept as a string attribute starting at 0: the first AddSeries sets
            // Series.Count to 1 and Series[0].Kind to the first argument.
            const int n = s.attrs.value(QStringLiteral("Series.Count"), QStringLiteral("0")).toInt();
            s.attrs.insert(QStringLiteral("Series.Count"), QString::number(n + 1));
            s.attrs.insert(QStringLiteral("Series[%1].Kind").arg(n), attributeText(arg(0)));
            return {};
        }
        break;
    }
    case ObjRef::Picture:
        if (isOneOf(name, {"LoadFromFile"})) {
            loadPicture(ref.id, textOf(arg(0), m_host.env()));
            return {};
        }
        break;
    case ObjRef::Lines: {
        // Each edit works on a fresh split and makes a single write-back; an unknown method breaks
        // out before that write, so the memo is left as it was.
        QStringList lines = splitLines(memoText(ref.id));
        if (isOneOf(name, {"Add"})) {
            lines.append(textOf(arg(0), m_host.env()));
        } else if (isOneOf(name, {"Clear"})) {
            lines.clear();
        } else if (isOneOf(name, {"Delete"})) {
            const qlonglong i = arg(0).toLongLong();
            // An index out of range deletes nothing and raises no error.
            if (i >= 0 && i < lines.size())
                lines.removeAt(i);
        } else if (isOneOf(name, {"Insert"})) {
            // The position is clamped to 0..size: on two lines Insert(99, 'x') appends at index 2
            // and Insert(-1, 'x') puts the line first.
            lines.insert(qBound(qlonglong(0), arg(0).toLongLong(), qlonglong(lines.size())),
                         textOf(arg(1), m_host.env()));
        } else {
            break;
        }
        setMemoText(ref.id, cappedText(joinLines(lines), m_host.env()));
        return {};
    }
    case ObjRef::Report:
        if (isOneOf(name, {"FindObject"})) {
            const int id = m_script.findObject(textOf(arg(0), m_host.env()));
            // An unknown object name gives an empty value, not an error.
            return id >= 0 ? refValue(ObjRef::Object, id) : QVariant();
        }
        if (isOneOf(name, {"Calc"})) {
            // The text is compiled against the host's resolver and evaluated in the host's
            // environment, like a template expression.
            const Expression e = Expression::compile(textOf(arg(0), m_host.env()), &m_host.resolver());
            return e.evaluate(m_host.env());
        }
        break;
    case ObjRef::Engine:
        if (isOneOf(name, {"ShowBand"})) {
            const ObjRef band = refOf(arg(0));
            // Only a reference to a Band object is accepted. When the host declines the band, only
            // a note is written and the script goes on.
            if (band.kind != ObjRef::Object || m_script.objectClass(band.id) != ObjectClass::Band)
                throw ScriptFault{unsupportedWhat(QStringLiteral("Engine.ShowBand"))};
            if (!m_host.showBand(m_script.object(band.id)))
                m_note(
                    QCoreApplication::translate("tlp::report::Script",
                                                "das Band \"%1\" gehört nicht zur Seite, die gerade entsteht")
                        .arg(m_script.objectName(band.id)));
            return {};
        }
        if (isOneOf(name, {"NewPage"})) {
            m_host.newPage();
            return {};
        }
        if (isOneOf(name, {"NewColumn"})) {
            m_host.newColumn();
            return {};
        }
        break;
    case ObjRef::DataSet: {
        ReportDataSet* ds = dataSet(ref.sub);
        if (isOneOf(name, {"FieldByName"}))
            return refValue(ObjRef::Field, pathId(textOf(arg(0), m_host.env())), ref.sub);
        if (isRequery(name)) {
            // The program fills its data sets; a script does not query again.
            queryRefused(ObjRef{ObjRef::Query, -1, ref.sub});
            return refValue(ObjRef::Query, -1, ref.sub);
        }
        if (isOneOf(name, {"First", "Next"})) {
            const bool first = isOneOf(name, {"First"});
            // First always moves the data set, but Next does nothing at end; the host is told of
            // each move and whether it was First.
            if (ds && (first || !ds->eof())) {
                first ? ds->first() : ds->next();
                m_host.dataSetMoved(ds, first);
            }
            return {};
        }
        break;
    }
    case ObjRef::Query:
        queryRefused(ref);
        return refValue(ObjRef::Query, ref.id, ref.sub);
    default:
        break;
    }
    unsupported(ref, name);
}

QVariant ObjectModel::index(const ObjRef& ref, std::span<const QVariant> args)
{
    // Only the first index argument counts; with none the key is an empty value.
    const QVariant key = args.empty() ? QVariant() : args[0];
    switch (ref.kind) {
    case ObjRef::Variables:
        return reportVariable(textOf(key, m_host.env()));
    case ObjRef::Lines: {
        const QStringList lines = splitLines(memoText(ref.id));
        const qlonglong i = key.toLongLong();
        // An index out of range reads as an empty string, not as a null value.
        return i >= 0 && i < lines.size() ? QVariant(lines[i]) : QVariant(QString());
    }
    case ObjRef::Path: {
        const QString& path = m_paths[ref.sub];
        // The series index is clamped to 0..1000, so Series[5000] names series 1000 and Series[-3]
        // names series 0.
        const int i = int(qBound(qlonglong(0), key.toLongLong(), qlonglong(1000)));
        if (path == u"Series")
            return refValue(ObjRef::Series, ref.id, i);
        if (path == u"SeriesData")
            return refValue(ObjRef::SeriesData, ref.id, i);
        break;
    }
    case ObjRef::DataSet:
        // Of the data-set references, only the Value reference (id -2) can be indexed.
        if (ref.id == -2) { // Value['Field'] of the current row
            ReportDataSet* ds = dataSet(ref.sub);
            return ds && !ds->eof() ? ds->value(textOf(key, m_host.env())) : QVariant();
        }
        break;
    case ObjRef::Query:
        queryRefused(ref);
        return {};
    default:
        break;
    }
    unsupported(ref, QStringLiteral("[...]"));
}

void ObjectModel::setIndex(const ObjRef& ref, std::span<const QVariant> args, const QVariant& value)
{
    const QVariant key = args.empty() ? QVariant() : args[0];
    switch (ref.kind) {
    case ObjRef::Variables:
        // Report.Variables['X'] := v goes to setScriptVariable, while reading it goes through
        // reportVariable.
        setScriptVariable(textOf(key, m_host.env()), value);
        return;
    case ObjRef::Lines: {
        QStringList lines = splitLines(memoText(ref.id));
        const qlonglong i = key.toLongLong();
        // Assigning to a line out of range is ignored, and the memo text stays untouched.
        if (i >= 0 && i < lines.size()) {
            lines[i] = textOf(value, m_host.env());
            setMemoText(ref.id, cappedText(joinLines(lines), m_host.env()));
        }
        return;
    }
    case ObjRef::Query:
        queryRefused(ref);
        return;
    default:
        break;
    }
    unsupported(ref, QStringLiteral("[...]"));
}

} // namespace tlp::report::script
