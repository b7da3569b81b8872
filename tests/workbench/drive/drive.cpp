// The drive's turns, and how often it does what.
#include "workbench/drive/drive.h"

#include "support/editor_fixture.h"

#include <QApplication>
#include <QFileDialog>
#include <QThread>
#include <QTimer>

#include <numeric>

namespace {

// How long a turn waits before looking again; a drive that has something to do goes on without
// delay.
constexpr int kPollMs = 2;
/// A macro that takes longer may never end, and the steps go on beside it.
constexpr int kEnginePatienceMs = 1000;

} // namespace

Drive::Drive(EditorFixture& fixture, const QDir& folder, quint32 seed, Observer observer)
    : m_fixture(fixture)
    , m_folder(folder)
    , m_seed(seed)
    , m_observer(std::move(observer))
{
}

// Blocks until the steps are done and the windows are wound down. Steps are numbered on across
// calls: after run(100), run(50) makes steps 101 to 150.
void Drive::run(int stepCount)
{
    m_lastStep = m_step + stepCount;
    // The context takes the turn that is still scheduled at the end with it.
    QObject turns;
    m_turns = &turns;
    scheduleTurn(0);
    m_loop.exec();
}

/// Each turn has a timer of its own, since a timer does not fire again from inside its own slot.
void Drive::scheduleTurn(int delayMs)
{
    auto* timer = new QTimer(m_turns);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, timer] {
        // The timer is still emitting, so it cannot be deleted at once. This comes before the turn
        // because the turn may not return for a long time.
        timer->deleteLater();
        takeTurn();
    });
    timer->start(delayMs);
}

void Drive::takeTurn()
{
    // Renewed as long as the engine is not busy, so the patience runs from the moment it becomes
    // busy.
    if (!isEngineBusy())
        m_patienceWithEngine.setRemainingTime(kEnginePatienceMs);
    // Moves already planned are not held up. Otherwise a rest has to run out, and a busy engine
    // delays the next step by a second at most.
    const bool waiting =
        m_hands.isIdle() && (!m_rest.hasExpired() || (isEngineBusy() && !m_patienceWithEngine.hasExpired()));
    // Scheduled before the move is made: a move may open a dialog or menu with an event loop of
    // its own, and the next turn has to run inside that loop to deal with it.
    scheduleTurn(waiting ? kPollMs : 0);
    if (waiting)
        return;

    KxOrvMainWindow* editor = m_fixture.window();
    m_hands.settleFocus(editor->isVisible() ? editor : static_cast<QWidget*>(&m_fixture.workbench().hostWindow()));
    if (!m_hands.isIdle()) {
        m_hands.makeNextMove();
    } else if (m_step < m_lastStep) {
        // Seed and step number alone determine the dice, so a step can be replayed with the same
        // rolls.
        m_dice.reseed(m_seed, quint32(++m_step));
        plan(possibleDeeds());
    } else {
        windDown();
    }
}

// With a modal window open the engine may be waiting for an answer, which the drive has to give,
// so that does not count as busy.
bool Drive::isEngineBusy() const
{
    const Debugger& debugger = m_fixture.debugger();
    return debugger.state() == DebugState::Running && !debugger.canStart() && !QApplication::activeModalWidget();
}

const Drive::Deeds& Drive::possibleDeeds() const
{
// Ties the weight and the function to the function's own name, which the observer is later told.
#define DEED(weight, name)                                                                                             \
    {                                                                                                                  \
        weight, #name, &Drive::name                                                                                    \
    }
    // Weights count relative to the sum of their list: here a file dialog is answered in 20 of 22
    // rolls.
    static const Deeds inFileDialog{DEED(20, answerFileDialog), DEED(1, changeDocuments), DEED(1, changeModules)};
    static const Deeds inPopup{DEED(20, chooseFromPopup), DEED(8, pressKeys),      DEED(3, typeCode), DEED(3, click),
                               DEED(1, changeModules),    DEED(1, changeDocuments)};
    static const Deeds inDialog{DEED(35, answerDialog),  DEED(30, click),     DEED(6, doubleClick),
                                DEED(2, drag),           DEED(10, pressKeys), DEED(10, typeValue),
                                DEED(2, turnWheel),      DEED(1, rightClick), DEED(1, changeModules),
                                DEED(1, changeDocuments)};
    static const Deeds inWindows{
        DEED(150, click),          DEED(50, doubleClick),   DEED(40, rightClick), DEED(70, drag),
        DEED(20, turnWheel),       DEED(25, hover),         DEED(170, pressKeys), DEED(50, typeCode),
        DEED(15, typeValue),       DEED(8, compose),        DEED(4, rest),        DEED(130, anyCommand),
        DEED(25, runMacro),        DEED(6, enterStatement), DEED(6, addWatch),    DEED(25, search),
        DEED(25, useMargin),       DEED(20, dragTab),       DEED(8, dragDock),    DEED(25, placeControl),
        DEED(25, editProperty),    DEED(10, arrangeWindow), DEED(40, showModule), DEED(10, changeModules),
        DEED(10, changeDocuments), DEED(1, changeSkin)};
    // Adds to the usual deeds. A deed listed twice has both weights, so addWatch comes to 6 + 20 =
    // 26.
    static const Deeds duringRun = [] {
        Deeds deeds = inWindows;
        deeds.insert(deeds.end(), {DEED(100, debugCommand), DEED(20, addWatch), DEED(20, enterStatement)});
        return deeds;
    }();
    static const Deeds withoutDocument{DEED(1, changeDocuments), DEED(1, anyCommand), DEED(1, click)};
    static const Deeds withoutEditor{DEED(2, arrangeWindow), DEED(1, changeDocuments), DEED(2, click)};
#undef DEED

    // The order matters: a file dialog is modal too and would otherwise be taken for a plain
    // dialog, and a popup can be open above a dialog.
    if (qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
        return inFileDialog;
    if (QApplication::activePopupWidget())
        return inPopup;
    if (QApplication::activeModalWidget())
        return inDialog;
    if (!m_fixture.window()->isVisible())
        return withoutEditor;
    if (m_fixture.ide().documents().isEmpty())
        return withoutDocument;
    return m_fixture.ide().debugState() == DebugState::None ? inWindows : duringRun;
}

void Drive::plan(const Deeds& deeds)
{
    const auto addWeight = [](int sum, const Deed& deed) { return sum + deed.weight; };
    const int total = std::accumulate(deeds.begin(), deeds.end(), 0, addWeight);
    // A deed that finds nothing to work on plans no move, and does not count.
    auto deed = deeds.begin();
    while (m_hands.isIdle()) {
        deed = deeds.begin();
        // Walks the list until the roll falls within a weight. With weights 20, 1 and 1, a roll of
        // 21 leaves 1, then 0, and stops at the third deed.
        for (int roll = m_dice.below(total); roll >= deed->weight; ++deed)
            roll -= deed->weight;
        // A deed that planned nothing may have left its aim behind, which must not be reported
        // with the next one.
        m_aim.clear();
        (this->*deed->plan)();
    }
    const DebugState state = m_fixture.ide().debugState();
    const char* run = state == DebugState::Break ? " [stopped]" : state == DebugState::Running ? " [running]" : "";
    m_observer(m_step, deed->name + m_aim + run);
}

// Takes away one layer per call, from the popup inwards, and relies on the next turn to call it
// again. The loop ends when the level is back to 1, because quitting under a nested loop would not
// let run return yet.
void Drive::windDown()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        dialog->done(QDialog::Rejected);
    else if (m_fixture.ide().debugState() != DebugState::None)
        m_fixture.debugger().reset();
    else if (thread()->loopLevel() == 1)
        m_loop.quit();
}
