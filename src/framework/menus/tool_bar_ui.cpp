/*
 * Refreshing the bar passes through its buttons in the order they were added, and each copies
 * text, state, tooltip and check mark from its command. Nothing here listens for changes or
 * updates the commands, so the display is only as recent as the last refresh() call. A click takes
 * the opposite path, through the button's action to the command manager.
 */
#include "framework/menus/tool_bar_ui.h"

#include "framework/commands/command.h"
#include "framework/commands/command_manager.h"
#include "framework/menus/host_names.h"
#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "host/shell/tool_button.h"
#include "mainwindow/main_window.h"

#include <QDragEnterEvent>

KxOrvBtnActionUi::KxOrvBtnActionUi(KxOrvCmdBase* cmd, KxOrvCmdMgr* mgr, QWidget* parent)
    : QWidgetAction(parent)
    , m_command(cmd)
    , m_cmdMgr(mgr)
    , m_button(new KToolButton(parent))
{
    m_button->setObjectName(QStringLiteral("KxOrvBtnActionUi-%1").arg(cmd->id()));
    m_button->setFixedSize(dp(20), dp(20));
    m_button->setToolTip(cmd->text());
    m_button->setIcon(loadSkinIcon(parent, fileBaseName(cmd->iconPath())));
    // This is the one button that can stay pressed. Qt ignores setChecked() on a button that isn't
    // checkable, so the other methods call it without testing the id.
    if (cmd->id() == btnDesignMode) {
        m_button->setCheckable(true);
        m_button->setStyleSheet(QStringLiteral("KToolButton:checked{\tbackground-color: #CFCFCF;}"));
    }
    // The action takes ownership of the button here and deletes it along with itself.
    setDefaultWidget(m_button);
    connect(m_button, &KToolButton::clicked, this, &KxOrvBtnActionUi::OnTrigger);
}

void KxOrvBtnActionUi::refresh()
{
    // The text must be set before the tooltip is built, because commandToolTip() reads it back
    // through text(), with any "%1" already filled in.
    setText(commandText());
    setEnabled(m_command->isEnabled());
    setVisible(m_command->isVisible());
    m_button->setChecked(m_command->isChecked());
    m_button->setToolTip(plainToolTip(commandToolTip()));
    // Only once: this runs after every edit, and a new icon has the main window laid out again.
    if (m_command->id() == btnViewApplication && m_button->icon().isNull())
        m_button->setIcon(loadAppMainIcon());
}

void KxOrvBtnActionUi::OnTrigger()
{
    // A click toggles the button, but only the command knows whether the mode follows.
    m_button->setChecked(m_command->isChecked());
    // Marked before execution so that the command can tell a click from other callers while it
    // runs.
    m_command->setFromUi(true);
    m_cmdMgr->execute(m_command);
}

QString KxOrvBtnActionUi::commandText() const
{
    IKQAVEL* ide = m_cmdMgr->mainWindow()->ide();
    switch (m_command->id()) {
    case btnSave:
        // The button names the project, whereas the menu's save entry names the document. A text
        // "Save %1" with project "Book1" becomes "Save Book1".
        return m_command->text().arg(currentProjectName(ide));
    case btnViewApplication:
        return m_command->text().arg(hostAppLabel(ide));
    default:
        return m_command->text();
    }
}

// Undo and redo explain themselves when disabled, and design mode names what the next click would
// do: while checked it offers the exit. Other buttons repeat the action's text.
QString KxOrvBtnActionUi::commandToolTip() const
{
    switch (m_command->id()) {
    case btnUndo:
        return m_command->isEnabled() ? text() : orvTr("Can't Undo", "TxORV_EDIT_CANTUNDO");
    case btnRedo:
        return m_command->isEnabled() ? text() : orvTr("Can't Redo", "TxORV_EDIT_CANTREDO");
    case btnDesignMode:
        return m_command->isChecked() ? orvTr("Exit Design Mode", "TxORV_RUN_EXITDESIGNMODE_TIP")
                                      : orvTr("Design Mode", "TxORV_RUN_DESIGNMODE_TIP");
    default:
        return text();
    }
}

KxOrvToolBarUi::KxOrvToolBarUi(QWidget* parent)
    : QToolBar(parent)
{
    setObjectName(QStringLiteral("KxOrvToolBarUi"));
    setAcceptDrops(true);
}

void KxOrvToolBarUi::addButton(KxOrvBtnActionUi* button)
{
    // addAction() doesn't take ownership, so a button must live for as long as the bar may still
    // be refreshed.
    addAction(button);
    m_buttons.append(button);
}

void KxOrvToolBarUi::refresh()
{
    for (KxOrvBtnActionUi* button : qAsConst(m_buttons))
        button->refresh();
}

void KxOrvToolBarUi::dragEnterEvent(QDragEnterEvent* event)
{
    // The constructor turns drops on, so drags over the bar come here and are answered with no
    // drop action.
    event->setDropAction(Qt::IgnoreAction);
}
