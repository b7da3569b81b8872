// Records which pane has the user's attention. Commands are routed by it.
#pragma once

#include <QVector>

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
    int setKind(int newKind) override;
    int addListener(IKOrvSelChangeNotify* listener) override;
    int removeListener(IKOrvSelChangeNotify* listener) override;

private:
    int m_kind = selNone;
    QVector<IKOrvSelChangeNotify*> m_listeners;
};
