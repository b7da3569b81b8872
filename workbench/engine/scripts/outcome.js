// Shared by both threads: how scripts are named, and how the protocol's results become the workbench's replies.
'use strict';

// A script's URL tells a module from a typed line and from the engine's own code. Each loading of a module's code has
// a URL of its own, which the scripts of the code loaded before do not share.
const typedUrl = 'typed:line';
const moduleUrl = (project, module, loading = 0) => `macro:${project}/${module}/${loading}`;
const withUrl = (code, url) => `${code}\n//# sourceURL=${url}`;

function placeOf(url, line, column) {
    const match = /^macro:(\d+)\/(\d+)\/\d+$/.exec(url ?? '');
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

// Writing an object can fail: a proxy may throw at every touch.
function objectText(remote, { result, exceptionDetails }) {
    return shortened(result && !exceptionDetails ? result.value : remote.description);
}

const withoutStack = (text) => shortened(text.replace(/\n {4}at [^]*/, ''));

// What a host call throws points into its wrapper, so the place is that of the first frame in a module.
function failureOf({ exception, text, url, lineNumber, columnNumber, stackTrace }) {
    let message = text;
    if (exception?.subtype === 'error')
        message = withoutStack(exception.description);
    else if (exception)
        message = `Uncaught ${primitiveText(exception)}`;
    const frames = stackTrace?.callFrames ?? [];
    const places = frames.map((frame) => placeOf(frame.url, frame.lineNumber, frame.columnNumber));
    return { message, ...(placeOf(url, lineNumber, columnNumber) ?? places.find(Boolean)) };
}

function failureOfRejection(reason) {
    const { inspect, types } = require('util');
    if (!types.isNativeError(reason))
        return { message: shortened(`Uncaught ${inspect(reason, { customInspect: false })}`) };
    const stack = String(reason.stack ?? reason);
    const [, url, line, column] = /(macro:\d+\/\d+\/\d+):(\d+):(\d+)/.exec(stack) ?? [];
    return { message: withoutStack(stack), ...placeOf(url, line - 1, column - 1) };
}

// A name that an earlier module has declared too is reported without a place, so it is looked for in the code.
function placeOfRedeclaration(url, code, message) {
    const name = /^SyntaxError: Identifier '(.+)' has already been declared/.exec(message)?.[1];
    if (!name)
        return undefined;
    const keyword = /(?<=^(?:async )?(?:let|const|var|class|function)[ *]+)/.source;
    const declaration = new RegExp(`${keyword}${name.replaceAll('$', '\\$&')}(?![\\w$])`, 'm');
    const linesBefore = code.slice(0, Math.max(code.search(declaration), 0)).split('\n');
    return placeOf(url, linesBefore.length - 1, linesBefore.at(-1).length);
}

return {
    typedUrl, moduleUrl, withUrl, placeOf, placeOfRedeclaration,
    shortened, primitiveText, formatRequest, objectText, failureOf, failureOfRejection,
};
