// Shared by both threads: how scripts are named, and how the protocol's results become the workbench's replies.
'use strict';

// A script's URL tells a module from a typed line and from the engine's own code.
const typedUrl = 'typed:line';
const moduleUrl = (project, module) => `macro:${project}/${module}`;
const withUrl = (code, url) => `${code}\n//# sourceURL=${url}`;

function placeOf(url, line, column) {
    const match = /^macro:(\d+)\/(\d+)$/.exec(url ?? '');
    return match ? { project: Number(match[1]), module: Number(match[2]), line, column } : undefined;
}

// A text of megabytes would take the window seconds to receive and to lay out.
const shortened = (text, length = 20000) => (text?.length > length ? `${text.slice(0, length)}...` : text);

function primitiveText(remote) {
    return remote.type === 'undefined' ? 'undefined' : shortened(remote.description ?? JSON.stringify(remote.value));
}

// The Runtime.callFunctionOn request whose result is the text of an object.
function formatRequest(remote) {
    const functionDeclaration = `function () { 'use strict'; return (\n${sources['format.js']})(this); }`;
    return { objectId: remote.objectId, functionDeclaration };
}

const withoutStack = (text) => shortened(text.replace(/\n {4}at [^]*/, ''));

// What a host call throws points into its wrapper, so the place is that of the first frame in a module.
function failureOf({ exception, text, url, lineNumber, columnNumber, stackTrace }) {
    let message = text;
    if (exception)
        message = exception.subtype === 'error' ? withoutStack(exception.description) : `Uncaught ${primitiveText(exception)}`;
    const places = (stackTrace?.callFrames ?? []).map((frame) => placeOf(frame.url, frame.lineNumber, frame.columnNumber));
    return { message, ...(placeOf(url, lineNumber, columnNumber) ?? places.find(Boolean)) };
}

function failureOfRejection(reason) {
    const { inspect, types } = require('util');
    if (!types.isNativeError(reason))
        return { message: `Uncaught ${inspect(reason, { customInspect: false })}` };
    const stack = String(reason.stack);
    const [, url, line, column] = /(macro:\d+\/\d+):(\d+):(\d+)/.exec(stack) ?? [];
    return { message: withoutStack(stack), ...placeOf(url, line - 1, column - 1) };
}

return { typedUrl, moduleUrl, withUrl, placeOf, shortened, primitiveText, formatRequest, failureOf, failureOfRejection };
