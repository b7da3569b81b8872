// The names of a completion list, sorted without regard to case, each with the icon of its type.
#pragma once

#include <QFont>
#include <QHash>
#include <QIcon>
#include <QStringListModel>

class KxOrvCompleterModel : public QStringListModel
{
    Q_OBJECT

public:
    explicit KxOrvCompleterModel(QObject* parent);

    // `items` maps names to their CompletionType flags.
    void setItems(const QHash<QString, int>& items);
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void loadIcons();

    QHash<QString, int> m_items;
    QHash<int, QIcon> m_icons;
    QFont m_font;
};
