// Evaluates to a function that writes a value on one line. It runs in a macro's context and calls no getter.
(function format(value, outer = []) {
    const maxItems = 100;
    const maxDepth = 3;

    if (typeof value === 'string')
        return JSON.stringify(value);
    if (typeof value === 'bigint')
        return `${value}n`;
    if (typeof value === 'function')
        return `[Function ${value.name || '(anonymous)'}]`;
    if (value === null || typeof value !== 'object')
        return Object.is(value, -0) ? '-0' : String(value);
    if (value instanceof Error || value instanceof RegExp || value instanceof Date)
        return String(value);
    if (outer.includes(value))
        return '[Circular]';
    if (outer.length >= maxDepth)
        return Array.isArray(value) ? '[...]' : '{...}';

    const inner = (item) => format(item, [...outer, value]);
    const list = (items, write) => {
        const texts = [];
        for (const item of items) {
            if (texts.length === maxItems) {
                texts.push('...');
                break;
            }
            texts.push(write(item));
        }
        return texts.join(', ');
    };
    const property = (key) => {
        const descriptor = Object.getOwnPropertyDescriptor(value, key);
        return `${key}: ${'value' in descriptor ? inner(descriptor.value) : '[Getter]'}`;
    };

    if (Array.isArray(value))
        return `[${list(value, inner)}]`;
    if (ArrayBuffer.isView(value) && Symbol.iterator in value)
        return `${value[Symbol.toStringTag]} [${list(value, inner)}]`;
    if (value instanceof Map)
        return `Map {${list(value, ([key, item]) => `${inner(key)} => ${inner(item)}`)}}`;
    if (value instanceof Set)
        return `Set {${list(value, inner)}}`;
    const className = Object.getPrototypeOf(value)?.constructor?.name;
    return `${className && className !== 'Object' ? `${className} ` : ''}{${list(Object.keys(value), property)}}`;
})
