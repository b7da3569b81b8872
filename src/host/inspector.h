// The host's debugger.
#pragma once

#include "host/unknown.h"
#include "host/wide_string.h"

#include <vector>

class IKJSModuleCode;

namespace Json {
class Value;
}

struct ScriptStackFrame
{
    WString functionName; ///< Empty for an anonymous function.
    WString scriptId; ///< The host's own.
    WString sourceName; ///< Without a module: not empty for code that cannot be shown, empty for native code.
    int line = 0; ///< Counts from 0.
    int column = 0;
    IKJSModuleCode* module = nullptr;
};

enum class EvaluateMode {
    Statement = 0, ///< Without a callback, the host prints the outcome in the immediate window.
    ByValue = 2, ///< The reply's "value" is the result itself, as JSON.
    Preview = 4, ///< The reply describes the result and previews its first properties.
};

/// Receives one reply in the shape of the DevTools protocol's Runtime.evaluate. Derive from KDefaultCallback, which
/// parses the text and calls one of the last three operations.
class IORVInspectorCallback
{
public:
    /// {"result": remote object, "exceptionDetails": present when the expression threw}
    virtual void OnResponse(const WChar* json) = 0;
    /// {"code": number, "message": text}: the expression could not be evaluated to its end.
    virtual void OnError(const WChar* json) = 0;
    virtual ~IORVInspectorCallback() = default;
    virtual void _OnResponseException(const Json::Value& exception) = 0;
    virtual void _OnResponse(const Json::Value& remoteObject) = 0;
    virtual void _OnError(const QString& code, const QString& message) = 0;
};

class IScriptInspector
{
public:
    /// The frames of the stopped script, innermost first; empty unless it is stopped.
    virtual const std::vector<ScriptStackFrame>& callStack() = 0;
    /// Outside a run, starts the function at the caret and stops on its first statement.
    virtual HRESULT stepInto() = 0;
    /// Runs on until the current function has returned to its caller, and stops there.
    virtual HRESULT stepOut() = 0;
    /// Runs the current statement, calls included, and stops on the next one.
    virtual HRESULT stepOver() = 0;
    /// Ends whatever runs and forgets the values of all global variables.
    virtual HRESULT reset() = 0;
    /// Stops the running script at its next statement.
    virtual HRESULT breakExecution() = 0;
    /// Evaluates in the current frame. The callback, which may be null, has its reply before the call returns; events
    /// may be processed meanwhile. The editor passes 0 as options.
    virtual HRESULT evaluate(const WChar* text, EvaluateMode mode, IORVInspectorCallback* callback, int options) = 0;
    /// Chooses the frame, an index into callStack(), whose line is shown and in which expressions are evaluated.
    virtual HRESULT setCurrentFrame(int index) = 0;
    /// The index last chosen; the breakpoint margin marks that frame's line.
    virtual int currentFrame() = 0;

protected:
    ~IScriptInspector() = default;
};
