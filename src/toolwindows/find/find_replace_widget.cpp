/*
 * Ties the bar to one code edit, moves it between edits, sizes it and passes changed options on to
 * the search. The edit, its module and the connections are set together in attachToEdit and
 * dropped together in releaseEdit; detach also forgets the matches and takes the bar back to the
 * main window. initOnShow reads the attached edit without a check, so it must follow attachToEdit.
 * Scope, options and width are kept in the settings object, and changing an option or the scope
 * ends in doRealTimeFind.
 */
#include "toolwindows/find/find_replace_widget.h"

#include "editor/code_edit.h"
#include "editor/code_editor.h"
#include "framework/commands/command_manager.h"
#include "framework/widget_helpers.h"
#include "host/document/code_document.h"
#include "host/module.h"
#include "host/shell/skin.h"
#include "mainwindow/main_window.h"
#include "toolwindows/find/find_controls.h"
#include "toolwindows/project/project_explore_widget.h"

#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Between the bar and the right edge of its edit.
constexpr int kRightMargin = 10;

} // namespace

KxOrvFindReplaceWidget::KxOrvFindReplaceWidget(KxOrvMainWindow* mainWindow, QWidget* parent)
    : QWidget(parent)
    , m_mainWindow(mainWindow)
    , m_settings(mainWindow->cmdMgr()->findReplaceMgr())
{
    m_mainWindow->selection()->addListener(this);
    buildPanel();
    connectSignals();
    // Called once by hand, because the signal below reports only later changes of the skin.
    onThemeChange();
    if (KAppSkin* skin = KAppSkin::current())
        connect(skin, &KAppSkin::skinChanged, this, &KxOrvFindReplaceWidget::onThemeChange);
}

KxOrvFindReplaceWidget::~KxOrvFindReplaceWidget()
{
    m_mainWindow->selection()->removeListener(this);
}

void KxOrvFindReplaceWidget::attachToEdit(KxOrvCodeEdit* edit)
{
    using Bar = KxOrvFindReplaceWidget;
    const KxOrvProjectExploreWidget* explorer = m_mainWindow->projectWidget();

    // Comes first, as a connection left over from the previous edit would detach the bar from the
    // new one when the old one dies.
    releaseEdit();
    m_edit = edit;
    m_module = edit->document()->module();
    m_connections = {
        connect(edit, &KxOrvCodeEdit::cursorPositionChanged, this, &Bar::onCusorPostionChanged),
        // A widget announces its end before it deletes its children.
        connect(edit, &QObject::destroyed, this, &Bar::detach),
        connect(m_mainWindow, &KxOrvMainWindow::codeModuleDirty, this, &Bar::onCodeModuleDirty),
        connect(explorer, &KxOrvProjectExploreWidget::codeModuleAdd, this, &Bar::onCodeModuleAdd),
        connect(explorer, &KxOrvProjectExploreWidget::codeModuleDestroy, this, &Bar::onCodeModuleDestroy),
    };
    // fitWidth returns at once while m_edit is null, so it has to follow the assignment above.
    fitWidth(m_settings->fixedWidth());
    show();
}

void KxOrvFindReplaceWidget::releaseEdit()
{
    for (const QMetaObject::Connection& connection : std::exchange(m_connections, {}))
        disconnect(connection);
    m_edit = nullptr;
    m_module = nullptr;
}

void KxOrvFindReplaceWidget::doClose()
{
    if (!m_edit)
        return;
    // Deleting a QLayout leaves its widgets alive, so the bar outlasts the layout that held it in
    // the edit.
    delete m_edit->layout();
    detach();
}

// The edit may be half destroyed: nothing here calls it.
void KxOrvFindReplaceWidget::detach()
{
    releaseEdit();
    clearAllFindHighlights();
    m_matchCache.clear();
    m_search = {};
    // A QWidget deletes its children, so a bar still parented to a dying edit would die with it.
    setParent(m_mainWindow);
    hide();
}

void KxOrvFindReplaceWidget::closeByUser()
{
    // Must precede doClose, which sets m_edit to null.
    if (m_edit)
        m_edit->setFocus();
    doClose();
}

void KxOrvFindReplaceWidget::initOnShow()
{
    updateFocusArea();

    // A selection of three lines becomes the range to search; one within a single line leaves the
    // scope alone and can serve as the text to find.
    if (m_settings->autoLimitFindRange() && m_edit->selectedLineCount() > 1)
        m_settings->setFindRangeType(KxOrvFindReplaceMgr::CurrentSelection);
    restoreScope();

    QComboBox* box = m_ui.find.box;
    // With nothing at the caret, the text that the user was looking for stays.
    const QString word = m_settings->autoFillFindContent() && scopeType() != KxOrvFindReplaceMgr::CurrentSelection
                             ? m_edit->selectedTextOrWord()
                             : QString();
    if (!word.isEmpty()) {
        // setEditText would otherwise start a search through editTextChanged, ahead of the one at
        // the end.
        const QSignalBlocker searchOnce(box);
        box->setEditText(word);
        addToHistory(m_ui.find, findText());
    }
    box->lineEdit()->selectAll();
    box->setFocus();
    // The text is selected already, so the next click should place the caret instead of selecting
    // it all again.
    m_ui.find.selectAllOnClick = false;
    doRealTimeFind(findText());
}

// The stored scope may be a selection or a function that this edit does not have.
void KxOrvFindReplaceWidget::restoreScope()
{
    m_ui.scope->refreshItems(scopeType());
    if (!m_ui.scope->hasType(scopeType())) {
        // scopeType reads the setting back, so the refresh after this gets the fallback type.
        m_settings->setFindRangeType(KxOrvFindReplaceMgr::CurrentModule);
        m_ui.scope->refreshItems(scopeType());
    }
}

void KxOrvFindReplaceWidget::followActiveEditor()
{
    const KxOrvCodeEditor* editor = m_mainWindow->currentCodeEditor();
    if (!editor || editor->codeEdit() == m_edit)
        return;
    moveToEdit(editor->codeEdit(), m_active);
    restoreScope();
    doRealTimeFind(findText());
}

// An edit ignores keys while its bar is active, so the attention must end up where the focus does.
void KxOrvFindReplaceWidget::moveToEdit(KxOrvCodeEdit* edit, bool keepAttention)
{
    m_mainWindow->reattachFindReplaceBar(edit);
    if (keepAttention) {
        m_ui.find.box->setFocus();
    } else {
        edit->setFocus();
        m_mainWindow->selection()->setKind(selSource, edit);
    }
}

void KxOrvFindReplaceWidget::updateFocusArea()
{
    // Skipped while active, so that focus and click events do not announce the same area again.
    // m_active itself changes in selectionChanged.
    if (!m_active)
        m_mainWindow->selection()->setKind(selFindReplace, this);
}

int KxOrvFindReplaceWidget::selectionChanged(int, int newKind)
{
    const bool active = newKind == selFindReplace;
    if (std::exchange(m_active, active) != active)
        updateFrameLine();
    return 0;
}

void KxOrvFindReplaceWidget::fitWidth(int wantedWidth)
{
    if (!m_edit)
        return;
    const int narrowest = dp(m_settings->defaultFixedWidth());
    const int widest = m_edit->width() - dp(kRightMargin);
    // The lower bound wins: with narrowest 300, widest 250 and 500 wanted, qMin gives 250 and qMax
    // raises it to 300.
    const int newWidth = qMax(narrowest, qMin(wantedWidth, widest));
    // Keeps the right edge in place and must run while width() is still the old one: x 400 and
    // width 300 with a new width of 350 give x 350, and the edge stays at 700.
    move(x() + width() - newWidth, y());
    setFixedWidth(newWidth);
    m_settings->setFixedWidth(newWidth);
}

void KxOrvFindReplaceWidget::rememberHeights(int height)
{
    if (m_openHeight > 0)
        return;
    m_openHeight = height;
    // A full height of 90 with a replace row of 28 gives 62.
    m_closedHeight = height - m_ui.replaceRow->height();
}

bool KxOrvFindReplaceWidget::isReplaceVisible() const
{
    // Asks about the row relative to the bar, so the answer also holds while the bar itself is
    // hidden.
    return m_ui.replaceRow->isVisibleTo(this);
}

void KxOrvFindReplaceWidget::toggleReplaceWidget()
{
    const bool open = !isReplaceVisible();
    m_ui.replaceRow->setVisible(open);
    m_ui.mode->setIcon(loadSkinIcon(this, open ? QStringLiteral("click2close") : QStringLiteral("click2open")));
    setFixedHeight(open ? m_openHeight : m_closedHeight);
}

void KxOrvFindReplaceWidget::toggleCaseSensitive()
{
    // Goes through the button, so the checked state flips and onFindStatusChanged runs just as
    // after a mouse click.
    m_ui.toggles[KxOrvFindReplaceMgr::CaseSensitive]->click();
}

void KxOrvFindReplaceWidget::toggleWholeWord()
{
    m_ui.toggles[KxOrvFindReplaceMgr::WholeWord]->click();
}

void KxOrvFindReplaceWidget::toggleRegExp()
{
    m_ui.toggles[KxOrvFindReplaceMgr::RegExp]->click();
}

void KxOrvFindReplaceWidget::onFindStatusChanged()
{
    // A toggle's index is its option number. The slot is not told which one was clicked, so it
    // stores them all.
    for (size_t option = 0; option < m_ui.toggles.size(); ++option)
        m_settings->setOption(int(option), m_ui.toggles[option]->isChecked());
    doRealTimeFind(findText());
}

int KxOrvFindReplaceWidget::scopeType() const
{
    return m_settings->findRangeType();
}

void KxOrvFindReplaceWidget::onFindRangeChanged(int index)
{
    // The type is in the item's data; its index depends on which items the list holds.
    m_settings->setFindRangeType(m_ui.scope->itemData(index).toInt());
    doRealTimeFind(findText());
}

IKJSFunction* KxOrvFindReplaceWidget::currentFunction() const
{
    return m_module ? m_module->currentFunction() : nullptr;
}
