// The editor with short ways to work its find bar as a user does.
#pragma once

#include "editor/code_edit.h"
#include "framework/commands/command_manager.h"
#include "support/editor_fixture.h"
#include "toolwindows/find/find_replace_widget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

// Drives the bar through key presses, clicks and its child widgets. Keys go to the widget that has
// the focus, so the order of calls in a test decides where a text lands.
class FindFixture : public EditorFixture
{
public:
    KxOrvFindReplaceWidget* bar() const { return window()->findReplaceWidget(); }
    KxOrvFindReplaceMgr* settings() const { return window()->cmdMgr()->findReplaceMgr(); }

    template <class T>
    T* control(const char* spyName) const
    {
        // Searches all descendants of the bar and takes the first of type T with this name. A
        // missing control aborts the test program, so callers need no null check.
        for (T* child : bar()->findChildren<T*>()) {
            if (child->property("qtspyName") == spyName)
                return child;
        }
        qFatal("The bar has no control %s", spyName);
    }
    QComboBox* findBox() const { return control<QComboBox>("SubStringEdit"); }
    QComboBox* replaceBox() const { return control<QComboBox>("ReplaceStringEdit"); }
    QComboBox* scopeBox() const { return control<QComboBox>("FindRange"); }
    void click(const char* spyName) const { QTest::mouseClick(control<QAbstractButton>(spyName), Qt::LeftButton); }

    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    static void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

    void openFind(const QString& text) const
    {
        press(Qt::Key_F, Qt::ControlModifier);
        type(text);
    }
    // Tab moves from the find box to the replace box, and the focus stays there: a Return pressed
    // next replaces instead of finding.
    void openReplace(const QString& text, const QString& replacement) const
    {
        press(Qt::Key_H, Qt::ControlModifier);
        type(text);
        press(Qt::Key_Tab);
        type(replacement);
    }
    // Looks the scope up by its data, since the shown text varies, as in "Current Function (a)". A
    // scope that is not on offer gives index -1, which leaves the box without a choice.
    void chooseScope(int type) const { scopeBox()->setCurrentIndex(scopeBox()->findData(type)); }
    void findAll() const { control<QMenu>("FindOptionMenu")->actions().last()->trigger(); }

    // The first call drops the old selection and sets the anchor, the second stretches from it.
    // Equal offsets, as in select(8, 8), leave a bare caret.
    void select(int anchor, int position) const
    {
        edit()->setCursorPosition(anchor);
        edit()->setCursorPosition(position, QTextCursor::KeepAnchor);
    }
    // The selection in the current editor, as "Module1 4-7".
    QString selection() const
    {
        // The start is the smaller offset whichever way the selection was made, so searches in
        // both directions read alike.
        const KTextCursor cursor = edit()->textCursor();
        return QStringLiteral("%1 %2-%3")
            .arg(fromWide(moduleOf(cursor)->name()))
            .arg(cursor.selectionStart())
            .arg(cursor.selectionEnd());
    }
};
