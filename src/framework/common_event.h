// The editor's custom Qt events.
#pragma once

#include <QEvent>

#include <utility>

/// Posted by the macro dialog to the main window as a KEventArg1<IKJSFunction*>: run that function.
constexpr auto evtRunMacroFunction = static_cast<QEvent::Type>(0x8100);
/// Sent to the host's window after a script's message box has closed.
constexpr auto evtScriptMessageClosed = static_cast<QEvent::Type>(0x8270);
/// Posted by a code edit to itself after a cursor move: show the quick info.
constexpr auto evtAutoQuickInfo = static_cast<QEvent::Type>(0xC000);

/// An event that says everything through its type.
class KCommonEvent : public QEvent
{
public:
    using QEvent::QEvent;
};

/// An event that carries one value.
template <typename T>
class KEventArg1 : public KCommonEvent
{
public:
    KEventArg1(Type type, T arg)
        : KCommonEvent(type)
        , m_arg(std::move(arg))
    {
    }

    const T& arg() const { return m_arg; }

private:
    T m_arg;
};
