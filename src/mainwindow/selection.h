// Records which pane has the user's attention. Commands are routed by it.
#pragma once

#include <QPointer>
#include <QVector>

class QWidget;

enum SelectionKind {
    selNone = 0,
    selSolution = 1, ///< project explorer
    selMainWindow = 2, ///< names the fallback handler; no pane sets it
    selDebug = 3, ///< call stack
    selWatch = 4,
    selLocalVar = 5,
    selPopupWatch = 6,
    selForm = 7,
    selCommand = 8, ///< immediate window
    selSource = 9,
    selFindReplace = 10,
    selFindResult = 11,
};

class IKOrvSelChangeNotify
{
public:
    /// Called whenever a kind is set, also when it stays the same. The answer is ignored.
    virtual int selectionChanged(int oldKind, int newKind) = 0;

protected:
    ~IKOrvSelChangeNotify() = default;
};

class IKOrvSelection
{
public:
    virtual ~IKOrvSelection() = default;

    /// A SelectionKind.
    virtual int kind() const = 0;
    virtual int setKind(int newKind) = 0;
    /// Answers E_FAIL for a listener that is there already. Listeners are called in the order they were added.
    virtual int addListener(IKOrvSelChangeNotify* listener) = 0;
    virtual int removeListener(IKOrvSelChangeNotify* listener) = 0;
};

class KxOrvSelection final : public IKOrvSelection
{
public:
    int kind() const override { return m_kind; }
    /// For a kind set by no pane in particular.
    int setKind(int newKind) override { return setKind(newKind, nullptr); }
    /// The pane is the widget whose focus set the kind; the keys of the kind's commands are its own.
    int setKind(int newKind, const QWidget* pane);
    int addListener(IKOrvSelChangeNotify* listener) override;
    int removeListener(IKOrvSelChangeNotify* listener) override;

    /// Whether the widget lies in the pane that set the current kind. Each pane sets its kind when it gets the focus,
    /// so the kind follows the focus also into a pane inside another, as into the find bar that lies in a code edit.
    bool paneHolds(const QWidget* widget) const;

private:
    int m_kind = selNone;
    QPointer<const QWidget> m_pane;
    QVector<IKOrvSelChangeNotify*> m_listeners;
};
