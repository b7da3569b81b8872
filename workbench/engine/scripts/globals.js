// Evaluates to a function that gives a macro's context its globals. `host` belongs to the engine's own context: it
// stays in this closure, and only JSON texts pass through it.
((host, format, formsJson) => {
    'use strict';
    const { parse, stringify } = JSON;

    function call(name, ...args) {
        const answer = parse(host(name, stringify(args)));
        if ('error' in answer)
            throw new Error(answer.error);
        return answer.value;
    }

    function log(...values) {
        call('print', values.map((value) => (typeof value === 'string' ? value : format(value))).join(' '));
    }

    function define(object, name, value, enumerable = false) {
        Object.defineProperty(object, name, { value, enumerable, writable: true, configurable: true });
    }

    function addProperties(object, form, name, properties) {
        for (const property of properties) {
            Object.defineProperty(object, property, {
                get: () => call('get', form, name, property),
                set: (value) => call('set', form, name, property, value),
                enumerable: true,
                configurable: true,
            });
        }
        return object;
    }

    define(globalThis, 'console', { log, clear: () => call('clear') });
    define(globalThis, 'alert', function alert(text = '') { call('alert', String(text)); });
    define(globalThis, 'confirm', function confirm(text = '') { return call('confirm', String(text)); });
    define(globalThis, 'prompt', function prompt(text = '', initial = '') {
        return call('prompt', String(text), String(initial));
    });

    for (const [root, ...controls] of parse(formsJson)) {
        const form = addProperties({}, root.name, '', root.properties);
        define(form, 'Show', function Show() { call('show', root.name); });
        define(form, 'Close', function Close() { call('close', root.name); });
        for (const { name, properties } of controls) {
            // A button named Close must not take the method's place: the two share one object.
            const object = name === 'Show' || name === 'Close' ? form[name] : {};
            define(form, name, addProperties(object, root.name, name, properties), true);
        }
        define(globalThis, root.name, form);
    }
})
