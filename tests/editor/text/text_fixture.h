// A code edit in the real main window, with its text and cursors written as one string: '|' is a cursor and '^' the
// anchor of its selection.
#pragma once

#include "editor/code_edit.h"
#include "support/editor_fixture.h"

#include <QApplication>
#include <QScrollBar>

class TextFixture : public EditorFixture
{
public:
    explicit TextFixture(QString marked);

    QString marked() const;
    /// Characters stand for their keys; other keys are named in angle brackets, as in "<Ctrl+Z>".
    void type(const QString& keys) const;

    /// In the viewport, just right of the boundary before that column; the line counts from the top one.
    QPoint pointAt(int line, int column) const;
    void click(int line, int column, Qt::KeyboardModifiers modifiers = {}) const;
    void doubleClick(int line, int column) const;
    void moveWithButton(const QPoint& point, Qt::KeyboardModifiers modifiers) const;
    void drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers modifiers) const;

    KxOrvCmdMgr* commands() const { return window()->cmdMgr(); }
    KTextBlock block(int number) const;
    int topLine() const { return edit->verticalScrollBar()->value(); }
    bool isCursorInSight() const;

    KxOrvCodeEdit* edit;
};

QString numberedLines(int count);
