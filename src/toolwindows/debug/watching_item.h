// One row of a watch, locals or quick-watch view: an expression that is evaluated when its value is first asked for.
#pragma once

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class IKQAVEL;
class IORVInspectorCallback;
class KxOrvTableModel;
enum class EvaluateMode;

namespace Json {
class Value;
}

class KOrvWatchingItem : public QObject
{
    Q_OBJECT

public:
    class KRowCallback;
    class KWatchItemCallback;
    class KLoadObjectCallback;
    class KPreviewZidObjectCallback;

    static constexpr int kNoIndex = -1;

    KOrvWatchingItem(const QString& name, int index, IKQAVEL* ide, KOrvWatchingItem* parent);
    // The invisible root of a model.
    KOrvWatchingItem(KxOrvTableModel* model, IKQAVEL* ide);
    ~KOrvWatchingItem() override;

    // The expression of a top-level row, the property key of any other.
    QString name() const { return m_name; }
    void setName(const QString& name);
    QString fullExpression() const;

    // These answer what is known now; on a dirty row they also ask for an evaluation.
    QString value();
    QString type();
    bool isValueEditable();
    void requestUpdate();

    KOrvWatchingItem* parentItem() const { return m_parent; }
    int index() const { return m_index; }
    int childCount() const { return m_childNames.size(); }
    // Null for an index out of range.
    KOrvWatchingItem* child(int index);
    // -1 when no child has that name.
    int childIndexOf(const QString& name) const { return m_childNames.indexOf(name); }

    // Replaces the children by one for each key of a JSON array, sorted unless they are entries, and announces that
    // through the model.
    void setChildNames(const Json::Value& keys);
    // Whether the children are the entries of a map or a set, found by their position, rather than properties.
    bool holdsEntries() const { return m_holdsEntries; }
    void setHoldsEntries(bool holdsEntries) { m_holdsEntries = holdsEntries; }
    // These three announce nothing: the model does that around them.
    void renameChildren(const QStringList& names);
    void appendBlankChild();
    void removeChild(int index);

public slots:
    void _AsyncUpdate();
    void _SetValue(const QString& text);

private:
    void evaluate(const QString& text, EvaluateMode mode, IORVInspectorCallback& callback) const;
    void updateIfDirty();

    IKQAVEL* m_ide;
    KOrvWatchingItem* m_parent;
    KxOrvTableModel* m_model;
    int m_index;
    QString m_name;
    QString m_value;
    QString m_type;
    bool m_dirty;
    bool m_holdsEntries = false;
    // Parallel lists. A child is made when it is first asked for, so a collapsed object costs only its keys.
    QStringList m_childNames;
    std::vector<std::unique_ptr<KOrvWatchingItem>> m_children;
};
