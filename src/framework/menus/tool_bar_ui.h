// Toolbars bound to command objects: a button and the bar.
#pragma once

#include <QToolBar>
#include <QVector>
#include <QWidgetAction>

class KToolButton;
class KxOrvCmdBase;
class KxOrvCmdMgr;

class KxOrvBtnActionUi : public QWidgetAction
{
    Q_OBJECT

public:
    KxOrvBtnActionUi(KxOrvCmdBase* cmd, KxOrvCmdMgr* mgr, QWidget* parent);

    /// Shows the command's text and state as they are now.
    void refresh();

public slots:
    void OnTrigger();

private:
    QString commandText() const;
    QString commandToolTip() const;

    KxOrvCmdBase* m_command;
    KxOrvCmdMgr* m_cmdMgr;
    KToolButton* m_button;
};

class KxOrvToolBarUi : public QToolBar
{
    Q_OBJECT

public:
    explicit KxOrvToolBarUi(QWidget* parent);

    void addButton(KxOrvBtnActionUi* button);
    void refresh();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;

private:
    QVector<KxOrvBtnActionUi*> m_buttons;
};
