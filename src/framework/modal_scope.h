// Holds the suite's application-wide modal state for the length of a scope.
#pragma once

#include <QtGlobal>

/// Scopes nest: only the outermost one enters and leaves the modal state.
class KxOrvModalScope
{
public:
    KxOrvModalScope();
    ~KxOrvModalScope();
    Q_DISABLE_COPY_MOVE(KxOrvModalScope)

private:
    bool m_entered = false;
};
