// The drive's plain gestures and keys, and its answers to menus and dialogs.
#include "workbench/drive/drive.h"

#include "support/editor_fixture.h"
#include "workbench/drive/samples.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

constexpr int kShortDrag = 80;
/// Outlasts the delays of completion, tips and the search as you type.
constexpr int kRestMs = 350;

} // namespace

// The draws go into locals first because C++ leaves the order in which arguments are evaluated
// open. Otherwise one seed could lead to different runs under different compilers.
void Drive::click()
{
    const Spot spot = anySpot();
    const Qt::MouseButton button = m_dice.oneIn(25) ? Qt::MiddleButton : Qt::LeftButton;
    m_hands.click(spot, button, anyModifiers());
}

void Drive::doubleClick()
{
    const Spot spot = anySpot();
    m_hands.click(spot, Qt::LeftButton, {}, m_dice.oneIn(8) ? 3 : 2);
}

void Drive::rightClick()
{
    m_hands.click(anySpot(), Qt::RightButton);
}

// One drag in three ends at any spot, perhaps in another window. The others stay within 80 pixels
// each way: from (300,200), an offset of (-80,40) leads to (220,240).
void Drive::drag()
{
    const Spot from = anySpot();
    const QPoint offset{m_dice.between(-kShortDrag, kShortDrag), m_dice.between(-kShortDrag, kShortDrag)};
    const Spot to = m_dice.oneIn(3) ? anySpot() : Spot{from.window, from.global + offset};
    m_hands.drag(from, to, anyModifiers(), [this] { interruptDrag(); });
}

// Hands::drag() calls this while it queues the gesture, not while the button is down. What is
// queued here lands between the two halves of the movement, and the debug state tested is the one
// at planning time.
void Drive::interruptDrag()
{
    if (m_dice.oneIn(6))
        pressKeys();
    else if (m_dice.oneIn(20))
        changeModules();
    else if (m_dice.oneIn(3) && m_fixture.ide().debugState() != DebugState::None)
        debugCommand();
}

void Drive::turnWheel()
{
    const Spot spot = anySpot();
    const int notches = m_dice.pick({-10, -1, 1, 10});
    m_hands.turnWheel(spot, notches, anyModifiers());
}

void Drive::hover()
{
    m_hands.askForToolTip(anySpot());
}

void Drive::pressKeys()
{
    for (int count = m_dice.between(1, 2); count > 0; --count) {
        const char* chord = Samples::chord(m_dice);
        m_aim += u' ' + QString(chord);
        m_hands.press(chord);
    }
}

void Drive::typeCode()
{
    const QString code = Samples::code(m_dice);
    m_aim += u' ' + code.simplified();
    m_hands.type(code);
}

// Two times in three, a visible line edit is clicked and its content selected, so that the value
// replaces it. Otherwise, or when there is no such field, the value goes wherever the keyboard
// focus happens to be.
void Drive::typeValue()
{
    if (QWidget* field = m_dice.oneIn(3) ? nullptr : find("QLineEdit")) {
        m_hands.click(spotIn(field));
        m_hands.press("Ctrl+A");
    }
    const QString value = Samples::value(m_dice);
    m_aim += u' ' + value;
    m_hands.type(value);
}

// An empty commit together with "zh" leaves a composition open, while two empty strings cancel
// one. The emoji takes two UTF-16 units, which tests code that counts a character as one.
void Drive::compose()
{
    const QString committed = m_dice.pick({"", "中文", "😀"});
    m_hands.compose(committed, m_dice.pick({"", "zh"}));
}

// The time starts to run when the queue gets here, not when the step is planned.
void Drive::rest()
{
    m_hands.then([this] { m_rest.setRemainingTime(kRestMs); });
}

// Call this only while a popup is open, as partOf() may look at its children. A popup that is no
// menu is clicked anywhere; in a menu, drawing a hidden or disabled action or a separator queues
// nothing.
void Drive::chooseFromPopup()
{
    QWidget* popup = QApplication::activePopupWidget();
    auto* menu = qobject_cast<QMenu*>(popup);
    if (!menu)
        return m_hands.click(spotIn(partOf(popup)));

    QAction* action = m_dice.pick(menu->actions());
    if (action && action->isVisible() && action->isEnabled() && !action->isSeparator()) {
        m_aim += u' ' + action->text();
        m_hands.click(Spot::in(menu, menu->actionGeometry(action).center()));
    }
}

// Needs an active modal widget, which is used without a test. find() then sees only that dialog,
// as reachableWindows() returns nothing else while it is open. The newline after the password is
// typed as Return.
void Drive::answerDialog()
{
    QWidget* dialog = QApplication::activeModalWidget();
    m_aim += u' ' + QString(dialog->metaObject()->className());
    if (dialog->inherits("KxOrvProjectPasswordDialog") && !m_dice.oneIn(3))
        m_hands.type(Samples::password + QStringLiteral("\n"));
    else if (QWidget* button = m_dice.oneIn(2) ? find("QPushButton") : nullptr)
        m_hands.click(spotIn(button));
    else
        m_hands.press(m_dice.pick({"Return", "Return", "Esc"}));
}

// Hands drops keys and mouse presses while a file dialog is in front, so this one is filled in and
// closed by direct calls. An empty name stands for cancelling.
void Drive::answerFileDialog()
{
    const QString name = m_dice.oneIn(4) ? QString() : Samples::fileName(m_dice);
    m_aim += u' ' + name;
    m_hands.then([this, name] {
        // The pointer is a QDialog because accept() is public there but protected in QFileDialog;
        // the virtual call still reaches the override. The dialog is looked up only now, as it may
        // have closed since the step was planned.
        QDialog* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (name.isEmpty())
            return dialog->reject();
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(m_folder.filePath(name));
        dialog->accept();
    });
}
