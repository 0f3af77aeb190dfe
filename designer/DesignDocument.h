#pragma once
// The template being designed: its element tree, the file it came from and
// the undo stack through which every change runs. Nodes are never copied
// while they are part of the tree, so views may hold plain pointers to them;
// a node taken out of the tree is owned by the command that removed it.

#include "report/Engine.h"

#include <QObject>
#include <QRectF>
#include <QUndoStack>
#include <memory>
#include <optional>

namespace tlp::designer {

using report::FrNode;
using report::Template;

// One attribute change; no value removes the attribute.
struct AttrChange
{
    QString name;
    std::optional<QString> value;
};

class DesignDocument : public QObject
{
    Q_OBJECT
  public:
    explicit DesignDocument(QObject* parent = nullptr);
    ~DesignDocument() override;

    // Takes over a template (a copy the caller does not use any more) and
    // forgets the undo history.
    void setTemplate(std::shared_ptr<Template> tmpl, const QString& filePath);
    // A new template with the designer defaults: A4 portrait, 10 mm margins,
    // Arial 10 pt, script language PascalScript.
    static std::shared_ptr<Template> newTemplate();
    // Reads a template for designing. A template that inherits from a parent
    // that cannot be found or merged opens with its own elements only;
    // *warning says so.
    static std::shared_ptr<Template> loadForDesign(const QString& path, QString* error, QString* warning);

    Template* tmpl() const { return m_tmpl.get(); }
    FrNode* root() const;
    QString filePath() const { return m_filePath; }
    bool save(const QString& path, QString* error);
    QByteArray bytes() const;
    // A fresh read of the current bytes, for preview and hand-over.
    std::shared_ptr<Template> snapshot(QString* error) const;

    QUndoStack* undoStack() { return &m_undo; }
    bool isModified() const { return !m_undo.isClean(); }

    // ---- structure
    QList<FrNode*> pages() const; // the report pages (TfrxReportPage)
    static bool isBand(const FrNode* n);
    static bool isObject(const FrNode* n); // something drawn: memo, picture, barcode, ...
    static bool isInTree(const FrNode* n, const FrNode* root);
    static FrNode* pageOf(FrNode* n);
    // Bands of a page and objects placed directly on it.
    static QList<FrNode*> bandsOf(const FrNode* page);
    static QList<FrNode*> objectsOf(const FrNode* container);

    // Room between two bands on the canvas, for the lower one's title.
    static constexpr double kBandGapMm = 5;

    // ---- geometry in millimetres from the paper's top-left corner (design layout)
    static QPointF originOf(const FrNode* container); // band or page: where child coordinates start
    static QRectF rectMm(const FrNode* node);         // band or object
    static QSizeF paperSize(const FrNode* page);
    // Writes a length in pixels the way the file writes numbers.
    QString formatNumber(double value, const QString& previous = {}) const;
    // Geometry changes of a node in millimetres relative to its container.
    QList<AttrChange> geometryChanges(const FrNode* node, const QRectF& localMm) const;

    // ---- changes (each one step of undo)
    void change(FrNode* node, const QList<AttrChange>& changes, const QString& text);
    void setAttr(FrNode* node, const QString& name, const QString& value, const QString& text);
    FrNode* insert(FrNode* parent, std::unique_ptr<FrNode> node, int index, const QString& text);
    void remove(FrNode* node, const QString& text);
    void move(FrNode* node, FrNode* newParent, const QList<AttrChange>& changes, const QString& text);
    void beginMacro(const QString& text) { m_undo.beginMacro(text); }
    void endMacro() { m_undo.endMacro(); }
    // "Memo1", "Memo2", ... the first name not used in the template.
    QString uniqueName(const QString& base) const;
    // Adds the data set to the template's list of data sets when missing.
    void ensureDataSetListed(const QString& userName);

    void notifyChanged() { Q_EMIT changed(); }

  Q_SIGNALS:
    void changed(); // after every change, undo and redo
    void templateReplaced();

  private:
    std::shared_ptr<Template> m_tmpl;
    QString m_filePath;
    QUndoStack m_undo;
    bool m_decimalComma = true;
};

} // namespace tlp::designer
