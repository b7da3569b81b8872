// What chance alone would seldom get to: commands, runs, searches and form design, and the host's own changes.
// Each is planned first and done later, so a move looks its objects up when it is made.
#include "workbench/drive/drive.h"

#include "framework/commands/command.h"
#include "framework/commands/command_manager.h"
#include "host/shell/skin.h"
#include "support/editor_fixture.h"
#include "toolwindows/immediate/command_widget.h"
#include "workbench/drive/samples.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTreeView>

namespace {

constexpr int kMostDocuments = 3;

} // namespace

// The test for dialogs and popups is made when the move is, because an earlier move of the same
// step may have opened one. The command is then skipped without a trace, though the aim already
// names it.
void Drive::trigger(int id)
{
    m_aim += QStringLiteral(" #%1").arg(id);
    m_hands.then([this, id] {
        if (!QApplication::activeModalWidget() && !QApplication::activePopupWidget())
            m_fixture.trigger(id);
    });
}

// Not every id in the range need have a command, so the manager is asked before the fixture.
// Whether a command is enabled is judged at planning time and may have changed when it is
// triggered.
void Drive::anyCommand()
{
    QVector<int> enabled;
    for (int id = cmdSave; id <= lastButtonCommandId; ++id) {
        const KxOrvCmdBase* command = m_fixture.window()->cmdMgr()->getCmd(id) ? m_fixture.command(id) : nullptr;
        if (command && command->isEnabled() && command->isVisible())
            enabled.append(id);
    }
    trigger(m_dice.pick(enabled));
}

// Repeats are weights: while code runs, two of three entries break into it. Otherwise, stepping
// into and stepping over take three of the twelve entries each.
void Drive::debugCommand()
{
    if (m_fixture.ide().debugState() == DebugState::Running)
        return trigger(m_dice.pick({cmdBreak, cmdBreak, cmdReset}));
    trigger(m_dice.pick({cmdStepInto, cmdStepInto, cmdStepInto, cmdStepOver, cmdStepOver, cmdStepOver, cmdStepOut,
                         cmdRunMacro, cmdQuickWatch, cmdViewLocalsWindow, cmdViewCallStack, cmdReset}));
}

void Drive::runMacro()
{
    // After a few random edits, hardly any project still compiles.
    if (m_fixture.ide().debugState() == DebugState::None && m_dice.oneIn(2)) {
        m_hands.then([this] {
            // Closing comes before adding: with three documents open, one goes and the new one
            // makes it three again, not four.
            if (m_fixture.ide().documents().size() >= kMostDocuments)
                m_fixture.ide().closeDocument(anyDocument());
            m_fixture.ide().addDocument(Samples::project(false));
        });
    }
    // The function is looked up in a move of its own, after the one that may add a project, so it
    // can come from that new project. An optional breakpoint and the start of the run are queued
    // behind it, and that order must stay.
    m_hands.then([this] {
        IKJSProject* project = m_fixture.ide().currentProject();
        if (IKJSFunction* function = project ? m_dice.pick(itemsOf(project->functions())) : nullptr)
            function->show();
    });
    if (m_dice.oneIn(2))
        trigger(cmdToggleBreakpoint);
    trigger(m_dice.pick({cmdRunMacro, cmdStepInto}));
}

// Ctrl+End first takes the caret to the end, wherever earlier steps left it. The newline before
// the statement starts a fresh line, and the one after it enters the statement, since
// Hands::type() turns both into Return.
void Drive::enterStatement()
{
    const QString statement = Samples::expression(m_dice);
    trigger(cmdViewImmediateWindow);
    m_aim += u' ' + statement;
    m_hands.then([this] {
        m_fixture.window()->activateWindow();
        m_fixture.window()->commandWidget()->setFocus();
    });
    m_hands.press("Ctrl+End");
    m_hands.type(u'\n' + statement + u'\n');
}

// The tree is searched for inside the move because it may only appear once the command queued
// before has opened its window.
void Drive::addWatch()
{
    trigger(cmdViewWatchWindow);
    m_hands.then([this] {
        if (QWidget* tree = find("KxOrvWatchTreeWidget"))
            tree->setFocus();
    });
    trigger(cmdWatchAddWatch);
    m_hands.type(Samples::expression(m_dice) + u'\n');
}

void Drive::search()
{
    if (!m_fixture.command(cmdFind)->isEnabled())
        return;
    trigger(m_dice.pick({cmdFind, cmdReplace}));
    m_hands.type(Samples::value(m_dice));
    // This relies on the order of the command ids: whatever lies between cmdFindNext and
    // cmdUseRegExp can be triggered here, so a new id put between them joins in.
    trigger(m_dice.between(cmdFindNext, cmdUseRegExp));
}

// The margin is the strip between the left edge of the surrounding KxOrvCodeEditor and that of the
// text viewport. With edges at 100 and 140, x falls within that range, while y comes from a spot
// in the text, so that the click is likely to be beside a used line. The climb through the parents
// ends only at a KxOrvCodeEditor, so each KxOrvCodeEdit must sit inside one.
void Drive::useMargin()
{
    QWidget* edit = find("KxOrvCodeEdit");
    if (!edit)
        return;
    const Spot text = spotIn(static_cast<QAbstractScrollArea*>(edit)->viewport());
    QWidget* editor = edit->parentWidget();
    while (!editor->inherits("KxOrvCodeEditor"))
        editor = editor->parentWidget();
    const int left = editor->mapToGlobal({}).x();
    const int right = static_cast<QAbstractScrollArea*>(edit)->viewport()->mapToGlobal({}).x();
    const Spot margin{text.window, {m_dice.between(left, right), text.global.y()}};
    m_hands.click(margin, m_dice.pick({Qt::LeftButton, Qt::RightButton}));
}

// If no KxTabWindow is on show, the target is an empty spot: the pointer goes to (0,0), and
// finishDrag() delivers nothing as there is no window.
void Drive::dragTab()
{
    if (QWidget* bar = find("KxTabBar")) {
        const Spot tab = spotIn(bar);
        m_hands.drag(tab, spotIn(find("KxTabWindow")));
    }
}

void Drive::dragDock()
{
    constexpr QPoint kTitleOrHandle{4, 6};
    // The point lies one pixel above the widget's top edge, so the press reaches what borders on
    // it rather than the widget itself.
    constexpr QPoint kSeparator{4, -1};
    if (QWidget* docked = find(m_dice.pick({"QDockWidget", "QDockWidget", "QToolBar"}))) {
        const Spot grip = Spot::in(docked, m_dice.oneIn(4) ? kSeparator : kTitleOrHandle);
        m_hands.drag(grip, spotIn(m_fixture.window()), {}, [this] { interruptDrag(); });
    }
}

// A control needs both a form and the toolbox on show. Without the toolbox this step only opens
// it, and a later step can go on from there. A tool is either dragged onto the form, or clicked
// and then drawn as a rectangle between two spots of the form.
void Drive::placeControl()
{
    QWidget* canvas = find("KxOrvFormMdiChild");
    if (!canvas)
        return;
    QWidget* toolBox = find("KxOrvToolBoxScrollArea");
    if (!toolBox)
        return trigger(cmdViewToolBox);

    const Spot tool = spotIn(m_dice.pick(toolBox->findChildren<QAbstractButton*>()));
    const Spot place = spotIn(canvas);
    if (m_dice.oneIn(2))
        return m_hands.drag(tool, place);
    m_hands.click(tool);
    m_hands.drag(place, spotIn(canvas), {}, [this] { interruptDrag(); });
}

void Drive::editProperty()
{
    auto* tree = static_cast<QTreeView*>(find("KxOrvPropertyTreeWidget"));
    // void() gives both branches of the conditional the same type; without a form on show, nothing
    // is done.
    if (!tree)
        return find("KxOrvFormMdiChild") ? trigger(cmdViewPropertiesWindow) : void();

    QModelIndexList values;
    // indexBelow() also goes through the children of expanded rows, and returns an invalid index
    // after the last row. Column 1 holds the values that are edited, column 0 the names that go
    // into the aim.
    for (QModelIndex row = tree->model()->index(0, 0); row.isValid(); row = tree->indexBelow(row))
        values.append(row.siblingAtColumn(1));
    const QModelIndex value = m_dice.pick(values);
    if (!value.isValid())
        return;
    // Must come before visualRect(), which would otherwise give a place outside the viewport for a
    // row that is scrolled away.
    tree->scrollTo(value);
    m_aim += u' ' + value.siblingAtColumn(0).data().toString();
    m_hands.click(Spot::in(tree->viewport(), tree->visualRect(value).center()), Qt::LeftButton, {},
                  m_dice.between(1, 2));
    m_hands.press(m_dice.pick({"Ctrl+A", "Ctrl+A", "Down", "Up"}));
    m_hands.type(Samples::value(m_dice));
    // One time in four the editor is left open, so that the next step meets an unfinished edit.
    if (!m_dice.oneIn(4))
        m_hands.press("Return");
}

// When the editor window is hidden, the step brings it back and does nothing else. While a modal
// dialog is open, reachableWindows() returns just that dialog, so it is the one to be closed or
// resized.
void Drive::arrangeWindow()
{
    if (!m_fixture.window()->isVisible())
        return m_hands.then([this] { m_fixture.workbench().showEditor(); });

    m_hands.then([this] {
        QWidget* window = m_dice.pick(reachableWindows());
        // Closing the host's window would end the test's own event loop.
        if (!window || window == &m_fixture.workbench().hostWindow())
            return;
        if (m_dice.oneIn(2))
            window->close();
        else
            window->resize({m_dice.between(500, 1200), m_dice.between(400, 800)});
    });
}

Document* Drive::anyDocument()
{
    return m_dice.pick(m_fixture.ide().documents());
}

// Null when there is no document or the chosen one has no modules, so callers must test the
// result. Call it from within a move: a pointer kept from planning time could outlive its module.
IKJSModuleBase* Drive::anyModule()
{
    Document* document = anyDocument();
    return document ? m_dice.pick(itemsOf(document->project().modules())) : nullptr;
}

// One time in three a form is preferred. If that finds none, any module is taken, perhaps from
// another document, as anyModule() draws again.
void Drive::showModule()
{
    m_hands.then([this] {
        Document* document = anyDocument();
        IKJSModuleBase* form = document && m_dice.oneIn(3) ? m_dice.pick(document->project().formModules()) : nullptr;
        if (IKJSModuleBase* module = form ? form : anyModule())
            module->window()->setVisible(true);
    });
}

void Drive::changeModules()
{
    // ChangeCount must stay last, since it is the limit of the draw. The aim shows the number: 0
    // adds, 1 removes and 2 renames. A rename in step 57 gives "Renamed57", so names from
    // different steps do not collide.
    enum Change { Add, Remove, Rename, ChangeCount };
    const int change = m_dice.below(ChangeCount);
    m_aim += QStringLiteral(" %1").arg(change);
    m_hands.then([this, change] {
        IKJSModuleBase* module = anyModule();
        if (!module)
            return;
        if (change == Add)
            module->project()->modules()->add(m_dice.pick({ModuleKind::Code, ModuleKind::Form}), 0);
        else if (change == Remove)
            module->remove();
        else
            module->setName(toWide(QStringLiteral("Renamed%1").arg(m_step)));
    });
}

// With three or more documents at planning time, the step always closes one. Below that, five of
// the eight entries add or open and two close, so the number tends to grow towards the limit.
// Without a document, closing and switching macros do nothing.
void Drive::changeDocuments()
{
    enum Change { Add, AddLocked, Open, Close, SwitchMacros };
    const bool isCrowded = m_fixture.ide().documents().size() >= kMostDocuments;
    const Change change = isCrowded ? Close : m_dice.pick({Add, Add, Add, AddLocked, Open, Close, Close, SwitchMacros});
    m_aim += QStringLiteral(" %1").arg(change);
    m_hands.then([this, change] {
        Document* document = anyDocument();
        if (change == Add || change == AddLocked)
            m_fixture.ide().addDocument(Samples::project(change == AddLocked));
        else if (change == Open)
            m_fixture.workbench().actions().open(m_folder.filePath(Samples::fileName(m_dice)));
        else if (document && change == Close)
            m_fixture.ide().closeDocument(document);
        else if (document)
            document->project().setMacrosEnabled(!document->project().macrosEnabled());
    });
}

void Drive::changeSkin()
{
    m_hands.then([] { KAppSkin::current()->setDark(!KAppSkin::current()->isDark()); });
}
