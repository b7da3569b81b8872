/*
 * Supplies the find bar's menu actions, whose texts carry the current shortcuts, and its scope
 * box, whose items depend on the editor's state. Both are brought up to date just before they
 * open, so nothing has to tell them when a shortcut, selection or function changes.
 */
#include "toolwindows/find/find_controls.h"

#include "editor/code_edit.h"
#include "framework/commands/command.h"
#include "framework/commands/command_manager.h"
#include "framework/settings/shortcut_manager.h"
#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "host/module.h"
#include "toolwindows/find/find_replace_widget.h"

#include <QListView>

QKeySequence shortcutKeyOf(const KxOrvCmdMgr* cmdMgr, const KxOrvCmdBase* command)
{
    const KxOrvShortcut* shortcut = cmdMgr->shortcutMgr()->shortcutForCommand(command);
    return shortcut ? shortcut->key() : QKeySequence();
}

KxOrvFindReplaceActionUi::KxOrvFindReplaceActionUi(const KxOrvCmdMgr* cmdMgr, int commandId, QObject* parent)
    : QAction(parent)
    , m_cmdMgr(cmdMgr)
    , m_command(cmdMgr->getCmd(commandId))
{
    setIcon(loadSkinIcon(this, fileBaseName(m_command->iconPath())));
    refreshText();
}

int KxOrvFindReplaceActionUi::commandId() const
{
    return m_command->id();
}

// The tab makes a menu show the key in its shortcut column. If the label is "Find Next" and the
// key F3, the text is "Find Next", a tab, then "F3"; without a key it is the label alone. The
// tooltip puts the key in place of %1 in the command's text.
void KxOrvFindReplaceActionUi::refreshText()
{
    const QString label = KxOrvFindReplaceWidget::optionLabel(m_command->text());
    const QString key = shortcutKeyOf(m_cmdMgr, m_command).toString(QKeySequence::NativeText);
    setText(key.isEmpty() ? label : label + QLatin1Char('\t') + key);
    setToolTip(key.isEmpty() ? label : m_command->text().replace(QLatin1String("%1"), key));
}

KxOrvFindReplaceMenuUi::KxOrvFindReplaceMenuUi(const KxOrvCmdMgr* cmdMgr, QWidget* parent)
    : QMenu(parent)
{
    for (const CommandId id : {cmdFindNext, cmdFindPrevious, cmdFindAll}) {
        m_actions << new KxOrvFindReplaceActionUi(cmdMgr, id, this);
        addAction(m_actions.last());
    }
    // QMenu doesn't show the tooltips of its actions unless told to.
    setToolTipsVisible(true);
    connect(this, &QMenu::aboutToShow, this, &KxOrvFindReplaceMenuUi::OnShow);
}

void KxOrvFindReplaceMenuUi::OnShow()
{
    for (KxOrvFindReplaceActionUi* action : qAsConst(m_actions))
        action->refreshText();
}

KxOrvFindRangeComboBox::KxOrvFindRangeComboBox(KxOrvFindReplaceWidget* bar)
    : QComboBox(bar)
    , m_bar(bar)
{
    setView(new QListView(this));
    // Just the scopes that need nothing from the edit are added here; refreshItems puts the others
    // in front of them.
    addItem(orvTr("CurrentModule", "TxORV_FIND_REPLACE_CURRENTMODULE"), KxOrvFindReplaceMgr::CurrentModule);
    addItem(orvTr("CurrentProject", "TxORV_FIND_REPLACE_CURRENTPROJECT"), KxOrvFindReplaceMgr::CurrentProject);
    addItem(orvTr("AllProjects", "TxORV_FIND_REPLACE_ALLPROJECTS"), KxOrvFindReplaceMgr::AllProjects);
}

void KxOrvFindRangeComboBox::refreshItems(int type)
{
    // Removing and inserting items moves the current index, which would otherwise be signalled as
    // a choice by the user.
    const QSignalBlocker quiet(this);
    // The two optional items are taken out first so that they can't pile up. When one is not
    // listed, findData gives -1 and removeItem ignores it.
    removeItem(findData(KxOrvFindReplaceMgr::CurrentSelection));
    removeItem(findData(KxOrvFindReplaceMgr::CurrentFunction));

    if (IKJSFunction* function = m_bar->currentFunction()) {
        insertItem(0, orvTr("CurrentFunction(%1)", "TxORV_FIND_REPLACE_CURRENTFUNTION").arg(fromWide(function->name())),
                   KxOrvFindReplaceMgr::CurrentFunction);
    }
    // Inserted at 0 after the function, so the selection comes first when both are listed.
    if (m_bar->attachedEdit() && m_bar->attachedEdit()->canCopy()) {
        insertItem(0, orvTr("CurrentSelection", "TxORV_FIND_REPLACE_CURRENTSELECTION"),
                   KxOrvFindReplaceMgr::CurrentSelection);
    }
    // A type that is no longer listed gives -1, which becomes 0, the first item.
    setCurrentIndex(qMax(findData(type), 0));
}

void KxOrvFindRangeComboBox::showPopup()
{
    // Read before the items are rebuilt, so that the scope in use can be compared with what is
    // still on offer.
    const int type = m_bar->scopeType();
    refreshItems(type);
    // Choosing the item that stands in for a scope that has gone would change no index, so it counts as chosen now.
    if (!hasType(type))
        m_bar->onFindRangeChanged(currentIndex());
    QComboBox::showPopup();
}
