/*
 * Decides when a list of names comes up, is renewed and goes away, and leaves finding the names to
 * subclasses. Typing that reaches event() starts a one-shot timer. When it runs out, or when
 * completeNow() is called, updateCompletion() works out the prefix and the items and passes them
 * to showCompletion(). m_automatic tells the two ways apart and must be set before that call. The
 * popup is created late, so code that may run earlier checks m_popupPrepared first.
 */
#include "editor/completion/completer.h"

#include "editor/completion/completer_model.h"
#include "framework/widget_helpers.h"
#include "host/code_model.h"
#include "host/ide.h"
#include "host/project.h"
#include "host/shell/scaling.h"
#include "host/shell/skin.h"
#include "host/shell/theme.h"
#include "mainwindow/main_window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QListView>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int kTypingPauseMs = 200;
constexpr int kMostRows = 12;
constexpr int kIconSize = 16;
// With the icon's width, what lies left of a name in the list.
constexpr int kRowIndent = 11;

// Empty text, as from an arrow key, and text with a backspace or any kind of line break do not
// count as typing.
bool isAcceptable(const QString& text)
{
    const QString unacceptable = QStringLiteral("\b\n\r\u2028\u2029");
    return !text.isEmpty() && std::none_of(text.begin(), text.end(), [&](QChar c) { return unacceptable.contains(c); });
}

bool continuesName(QChar c)
{
    // A QChar is one UTF-16 unit, so a letter beyond the first 65536 code points arrives as two
    // surrogates, and each half has to pass.
    return c.isLetterOrNumber() || c.isSurrogate() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

bool choosesItem(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab;
}

QString popupStyleSheet()
{
    const QString group = QStringLiteral("KxOrvCompleter");
    const auto color = [&group](const char* name) {
        return KDrawHelper::colorToCssRgba(KDrawHelpFunc::getColorFromTheme(nullptr, group, QLatin1String(name)));
    };
    const auto length = [&group](const char* name) {
        return QString::number(KZIDStyle::dpiScaled(KDrawHelpFunc::getHintFromTheme(group, QLatin1String(name))));
    };
    // The eight values are filled in by one arg() call and must stand in the order of their
    // numbers. %2 and %7 are used more than once: the text colour also draws the border, and the
    // margin is also the radius of the scroll bar's handle.
    return QStringLiteral("QAbstractItemView{border:1px solid %2;}"
                          "QListView{background:%1;color:%2;selection-color:%3;selection-background-color:%4;}"
                          "QScrollBar{background:transparent;width:%6px;margin:0 %7px 0 %7px;min-height:%8px;}"
                          "QScrollBar::handle{background:%5;border-radius:%7px;}"
                          "QScrollBar::sub-line{background:transparent;}"
                          "QScrollBar::add-line{background:transparent;}")
        .arg(color("background-color"), color("text-color"), color("selection-color"),
             color("selection-background-color"), color("scrollbar-color"), length("width"), length("margin"),
             length("min-height"));
}

} // namespace

KxOrvCompleter::KxOrvCompleter(QObject* parent)
    : QCompleter(parent)
    , m_model(new KxOrvCompleterModel(this))
    , m_timer(new QTimer(this))
{
    setWidget(qobject_cast<QWidget*>(parent));
    setModel(m_model);
    // Lets QCompleter search the model by halving, which finds the right rows only while the model
    // keeps its items sorted without regard to case.
    setModelSorting(CaseInsensitivelySortedModel);
    setCaseSensitivity(Qt::CaseInsensitive);
    setWrapAround(false);
    setCompletionMode(PopupCompletion);

    // Each start() begins the wait again, so keys at 0, 150 and 300 ms lead to a single update at
    // 500 ms.
    m_timer->setInterval(kTypingPauseMs);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &KxOrvCompleter::onTimeout);
    if (KAppSkin* skin = KAppSkin::current())
        connect(skin, &KAppSkin::skinChanged, this, &KxOrvCompleter::onThemeChange);
}

bool KxOrvCompleter::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        handleKeyPress(static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::InputMethod:
        handleInputMethod(static_cast<QInputMethodEvent*>(event));
        return true;
    default:
        return QCompleter::event(event);
    }
}

bool KxOrvCompleter::eventFilter(QObject* watched, QEvent* event)
{
    // A list that came up after the user has gone elsewhere would swallow the keys typed there.
    if (watched == widget() && !isPopupVisible()
        && (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide))
        m_timer->stop();

    // A fast typist chooses before the list has caught up, and must not get an item for an earlier prefix.
    if (event->type() == QEvent::KeyPress && m_timer->isActive() && isPopupVisible() && watched == popup()
        && choosesItem(static_cast<QKeyEvent*>(event)->key())) {
        m_timer->stop();
        // Runs the overdue update at once, so that the key meets a list for what has really been
        // typed.
        onTimeout();
        if (!isPopupVisible())
            return QCoreApplication::sendEvent(widget(), event);
    }
    // If the list is still up, the base class lets the key choose from the renewed items.
    return QCompleter::eventFilter(watched, event);
}

void KxOrvCompleter::completeNow()
{
    m_timer->stop();
    m_automatic = false;
    updateCompletion(IScriptCodeModel::kCompletionReason);
}

void KxOrvCompleter::onTimeout()
{
    m_automatic = true;
    updateCompletion(IScriptCodeModel::kCompletionReason);
}

void KxOrvCompleter::handleKeyPress(QKeyEvent* event)
{
    // The keypad and group switch bits tell how a character was produced and do not make the key a
    // command.
    const auto modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    const bool shiftOrControl = modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
    const int key = event->key();

    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        m_timer->stop(); // The word that it was started for is finished.
    } else if (key == Qt::Key_Insert || key == Qt::Key_Shift || key == Qt::Key_Control) {
        // These keys type nothing, and pressing Shift for a capital must not close the list.
        return;
    } else if (shiftOrControl && event->text().isEmpty()) {
        keepToWord(); // Selecting, and moving by words, leave the list to the word.
    } else if (key == Qt::Key_Backspace) {
        // Deleting renews a list that is up but does not bring one up.
        if (isPopupVisible())
            m_timer->start();
    } else {
        // With Alt or Meta held the text is replaced by an empty one, which closes the list. A
        // capital typed with Shift still counts as typing.
        onTextTyped(!modifiers || shiftOrControl ? event->text() : QString());
    }
}

void KxOrvCompleter::handleInputMethod(QInputMethodEvent* event)
{
    onTextTyped(event->commitString());
}

void KxOrvCompleter::onTextTyped(const QString& text)
{
    // The timer has to be started after hidePopup(), which stops it. A typed "." closes the list
    // for the finished name and then starts the wait for the next one. back() is safe from empty
    // text because isAcceptable() has refused it.
    const bool acceptable = isAcceptable(text);
    if (!acceptable || !continuesName(text.back()))
        hidePopup();
    if (acceptable)
        m_timer->start();
}

QAbstractItemView* KxOrvCompleter::popupView()
{
    // The flag is set before onThemeChange() is called, since that does nothing while it is false.
    if (!std::exchange(m_popupPrepared, true)) {
        popup()->setIconSize(QSize(dp(kIconSize), dp(kIconSize)));
        if (auto* list = qobject_cast<QListView*>(popup()))
            list->setUniformItemSizes(true);
        onThemeChange();
    }
    return popup();
}

bool KxOrvCompleter::isPopupVisible() const
{
    // popup() creates the view when there is none, so the flag is tested first.
    return m_popupPrepared && popup()->isVisible();
}

void KxOrvCompleter::hidePopup()
{
    // A wait still running would bring the list back after it was closed.
    m_timer->stop();
    if (m_popupPrepared)
        popup()->hide();
}

bool KxOrvCompleter::popupTakesKey(const QKeyEvent* event) const
{
    const int key = event->key();
    return isPopupVisible() && (choosesItem(key) || key == Qt::Key_Backtab || key == Qt::Key_Escape);
}

void KxOrvCompleter::keepToWord()
{
    if (isPopupVisible() && !isCursorInWord())
        hidePopup();
}

bool KxOrvCompleter::isCursorInWord(const QString& line, int wordColumn, int cursorColumn)
{
    // In "x = foo(" the word starts at column 4. Columns 4 to 7 are in it, 3 lies before it, and 8
    // fails because of the parenthesis. The range checks also keep midRef() within the line.
    if (wordColumn < 0 || cursorColumn < wordColumn || cursorColumn > line.size())
        return false;
    const auto between = line.midRef(wordColumn, cursorColumn - wordColumn);
    return std::all_of(between.begin(), between.end(), continuesName);
}

void KxOrvCompleter::onThemeChange()
{
    if (m_popupPrepared)
        popup()->setStyleSheet(popupStyleSheet());
}

void KxOrvCompleter::showCompletion(const QString& prefix, const QHash<QString, int>& items, const QRect& cursorRect)
{
    m_model->setItems(items);
    setMaxVisibleItems(qMin(items.size(), kMostRows));
    setCompletionPrefix(prefix);
    // The count depends on both the items and the prefix, so it can be read only after both are
    // set.
    if (completionCount() == 0) {
        hidePopup();
        return;
    }

    QAbstractItemView* view = popupView();
    view->setCurrentIndex(proposedIndex());
    QRect rect = cursorRect;
    // Moves the list left by the icon and the indent, so that its names stand under the word.
    // Where dp() leaves sizes unchanged, that is 16 + 11 = 27 pixels.
    rect.moveLeft(rect.left() - view->iconSize().width() - dp(kRowIndent));
    rect.setWidth(view->verticalScrollBar()->sizeHint().width() + 2 * widestRowWidth());
    QToolTip::hideText();
    complete(rect);
}

// The first row, except that Enter must not turn a name typed in full into one that differs only in case.
QModelIndex KxOrvCompleter::proposedIndex() const
{
    const QModelIndex first = completionModel()->index(0, 0);
    const auto exactly = Qt::MatchFixedString | Qt::MatchCaseSensitive;
    // With "Name" typed in full and the rows "name" and "Name", the second is proposed. Without an
    // exact match, value() falls back to the first row.
    return completionModel()->match(first, Qt::DisplayRole, completionPrefix(), 1, exactly).value(0, first);
}

// The font has a fixed pitch, so the longest name stands for all and only that one is measured.
int KxOrvCompleter::widestRowWidth() const
{
    QModelIndex longest;
    // Starts below zero so that even an empty name is taken as the longest so far.
    int mostLetters = -1;
    for (int row = 0, count = completionCount(); row < count; ++row) {
        const QModelIndex index = completionModel()->index(row, 0);
        if (const int letters = index.data().toString().size(); letters > mostLetters) {
            longest = index;
            mostLetters = letters;
        }
    }
    return popup()->sizeHintForIndex(longest).width();
}

bool KxOrvCompleter::isWanted(const QString& line, int wordColumn, const QString& prefix) const
{
    // A list that comes up by itself needs a prefix or a dot right before the word: "obj." at
    // column 4 qualifies, "x = " does not. An explicit request passes regardless.
    return !m_automatic || !prefix.isEmpty() || line.leftRef(wordColumn).endsWith(QLatin1Char('.'));
}

bool KxOrvCompleter::completeLine(QString text, int* column, QString* prefix, QHash<QString, int>* items,
                                  int reason) const
{
    IKQAVEL* ide = KxOrvMainWindow::ideOf(this);
    IKJSProject* project = ide ? ide->currentProject() : nullptr;
    IScriptCodeModel* codeModel = isOpenToEditor(project) ? project->codeModel() : nullptr;
    // isWanted() must come second, as it reads the text, column and prefix that completeText() may
    // have changed. The text is this function's own copy, so the caller's line stays as it was.
    return codeModel && codeModel->completeText(&text, column, prefix, items, reason)
           && isWanted(text, *column, *prefix);
}
