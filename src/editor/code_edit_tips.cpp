// The code edit's tips: quick info and parameter info from the code model, and values from the debugger.
#include "editor/code_edit.h"

#include "editor/completion/code_edit_completer.h"
#include "editor/info_tip.h"
#include "framework/settings/code_editor_manager.h"
#include "host/code_model.h"
#include "host/document/code_document.h"
#include "host/ide.h"
#include "mainwindow/main_window.h"
#include "toolwindows/debug/watch_popup.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QToolTip>

namespace {

int letterWidth(const QWidget* widget)
{
    return widget->fontMetrics().horizontalAdvance(QLatin1Char('W'));
}

// Qt ignores a request for the text that it is showing: that tip would stay in its old place, or go on to hide.
void showTip(const QPoint& globalPosition, const QString& markup)
{
    if (QToolTip::isVisible() && QToolTip::text() == markup)
        QToolTip::showText(globalPosition, markup + QLatin1Char(' '));
    else
        QToolTip::showText(globalPosition, markup);
}

} // namespace

void KxOrvCodeEdit::showInfoTip(InfoKind kind)
{
    showInfoTipAt(textCursor().position(), cursorRect().bottomLeft(), kind);
}

void KxOrvCodeEdit::showInfoTipAt(int position, const QPoint& point, InfoKind kind)
{
    if (!isVisible())
        return;

    QString text;
    if (IScriptCodeModel* model = codeModel())
        model->infoText(&text, document()->module(), position, kind);
    if (!text.isEmpty())
        showTip(viewport()->mapToGlobal(point), infoTipMarkup(text));
    else if (QToolTip::isVisible())
        QToolTip::hideText();
}

// A cursor that the find bar or another window has moved brings no tip.
void KxOrvCodeEdit::showAutomaticQuickInfo()
{
    if (moduleWindow() && hasFocus() && settings().autoShowHints() && !m_completer->isPopupVisible()
        && !isMousePressed())
        showInfoTip(InfoKind::Quick);
}

void KxOrvCodeEdit::showHoverTip(const QPoint& point)
{
    KxOrvMainWindow* main = mainWindow();
    main->setWatchPopup(nullptr);
    if (!codeModel())
        return;

    // Beyond the end of a line the nearest cursor is far from the pointer, and there is nothing to tell.
    const KTextCursor cursor = cursorForPosition(point);
    const int slack = letterWidth(this) / 2;
    QRect reach = cursorRect(cursor).adjusted(-slack, 0, slack, 0);
    reach.setLeft(qMax(reach.left(), 0));
    if (!reach.contains(point))
        return;

    if (main->ide()->debugState() == DebugState::Break && settings().autoShowDataTips()) {
        const QPointer<KxOrvCodeEdit> guard(this);
        showDataTip(cursor, point);
        if (!guard || main->watchPopup())
            return;
    }
    if (settings().autoShowHints())
        showInfoTipAt(cursor.position(), reach.bottomLeft(), InfoKind::Quick);
}

void KxOrvCodeEdit::showDataTip(KTextCursor cursor, const QPoint& point)
{
    QString expression;
    codeModel()->expressionAt(&expression, document()->module(), cursor.position());
    if (expression.isEmpty()) {
        cursor.movePosition(QTextCursor::NextWord);
        cursor.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
        expression = cursor.selectedText();
    }
    const QRect wordRect = cursorRect(cursor);

    // Events are processed while the expression is evaluated.
    const QPointer<KxOrvCodeEdit> guard(this);
    const QPointer<KxOrvMainWindow> main(mainWindow());
    KxOrvWatchPopup* popup = KxOrvWatchPopup::create(main, expression, wordRect);
    if (main)
        main->setWatchPopup(popup);
    if (!popup || !guard)
        return;

    popup->setMaxWidth(width());
    popup->placeAt(viewport()->mapToGlobal(QPoint(point.x() + letterWidth(this), wordRect.bottom())));
    popup->show();
    m_dataTip = popup;
    popup->installEventFilter(this);
    window()->installEventFilter(this);
}

void KxOrvCodeEdit::mouseMoveEvent(QMouseEvent* event)
{
    const QPointer<KxOrvCodeEdit> guard(this);
    KxOrvPlainTextEdit::mouseMoveEvent(event); // A drag runs inside this call.
    if (QToolTip::isVisible())
        QToolTip::hideText();
    if (guard)
        closeDataTipIfLeft(event->globalPos());
}

// The data tip stays while the pointer is near the word or on its way from there into the tip.
void KxOrvCodeEdit::closeDataTipIfLeft(const QPoint& globalPosition)
{
    constexpr int lettersLeft = 10;
    constexpr int lettersRight = 8;

    KxOrvMainWindow* main = mainWindow();
    const KxOrvWatchPopup* popup = main ? main->watchPopup() : nullptr;
    if (!popup)
        return;
    const QPoint corner = popup->topLeft();
    const int height = popup->wordRect().height();
    const QRect reach(corner - QPoint(lettersLeft * letterWidth(this), height),
                      corner + QPoint(lettersRight * letterWidth(this), height / 2));
    if (!reach.contains(globalPosition))
        main->setWatchPopup(nullptr);
}

void KxOrvCodeEdit::closeDataTip()
{
    KxOrvMainWindow* main = m_dataTip ? mainWindow() : nullptr;
    if (main && main->watchPopup() == m_dataTip)
        main->setWatchPopup(nullptr);
    m_dataTip.clear();
}

// Where the tip was put, whatever the window system reports meanwhile.
bool KxOrvCodeEdit::isPointerOnDataTip() const
{
    return m_dataTip && QRect(m_dataTip->topLeft(), m_dataTip->size()).contains(QCursor::pos());
}

// Every scroll comes here from a scroll bar. A data tip would go on pointing where its word was.
void KxOrvCodeEdit::scrollContentsBy(int dx, int dy)
{
    KxOrvPlainTextEdit::scrollContentsBy(dx, dy);
    closeDataTip();
}

// The pointer may leave the code for the tip, and the tip for the code, where mouseMoveEvent() takes over.
bool KxOrvCodeEdit::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave && m_dataTip && !isPointerOnDataTip())
        closeDataTip();
    return KxOrvPlainTextEdit::viewportEvent(event);
}

bool KxOrvCodeEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (m_dataTip) {
        const QEvent::Type type = event->type();
        const bool leftTip = watched == m_dataTip && type == QEvent::Leave
                             && !viewport()->rect().contains(viewport()->mapFromGlobal(QCursor::pos()));
        const bool windowChanged =
            watched == window() && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Hide);
        if (leftTip || windowChanged)
            closeDataTip();
    }
    return KxOrvPlainTextEdit::eventFilter(watched, event);
}
