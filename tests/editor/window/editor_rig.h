// A code editor in the real workbench, and the gestures that the tests of its parts share.
#pragma once

#include "editor/code_edit.h"
#include "editor/code_editor.h"
#include "framework/commands/command_manager.h"
#include "support/editor_fixture.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

// Adding the module in the constructor gives the window a current code editor, which the accessors
// below look up anew on each call.
class EditorRig : public EditorFixture
{
public:
    explicit EditorRig(const QString& code)
        : module(addModule(code))
    {
    }

    // Numbers start at 0 and no line break follows the last line: a count of 2 gives "let value0 =
    // 0;" and "let value1 = 1;".
    static QString numberedLines(int count)
    {
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines.append(QStringLiteral("let value%1 = %1;").arg(i));
        return lines.join(QLatin1Char('\n'));
    }

    // Keys go where a keyboard's would: to an open popup, else to the widget with the focus.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(keyTarget(), key, modifiers);
    }
    static void type(const QByteArray& text)
    {
        // The target is looked up for each character, because the one before may have opened or
        // closed a popup.
        for (const char c : text)
            QTest::keyClick(keyTarget(), c);
    }

    static void moveMouse(QWidget* widget, const QPoint& point, Qt::MouseButtons buttons = {})
    {
        // The event is sent straight to the widget, so the point may lie outside it, as in a drag
        // past its edge.
        QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    KxOrvCodeEditor* editor() const { return window()->currentCodeEditor(); }
    KxOrvCmdMgr* settings() const { return window()->cmdMgr(); }
    QWidget* margin(const char* name) const { return editor()->findChild<QWidget*>(QLatin1String(name)); }
    // Lines count from zero, here and wherever a line number is passed in.
    KTextBlock line(int number) const { return module->document()->findBlockByNumber(number); }
    int cursorLine() const { return edit()->textCursor().blockNumber(); }
    // The column is simply added to the line's start; one beyond the line's length would end up in
    // a later line.
    void goTo(int number, int column = 0) const { edit()->setCursorPosition(line(number).position() + column); }
    QPoint marginPoint(int number) const
    {
        return {6, qRound(edit()->blockBoundingGeometry(line(number)).center().y())};
    }

    void clickMargin(const char* name, int number, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(margin(name), button, {}, marginPoint(number));
    }

    CodeModule* const module;

private:
    static QWidget* keyTarget()
    {
        return QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
    }
};
