// The custom Qt events that the editor posts to itself or sends to the host's window.
#pragma once

#include <QEvent>

enum OrvEventType {
    evtRunMacroFunction = 0x8100, // KEventArg1<IKJSFunction*>, posted to the main window
    evtScriptBoxClosed = 0x8270, // sent to the host's window after a script's message box
    evtAutoQuickInfo = 0xC000, // posted by a code edit to itself
};

class KCommonEvent : public QEvent
{
public:
    explicit KCommonEvent(OrvEventType type)
        : QEvent(static_cast<Type>(type))
    {
    }
};

template <class T>
class KEventArg1 : public KCommonEvent
{
public:
    KEventArg1(OrvEventType type, T argument)
        : KCommonEvent(type)
        , m_argument(argument)
    {
    }

    T argument() const { return m_argument; }

private:
    T m_argument;
};
