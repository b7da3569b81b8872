// The find bar's own controls: its option menu and its scope box.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QMenu>

class KxOrvCmdBase;
class KxOrvCmdMgr;
class KxOrvFindReplaceWidget;

class KxOrvFindReplaceActionUi : public QAction
{
    Q_OBJECT

public:
    KxOrvFindReplaceActionUi(const KxOrvCmdMgr* cmdMgr, int commandId, QObject* parent);

    int commandId() const;
    // Takes up the command's current shortcut.
    void refreshText();

private:
    const KxOrvCmdMgr* m_cmdMgr;
    const KxOrvCmdBase* m_command;
};

class KxOrvFindReplaceMenuUi : public QMenu
{
    Q_OBJECT

public:
    // Holds Find Next, Find Previous and Find All.
    KxOrvFindReplaceMenuUi(const KxOrvCmdMgr* cmdMgr, QWidget* parent);

public slots:
    void OnShow();

private:
    QList<KxOrvFindReplaceActionUi*> m_actions;
};

// Its items' data are scope types. The selection and the function are listed only while the edit has them.
class KxOrvFindRangeComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit KxOrvFindRangeComboBox(KxOrvFindReplaceWidget* bar);

    bool hasType(int type) const { return findData(type) >= 0; }
    // Chooses the item of that type, or else the first, without a signal.
    void refreshItems(int type);
    void showPopup() override;

private:
    KxOrvFindReplaceWidget* m_bar;
};

// The key that runs the command; empty when there is none.
QKeySequence shortcutKeyOf(const KxOrvCmdMgr* cmdMgr, const KxOrvCmdBase* command);
