// Menus bound to command objects: an entry, a menu and the menu bar.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVector>

class KxOrvCmdBase;
class KxOrvCmdMgr;
class KxOrvMenuListCmd;

class KxOrvActionUi : public QAction
{
    Q_OBJECT

public:
    KxOrvActionUi(KxOrvCmdBase* cmd, KxOrvCmdMgr* mgr, QObject* parent);

    /// Shows the command's text, key and state as they are now.
    void refresh();

public slots:
    void OnTrigger();

private:
    QString commandText() const;
    QString keyText() const;

    KxOrvCmdBase* m_command;
    KxOrvCmdMgr* m_cmdMgr;
};

/// A main menu, a sub-menu or a context menu. It updates its commands whenever it is about to show.
class KxOrvMenuUi : public QMenu
{
    Q_OBJECT

public:
    KxOrvMenuUi(KxOrvMenuListCmd* list, KxOrvCmdMgr* mgr, QWidget* parent);

    void addEntry(KxOrvActionUi* entry);
    void addSubMenu(KxOrvMenuUi* subMenu);

    /// Brings the commands up to date and opens at the point, unless no entry is left to show: an empty menu would
    /// show nothing, yet take the keyboard and the next click. Answers whether it opened.
    bool popupUnlessEmpty(const QPoint& globalPos);

public slots:
    void OnShow();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refresh();

    KxOrvMenuListCmd* m_list;
    KxOrvCmdMgr* m_cmdMgr;
    QVector<KxOrvActionUi*> m_entries;
    QVector<KxOrvMenuUi*> m_subMenus;
};

class KxorvMenuBarUi : public QMenuBar
{
    Q_OBJECT

public:
    explicit KxorvMenuBarUi(QWidget* parent);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
};
