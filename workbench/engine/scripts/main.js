// The engine's main thread, on which macros run: one context for each project, one script for each module. It hears
// from the workbench through the relay thread, which stays awake while this one is busy or stopped.
'use strict';
const inspector = require('inspector');
const vm = require('vm');
const { MessageChannel, Worker, receiveMessageOnPort } = require('worker_threads');
const {
    typedUrl, moduleUrl, withUrl, placeOfRedeclaration,
    shortened, primitiveText, formatRequest, objectText, failureOf, failureOfRejection,
} = load('outcome.js');

// After this much output the macro waits until the workbench has shown it.
const outputBudget = 32000;
const outputCostOfLine = 100;

const { port1: port, port2: relayPort } = new MessageChannel();
const bell = new Int32Array(new SharedArrayBuffer(4));
const session = new inspector.Session();
const contexts = new Map();
const answers = new Map();
let newestContextId = 0;
let lastCall = 0;
let unconfirmedOutput = 0;
let firstRejection;
// What the debug views evaluate at a stop runs on this thread and may leave rejected promises behind. Those are none of
// the run's failures, so while the relay has the hook on, every promise made is noted here.
const viewsPromises = new WeakSet();
let endViewsHook;

// A session on its own thread answers before post() returns.
function post(method, params) {
    let outcome;
    session.post(method, params, (error, result) => {
        outcome = error ? { exceptionDetails: { text: error.message } } : result;
    });
    return outcome;
}

// Blocks until the workbench answers, and meanwhile runs what it asks for, such as a form's event procedures.
function callWorkbench(name, args) {
    const call = ++lastCall;
    port.postMessage({ event: 'call', call, name, args });
    while (!answers.has(call)) {
        const rings = Atomics.load(bell, 0);
        const received = receiveMessageOnPort(port);
        if (received)
            handle(received.message, (reply) => port.postMessage(reply));
        else
            Atomics.wait(bell, 0, rings);
    }
    const answer = answers.get(call);
    answers.delete(call);
    return answer;
}

function print(line) {
    const text = shortened(line);
    port.postMessage({ event: 'print', text });
    unconfirmedOutput += text.length + outputCostOfLine;
    if (unconfirmedOutput > outputBudget) {
        unconfirmedOutput = 0;
        callWorkbench('flush', []);
    }
    return {};
}

function host(name, json) {
    const args = JSON.parse(json);
    return JSON.stringify(name === 'print' ? print(args[0]) : callWorkbench(name, args));
}

function evaluate(project, code, url) {
    const contextId = contexts.get(project).id;
    return post('Runtime.evaluate', { expression: withUrl(code, url), contextId, objectGroup: 'run' });
}

const replyFor = ({ exceptionDetails }) => (exceptionDetails ? { failure: failureOf(exceptionDetails) } : {});

const requests = {
    load({ project, modules, forms, loading }) {
        const context = vm.createContext(Object.create(null));
        contexts.set(project, { context, id: newestContextId });
        const inContext = (name) => vm.runInContext(sources[name], context, { filename: `engine:${name}` });
        inContext('globals.js')(host, inContext('format.js'), JSON.stringify(forms));

        for (const { id, code } of modules) {
            const url = moduleUrl(project, id, loading);
            const { failure } = replyFor(evaluate(project, code, url));
            if (failure)
                return { failure: { ...placeOfRedeclaration(url, code, failure.message), ...failure } };
        }
        return {};
    },

    unload({ project }) {
        contexts.delete(project);
    },

    // The relay steps from the debugger statement into the function.
    call({ project, name, stopAtEntry }) {
        return replyFor(evaluate(project, `${stopAtEntry ? 'debugger; ' : ''}void ${name}()`, 'engine:call'));
    },

    statement({ project, text }) {
        const outcome = evaluate(project, text, typedUrl);
        if (outcome.exceptionDetails)
            return replyFor(outcome);
        const { result } = outcome;
        if (!result.objectId)
            return { text: primitiveText(result) };
        return { text: objectText(result, post('Runtime.callFunctionOn', formatRequest(result))) };
    },

    answer({ call, answer }) {
        answers.set(call, answer);
    },
};

function handle(request, send) {
    const reply = requests[request.op](request);
    if (request.id) {
        post('Runtime.releaseObjectGroup', { objectGroup: 'run' });
        send({ id: request.id, ...reply });
    }
}

// A run has ended only when the promises that it started have settled. The first that nobody caught is its failure.
function replyWhenSettled(reply) {
    setImmediate(() => {
        port.postMessage({ failure: firstRejection, ...reply });
        firstRejection = undefined;
    });
}

// The command line turns one optimiser off. Later versions have a second, whose option Node.js 18 would refuse there.
require('v8').setFlagsFromString('--no-maglev');

session.connect();
session.on('Runtime.executionContextCreated', ({ params }) => { newestContextId = params.context.id; });
post('Runtime.enable');
process.on('unhandledRejection', (reason, promise) => {
    if (!viewsPromises.has(promise))
        firstRejection ??= failureOfRejection(reason);
});
// The relay calls these while this thread is stopped, which leaves it nothing else to run meanwhile.
globalThis.viewsHook = {
    begin() { endViewsHook ??= require('v8').promiseHooks.onInit((promise) => viewsPromises.add(promise)); },
    end() {
        endViewsHook?.();
        endViewsHook = undefined;
    },
};
port.on('message', (request) => handle(request, replyWhenSettled));

const relay = new Worker(`(${start})(require, 'relay.js')`, {
    eval: true,
    workerData: { port: relayPort, bell },
    transferList: [relayPort],
});
relay.on('exit', () => process.exit(1));
