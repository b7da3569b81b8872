// The engine's second thread. It owns the pipes to the workbench, on which each line is one JSON message, and debugs
// the main thread.
'use strict';
const fs = require('fs');
const inspector = require('inspector');
const net = require('net');
const { receiveMessageOnPort, workerData: { port, bell } } = require('worker_threads');
const {
    typedUrl, moduleUrl, placeOf, shortened, primitiveText, formatRequest, objectText, failureOf,
} = load('outcome.js');

const maxFrames = 200;
// More than a cell's editor holds, so that a shortened string cannot be edited and assigned back.
const maxStringLength = 50000;
const maxKeys = 200000;
const breakRetryMs = 10;

const debuggee = new inspector.Session();
const ownThread = new inspector.Session();
const scriptUrls = new Map();
// By project and module: the breakpoints that the workbench wants, and the protocol's ids of those that are set.
const breakpoints = new Map();
// By project: how often its code has been loaded.
const loadings = new Map();
const runs = new Set();
// The protocol's ids of the frames that the workbench was told of.
let frameIds = [];
let entering = false;
let breakWanted = false;
// The main thread notes the promises that the views make from the first evaluation at a stop until execution goes on.
let viewsHookOn = false;

// A worker's exit() would end this thread alone.
const die = () => process.kill(process.pid, 'SIGKILL');

// A text may be cut in the middle of a character. JSON.stringify() escapes such a half, which other parsers refuse.
const withWholeCharacters = (json) => json.replace(/(\\\\)|\\ud[89a-f]../g, (_, backslash) => backslash ?? '\ufffd');

// process.stdout goes through the main thread, which may be stopped.
function write(message) {
    const bytes = Buffer.from(`${withWholeCharacters(JSON.stringify(message))}\n`);
    for (let sent = 0; sent < bytes.length;) {
        try {
            sent += fs.writeSync(1, bytes, sent);
        } catch (error) {
            if (error.code !== 'EAGAIN')
                die();
        }
    }
}

function fromMainThread(message) {
    if (runs.delete(message.id) && runs.size === 0)
        entering = breakWanted = false;
    write(message);
}

// The protocol's news can overtake what the macro printed before, which therefore goes out first.
function send(message) {
    for (let waiting; (waiting = receiveMessageOnPort(port));)
        fromMainThread(waiting.message);
    write(message);
}

function post(method, params, session = debuggee) {
    return new Promise((resolve) => {
        session.post(method, params, (error, result) => resolve(error ? { error } : result));
    });
}

function toMainThread(message) {
    port.postMessage(message);
    Atomics.add(bell, 0, 1);
    Atomics.notify(bell, 0);
}

const urlOf = (frame) => scriptUrls.get(frame.location.scriptId) ?? '';
const placeOfFrame = (frame) => placeOf(urlOf(frame), frame.location.lineNumber, frame.location.columnNumber);
// A line of the immediate window, or the text given to eval().
const isTyped = (frame) => urlOf(frame) === typedUrl || urlOf(frame) === '';

function withShortString(remote) {
    return remote?.type === 'string' ? { ...remote, value: shortened(remote.value, maxStringLength) } : remote;
}

// What evaluating each of a function's own variables would give, for a fraction of the cost. A variable that has not
// been initialised looks undefined here, so those come without a value.
async function localsOf({ scopeChain }) {
    const end = scopeChain.findIndex(({ type }) => !['block', 'catch', 'local'].includes(type));
    const scopes = await Promise.all(scopeChain.slice(0, end).map(({ object: { objectId } }) =>
        post('Runtime.getProperties', { objectId, ownProperties: true, generatePreview: true })));
    const innermostLast = scopes.reverse().flatMap(({ result }) => result ?? []);
    return Object.fromEntries(innermostLast.map(({ name, value }) =>
        [name, value && value.type !== 'undefined' ? withShortString(value) : null]));
}

async function reportStop(callFrames) {
    const locals = await localsOf(callFrames[0]);
    entering = breakWanted = false;
    const isUsers = (frame) => placeOfFrame(frame) || isTyped(frame);
    // Of the engine's own frames, one stands for each stretch between two of the user's.
    const outermost = Math.max(callFrames.findLastIndex(placeOfFrame), 0);
    const frames = callFrames
        .filter((frame, index) => index <= outermost && (isUsers(frame) || isUsers(callFrames[index - 1])))
        .slice(0, maxFrames);
    frameIds = frames.map((frame) => frame.callFrameId);
    send({
        event: 'stop',
        frames: frames.map((frame) => ({ name: frame.functionName, typed: isTyped(frame), ...placeOfFrame(frame) })),
        locals,
    });
}

// Only pauses in the user's code become stops; from anywhere else execution is led back there, or let go.
function onPause({ reason, callFrames }) {
    const [top] = callFrames;
    const run = callFrames.find((frame) => placeOfFrame(frame) || [typedUrl, 'engine:call'].includes(urlOf(frame)));
    if (reason === 'OOM') {
        send({ event: 'outOfMemory' });
    } else if (placeOfFrame(top) || (breakWanted && isTyped(top))) {
        reportStop(callFrames);
    } else if (entering && urlOf(top) === 'engine:call') {
        post('Debugger.stepInto');
    } else if (run && (placeOfFrame(run) || (breakWanted && isTyped(run)))) {
        post('Debugger.stepOut');
    } else {
        post('Debugger.resume');
        setTimeout(() => breakWanted && post('Debugger.pause'), breakRetryMs);
    }
}

// The hook lives in the main thread's own context, which no macro reaches and which an evaluation outside a frame uses.
const callViewsHook = (name) => post('Runtime.evaluate', { expression: `viewsHook.${name}()`, silent: true });

async function evaluateInFrame({ frame, text }, options) {
    if (!viewsHookOn) {
        viewsHookOn = true;
        await callViewsHook('begin');
    }
    // The protocol releases the group "backtrace" whenever execution goes on.
    const params = { callFrameId: frameIds[frame], expression: text, objectGroup: 'backtrace', ...options };
    return post('Debugger.evaluateOnCallFrame', params);
}

async function goOn(method) {
    if (viewsHookOn) {
        viewsHookOn = false;
        await callViewsHook('end');
    }
    return post(method);
}

// Stands in for Object.keys(), which takes minutes on a large typed array and cannot be interrupted.
const firstKeys = `((object) => {
    const part = ArrayBuffer.isView(object) && object.subarray ? object.subarray(0, ${maxKeys}) : object;
    return Object.keys(part).slice(0, ${maxKeys});
})`;

// A breakpoint set by the URL of code that ran before would move, in the code loaded in its place, to wherever the
// text of its line has gone. So each loading names its scripts anew, and takes the breakpoints along.
async function loadAnew(request) {
    const { project } = request;
    loadings.set(project, (loadings.get(project) ?? 0) + 1);
    for (const { owner, module, list } of breakpoints.values()) {
        if (owner === project)
            await setBreakpoints(project, module, list);
    }
    startRun({ ...request, loading: loadings.get(project) });
}

async function setBreakpoints(project, module, list) {
    const key = `${project}/${module}`;
    const formerIds = breakpoints.get(key)?.ids ?? [];
    await Promise.all(formerIds.map((breakpointId) => post('Debugger.removeBreakpoint', { breakpointId })));
    const url = moduleUrl(project, module, loadings.get(project));
    const results = await Promise.all(list.map(({ line, condition }) =>
        post('Debugger.setBreakpointByUrl', { url, lineNumber: line, condition })));
    const ids = results.map(({ breakpointId }) => breakpointId).filter(Boolean);
    breakpoints.set(key, { owner: project, module, list, ids });
}

function startRun(request) {
    runs.add(request.id);
    entering = Boolean(request.stopAtEntry);
    if (request.breakWanted)
        commands.pause();
    toMainThread(request);
}

// These take effect in the order in which they came.
const commands = {
    load: loadAnew,
    call: startRun,
    statement: startRun,
    unload: toMainThread,
    resume: () => goOn('Debugger.resume'),
    stepInto: () => goOn('Debugger.stepInto'),
    stepOver: () => goOn('Debugger.stepOver'),
    stepOut: () => goOn('Debugger.stepOut'),

    pause() {
        breakWanted = runs.size > 0;
        if (breakWanted)
            post('Debugger.pause');
    },

    breakpoints: ({ project, module, breakpoints: list }) => setBreakpoints(project, module, list),
};

// These wait for nothing else, since an evaluation may itself be waiting for the workbench.
const queries = {
    answer: toMainThread,

    // Compiles on this thread, so that it works during a stop too.
    async check({ project, modules }) {
        for (const { id, code } of modules) {
            const params = { expression: code, sourceURL: '', persistScript: false };
            const { exceptionDetails } = await post('Runtime.compileScript', params, ownThread);
            if (exceptionDetails)
                return { failure: failureOf({ ...exceptionDetails, url: moduleUrl(project, id) }) };
        }
        return {};
    },

    async evaluate(request) {
        const { byValue, timeout } = request;
        const text = byValue ? request.text.replace(/^Object\.keys(?=\()/, () => firstKeys) : request.text;
        const options = { returnByValue: byValue, generatePreview: !byValue, timeout };
        const outcome = await evaluateInFrame({ ...request, text }, options);
        outcome.result = withShortString(outcome.result);
        return outcome.error ? { error: outcome.error.message } : { outcome };
    },

    async statementInFrame(request) {
        const { error, exceptionDetails, result } = await evaluateInFrame(request);
        if (error || exceptionDetails)
            return { failure: error ? { message: error.message } : failureOf(exceptionDetails) };
        if (!result.objectId)
            return { text: primitiveText(result) };
        return { text: objectText(result, await post('Runtime.callFunctionOn', formatRequest(result))) };
    },
};

debuggee.connectToMainThread();
debuggee.on('Debugger.scriptParsed', ({ params }) => params.url && scriptUrls.set(params.scriptId, params.url));
// The protocol interrupts this thread anywhere, even halfway through writing a message.
debuggee.on('Debugger.paused', ({ params }) => setImmediate(onPause, params));
ownThread.connect();
post('Runtime.enable', {}, ownThread);
let lastCommand = post('Debugger.enable', { maxScriptsCacheSize: 0 });

async function onRequest(request) {
    if (request.op in commands) {
        lastCommand = lastCommand.then(() => commands[request.op](request));
        return;
    }
    const reply = await queries[request.op](request);
    if (request.id)
        send({ id: request.id, ...reply });
}

// Node's own line reader would also end a line at a U+2028 in a macro's code.
let unfinishedLine = '';
function onInput(text) {
    const lines = text.split('\n');
    lines[0] = unfinishedLine + lines[0];
    unfinishedLine = lines.pop();
    for (const line of lines)
        onRequest(JSON.parse(line));
}

port.on('message', fromMainThread);
new net.Socket({ fd: 0, readable: true, writable: false }).setEncoding('utf8').on('data', onInput).on('close', die);
