// The Shortcut page of the options dialog. The user gives a command a key by pressing it; the keys wait here until
// the page is saved.
#pragma once

#include "dialogs/options/option_page.h"

#include <QHash>
#include <QStyledItemDelegate>

class KxOrvShortcut;
class KxOrvShortcutMgr;
class QStandardItem;
class QStandardItemModel;

/// Its editor takes no text: every key press is written to the model at once, as the text of a key sequence.
class KxOrvShortcutItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

class KxOrvShortcutWidget : public KxOrvOptionPage
{
    Q_OBJECT

public:
    explicit KxOrvShortcutWidget(QWidget* parent);

    bool isChanged() const override;
    void save() override;
    bool isRaised() const override;
    void setRaised(bool raised) override;

private slots:
    void onItemChanged(QStandardItem* item);

private:
    void addRow(KxOrvShortcut* shortcut);
    void showAcceptedKeys();
    QString acceptedText(KxOrvShortcut* shortcut) const;
    QKeySequence acceptedKey(KxOrvShortcut* shortcut) const;
    bool isAvailable(const QKeySequence& key, const KxOrvShortcut* shortcut) const;

    KxOrvShortcutMgr* m_shortcuts;
    QStandardItemModel* m_model;
    QHash<KxOrvShortcut*, QString> m_pending; ///< texts for KxOrvShortcut::setUserKey
};
