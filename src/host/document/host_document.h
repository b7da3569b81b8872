// The side of the code document that only its host uses: making one, loading it, watching it, and giving each module
// window a view of its own.
#pragma once

#include "host/document/code_document.h"
#include "host/export.h"

#include <QString>
#include <QVector>

#include <memory>

class IKOrvModuleWindow;
class KFoldableBlocks;
class KTextCursor;

struct KBreakPoint
{
    int line = 0; // a block number
    bool enabled = true;
    QString condition;
};

/// What one replacement did to the lines: those from `first` to `oldLast` became those from `first` to `newLast`.
struct ORV_API KLineChange
{
    int first = 0;
    int oldLast = 0;
    int newLast = 0;
    /// Whether the old first line lives on as the new first line, and the old last line as the new last line.
    bool firstSurvives = true;
    bool lastSurvives = false;
    /// Undo takes back one edit at a time, the last one first, and puts back the lines that the edit took away.
    bool takesBack = false;

    bool staysInOneLine() const { return oldLast == first && newLast == first; }
    /// The number that an old line has now, as breakpoints and bookmarks follow their lines; -1 when it has gone.
    int follow(int line) const;
};

class IKOrvDocumentObserver
{
public:
    /// At every single change, also inside an edit block. Only take note here; read the text later.
    virtual void linesReplaced(const KLineChange& /*change*/) {}
    /// Once per edit block, undo, redo or setText, after the windows have been told.
    virtual void textChanged() {}
    virtual void modificationChanged(bool /*modified*/) {}
    /// A breakpoint was set, changed or removed, or an edit moved or deleted its line.
    virtual void breakPointsChanged() {}

protected:
    ~IKOrvDocumentObserver() = default;
};

/// A module window's cursor and folds. While it lives, the document's notifications go out through the window's
/// fireNotify. It may outlive the document; its cursor is null then.
class IKOrvDocumentView
{
public:
    virtual ~IKOrvDocumentView() = default;

    /// The same objects for the view's whole life.
    virtual KTextCursor* cursor() = 0;
    virtual KFoldableBlocks* foldableBlocks() = 0;
    virtual int hiddenLineCount() const = 0;

    /// Moves the cursor for the host (go to line, a debugger stop): unfolds what hides it, then sends 336 with the flag
    /// that scrolls it into view, and 331.
    virtual void showSelection(int anchor, int position) = 0;
};

class IKOrvHostDocument : public IKOrvCodeDocument
{
public:
    virtual ~IKOrvHostDocument() = default;

    /// Loads a text: no undo history, breakpoints, bookmarks or folds, cursors at 0, not modified.
    virtual void setText(const QString& text) = 0;

    /// Undoing or redoing back to the state of the last setModified(false) clears the flag.
    virtual bool isModified() const = 0;
    virtual void setModified(bool modified) = 0;

    /// In line order, the disabled ones too.
    virtual QVector<KBreakPoint> breakPoints() const = 0;

    /// Observers are not owned; one may be removed from inside a call.
    virtual void addObserver(IKOrvDocumentObserver* observer) = 0;
    virtual void removeObserver(IKOrvDocumentObserver* observer) = 0;

    virtual std::unique_ptr<IKOrvDocumentView> createView(IKOrvModuleWindow* window) = 0;
};

/// An empty document whose module() answers the given module, which may be null.
ORV_API std::unique_ptr<IKOrvHostDocument> createCodeDocument(IKJSModuleCode* module);
