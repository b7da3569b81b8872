// How the code edit shares keys between the completion list, the find bar, the shortcuts and the text.
#include "editor/code_edit.h"

#include "editor/completion/code_edit_completer.h"
#include "framework/commands/command.h"
#include "framework/commands/command_manager.h"
#include "framework/settings/code_editor_manager.h"
#include "framework/settings/shortcut_manager.h"
#include "mainwindow/main_window.h"
#include "toolwindows/find/find_replace_widget.h"

#include <QKeyEvent>
#include <QToolTip>

KxOrvShortcut* KxOrvCodeEdit::shortcutFor(const QKeyEvent* event) const
{
    const KxOrvMainWindow* main = mainWindow();
    return main ? main->cmdMgr()->shortcutMgr()->shortcutForKey(event) : nullptr;
}

// Control combinations, Tab and Delete belong to their command, if they have one, and not to the text.
bool KxOrvCodeEdit::leavesKeyToShortcut(const QKeyEvent* event) const
{
    const int key = event->key();
    const bool mayBeCommand = event->modifiers().testFlag(Qt::ControlModifier) || key == Qt::Key_Tab
                              || key == Qt::Key_Backtab || key == Qt::Key_Delete;
    const KxOrvShortcut* shortcut = mayBeCommand ? shortcutFor(event) : nullptr;
    return shortcut && !(m_completer->isPopupVisible() && shortcut->command()->id() == cmdIndent);
}

void KxOrvCodeEdit::keyPressEvent(QKeyEvent* event)
{
    KxOrvMainWindow* main = mainWindow();
    KxOrvFindReplaceWidget* findBar = main->findReplaceWidget();
    if (!moduleWindow() || m_completer->popupTakesKey(event)
        || (findBar->attachedEdit() == this && findBar->capturesEditorKeys())) {
        event->ignore();
        return;
    }

    // The main window's shortcuts reach neither an individual window nor past the completion list.
    if (leavesKeyToShortcut(event)) {
        event->accept();
        shortcutFor(event)->execute();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        QToolTip::hideText();
        findBar->doClose();
        event->ignore(); // The window closes its condition editor.
        return;
    }
    // With Shift or Control the key pastes or copies.
    if (event->key() == Qt::Key_Insert && !(event->modifiers() & ~Qt::KeypadModifier) && !hasMultiCursors()) {
        main->setOverwriteMode(!main->isOverwriteMode());
        setOverwriteMode(main->isOverwriteMode());
    }

    KxOrvPlainTextEdit::keyPressEvent(event);

    // Shift and Control combinations without text select or move, and leave the list to its word. One that the text
    // did not use may still be a command, such as Shift+F3.
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier) && event->text().isEmpty()) {
        if (KxOrvShortcut* shortcut = event->isAccepted() ? nullptr : shortcutFor(event)) {
            event->accept();
            shortcut->execute();
        } else {
            m_completer->keepToWord();
        }
        return;
    }
    if (KxOrvShortcut* shortcut = shortcutFor(event)) {
        event->accept();
        shortcut->execute();
    } else {
        offerToCompleter(event);
    }
}

void KxOrvCodeEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (!moduleWindow())
        return;
    if (handleInputMethodEvent(event))
        offerToCompleter(event);
}

void KxOrvCodeEdit::offerToCompleter(QEvent* event)
{
    // A list that was asked for follows the typing even when none would open by itself.
    if (!hasMultiCursors() && (settings().autoListCompletion() || m_completer->isPopupVisible()))
        m_completer->event(event);
}
