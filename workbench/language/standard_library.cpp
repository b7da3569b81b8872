/*
 * Turns compact text tables of JavaScript globals into Symbol lists for completion: one for what a
 * global offers itself, one for what its instances offer. A table row passes through parseEntries,
 * which takes its name from parseDeclaration and one of its two member texts from parseList. Each
 * of the two public functions has this done once, at its first call, and keeps the result in a
 * static local. References to those lists, and pointers into them, therefore stay good until the
 * program shuts down.
 */
#include "language/standard_library.h"

#include <QStringList>

namespace js {

namespace {

/// A declaration is `name(parameters)` for a function and `name:type` for a value; lists separate them with ";".
struct Entry
{
    // Its form decides the symbol's type: `Map(entries)` makes a function named Map, `Math:object`
    // an object named Math. The name in it is also the key by which instanceMembers finds the row.
    const char* declaration;
    // What follows the dot on the global itself, such as `keys` on Object. An empty text gives an
    // empty list.
    const char* members;
    // What a value of the class has, such as `push` on an array. It is kept apart because a Symbol
    // has room for a single list of members.
    const char* instanceMembers;
};

// Globals without members; instanceMembers does not look here. The pieces join into one text, so
// each needs its closing ";": without the one after `prompt(message, defaultText)`, decodeURI
// would become part of prompt's parameters.
constexpr char kPlainGlobals[] =
    "alert(message);confirm(message);prompt(message, defaultText);"
    "decodeURI(text);decodeURIComponent(text);encodeURI(text);encodeURIComponent(text);eval(code);isFinite(value);"
    "isNaN(value);parseFloat(text);parseInt(text, radix);Proxy(target, handler);"
    "Infinity:number;NaN:number;undefined:undefined;globalThis:object";

// Shared by the rows of all eight error classes, so a change here reaches each of them.
constexpr char kError[] = "message:string;name:string;stack:string;cause:object;toString()";

// Instance members for the eleven typed array rows. The rows store the address of this text, so it
// has to be declared ahead of kEntries.
constexpr char kTypedArray[] =
    "buffer:object;byteLength:number;byteOffset:number;length:number;at(index);fill(value, start, end);"
    "forEach(callback);includes(value);indexOf(value);join(separator);map(callback);reduce(callback, initialValue);"
    "reverse();set(values, offset);slice(start, end);sort(compare);subarray(start, end)";
constexpr char kTypedArrayClass[] = "BYTES_PER_ELEMENT:number;from(items, mapper);of(...items)";

// The order of the rows is the order of the symbols. Since findSymbol takes the first match, a
// second row of the same name would never be found by that name.
constexpr Entry kEntries[] = {
    {"console:object", "log(...values);clear()", ""},
    {"JSON:object", "parse(text, reviver);stringify(value, replacer, space)", ""},
    {"Math:object",
     "E:number;LN10:number;LN2:number;LOG10E:number;LOG2E:number;PI:number;SQRT1_2:number;SQRT2:number;abs(x);acos(x);"
     "acosh(x);asin(x);asinh(x);atan(x);atan2(y, x);atanh(x);cbrt(x);ceil(x);clz32(x);cos(x);cosh(x);exp(x);expm1(x);"
     "floor(x);fround(x);hypot(...values);imul(a, b);log(x);log10(x);log1p(x);log2(x);max(...values);min(...values);"
     "pow(base, exponent);random();round(x);sign(x);sin(x);sinh(x);sqrt(x);tan(x);tanh(x);trunc(x)",
     ""},
    {"Reflect:object",
     "apply(target, thisValue, args);construct(target, args);defineProperty(target, key, descriptor);"
     "deleteProperty(target, key);get(target, key);getOwnPropertyDescriptor(target, key);getPrototypeOf(target);"
     "has(target, key);isExtensible(target);ownKeys(target);preventExtensions(target);set(target, key, value);"
     "setPrototypeOf(target, prototype)",
     ""},
    {"Intl:object",
     "Collator(locales, options);DateTimeFormat(locales, options);ListFormat(locales, options);"
     "NumberFormat(locales, options);PluralRules(locales, options);RelativeTimeFormat(locales, options)",
     ""},
    {"Object(value)",
     "assign(target, ...sources);create(prototype, descriptors);defineProperties(object, descriptors);"
     "defineProperty(object, key, descriptor);entries(object);freeze(object);fromEntries(entries);"
     "getOwnPropertyDescriptor(object, key);getOwnPropertyNames(object);getOwnPropertySymbols(object);"
     "getPrototypeOf(object);hasOwn(object, key);is(a, b);isExtensible(object);isFrozen(object);isSealed(object);"
     "keys(object);preventExtensions(object);seal(object);setPrototypeOf(object, prototype);values(object)",
     "hasOwnProperty(key);isPrototypeOf(object);toLocaleString();toString();valueOf()"},
    {"Function(...parameters, body)", "",
     "length:number;name:string;prototype:object;apply(thisValue, args);bind(thisValue, ...args);"
     "call(thisValue, ...args)"},
    {"Array(...items)", "from(items, mapper);isArray(value);of(...items)",
     "length:number;at(index);concat(...items);copyWithin(target, start, end);entries();every(predicate);"
     "fill(value, start, end);filter(predicate);find(predicate);findIndex(predicate);findLast(predicate);"
     "findLastIndex(predicate);flat(depth);flatMap(callback);forEach(callback);includes(value, fromIndex);"
     "indexOf(value, fromIndex);join(separator);keys();lastIndexOf(value, fromIndex);map(callback);pop();"
     "push(...items);reduce(callback, initialValue);reduceRight(callback, initialValue);reverse();shift();"
     "slice(start, end);some(predicate);sort(compare);splice(start, deleteCount, ...items);toString();"
     "unshift(...items);values()"},
    {"String(value)", "fromCharCode(...codes);fromCodePoint(...codePoints);raw(template, ...values)",
     "length:number;at(index);charAt(index);charCodeAt(index);codePointAt(index);concat(...texts);"
     "endsWith(text, end);includes(text, start);indexOf(text, start);lastIndexOf(text, start);localeCompare(other);"
     "match(pattern);matchAll(pattern);normalize(form);padEnd(length, padding);padStart(length, padding);"
     "repeat(count);replace(pattern, replacement);replaceAll(pattern, replacement);search(pattern);slice(start, end);"
     "split(separator, limit);startsWith(text, start);substring(start, end);toLocaleLowerCase();toLocaleUpperCase();"
     "toLowerCase();toString();toUpperCase();trim();trimEnd();trimStart()"},
    {"Number(value)",
     "EPSILON:number;MAX_SAFE_INTEGER:number;MAX_VALUE:number;MIN_SAFE_INTEGER:number;MIN_VALUE:number;NaN:number;"
     "NEGATIVE_INFINITY:number;POSITIVE_INFINITY:number;isFinite(value);isInteger(value);isNaN(value);"
     "isSafeInteger(value);parseFloat(text);parseInt(text, radix)",
     "toExponential(digits);toFixed(digits);toLocaleString(locales, options);toPrecision(digits);toString(radix);"
     "valueOf()"},
    {"Boolean(value)", "", "toString();valueOf()"},
    {"BigInt(value)", "asIntN(bits, value);asUintN(bits, value)", ""},
    {"Symbol(description)",
     "asyncIterator:symbol;hasInstance:symbol;iterator:symbol;toPrimitive:symbol;toStringTag:symbol;for(key);"
     "keyFor(symbol)",
     ""},
    {"Date(year, month, day, hours, minutes, seconds)",
     "now();parse(text);UTC(year, month, day, hours, minutes, seconds)",
     "getDate();getDay();getFullYear();getHours();getMilliseconds();getMinutes();getMonth();getSeconds();getTime();"
     "getTimezoneOffset();getUTCDate();getUTCDay();getUTCFullYear();getUTCHours();getUTCMilliseconds();"
     "getUTCMinutes();getUTCMonth();getUTCSeconds();setDate(day);setFullYear(year, month, day);"
     "setHours(hours, minutes, seconds);setMilliseconds(milliseconds);setMinutes(minutes, seconds);"
     "setMonth(month, day);setSeconds(seconds);setTime(time);toDateString();toISOString();toJSON();"
     "toLocaleDateString(locales, options);toLocaleString(locales, options);toLocaleTimeString(locales, options);"
     "toString();toTimeString();toUTCString();valueOf()"},
    {"RegExp(pattern, flags)", "",
     "dotAll:boolean;flags:string;global:boolean;ignoreCase:boolean;lastIndex:number;multiline:boolean;source:string;"
     "sticky:boolean;unicode:boolean;exec(text);test(text);toString()"},
    {"Map(entries)", "",
     "size:number;clear();delete(key);entries();forEach(callback);get(key);has(key);keys();set(key, value);values()"},
    {"Set(values)", "",
     "size:number;add(value);clear();delete(value);entries();forEach(callback);has(value);keys();values()"},
    {"WeakMap(entries)", "", "delete(key);get(key);has(key);set(key, value)"},
    {"WeakSet(values)", "", "add(value);delete(value);has(value)"},
    {"WeakRef(target)", "", "deref()"},
    {"Promise(executor)",
     "all(promises);allSettled(promises);any(promises);race(promises);reject(reason);resolve(value)",
     "catch(onRejected);finally(onSettled);then(onFulfilled, onRejected)"},
    {"Error(message, options)", "", kError},
    {"AggregateError(errors, message)", "", kError},
    {"EvalError(message)", "", kError},
    {"RangeError(message)", "", kError},
    {"ReferenceError(message)", "", kError},
    {"SyntaxError(message)", "", kError},
    {"TypeError(message)", "", kError},
    {"URIError(message)", "", kError},
    {"ArrayBuffer(length)", "isView(value)", "byteLength:number;slice(start, end)"},
    {"DataView(buffer, offset, length)", "", "buffer:object;byteLength:number;byteOffset:number"},
    {"Int8Array(source)", kTypedArrayClass, kTypedArray},
    {"Int16Array(source)", kTypedArrayClass, kTypedArray},
    {"Int32Array(source)", kTypedArrayClass, kTypedArray},
    {"Uint8Array(source)", kTypedArrayClass, kTypedArray},
    {"Uint8ClampedArray(source)", kTypedArrayClass, kTypedArray},
    {"Uint16Array(source)", kTypedArrayClass, kTypedArray},
    {"Uint32Array(source)", kTypedArrayClass, kTypedArray},
    {"Float32Array(source)", kTypedArrayClass, kTypedArray},
    {"Float64Array(source)", kTypedArrayClass, kTypedArray},
    {"BigInt64Array(source)", kTypedArrayClass, kTypedArray},
    {"BigUint64Array(source)", kTypedArrayClass, kTypedArray},
};

// The last character alone tells a function from a value, so a function's text must end in ")"
// with no blank behind it. `get(target, key)` gives the name "get" and the parameters "target,
// key"; `PI:number` gives the name "PI", the type CompletionNumber and no parameters.
Symbol parseDeclaration(const QString& declaration)
{
    // A word that is not a key makes value() return 0 instead of failing, so a new type word in
    // the tables needs an entry here too.
    static const QHash<QString, int> types{
        {QStringLiteral("boolean"), CompletionBoolean}, {QStringLiteral("number"), CompletionNumber},
        {QStringLiteral("object"), CompletionObject},   {QStringLiteral("string"), CompletionString},
        {QStringLiteral("symbol"), CompletionSymbol},   {QStringLiteral("undefined"), CompletionUndefined}};

    // The second section holds everything behind the first parenthesis, and chopped(1) takes off
    // the closing one. For `clear()` it is ")", which leaves empty parameters.
    if (declaration.endsWith(u')'))
        return {declaration.section(u'(', 0, 0), CompletionFunction, {}, declaration.section(u'(', 1).chopped(1)};
    return {declaration.section(u':', 0, 0), types.value(declaration.section(u':', 1))};
}

std::vector<Symbol> parseList(const char* list)
{
    // Splitting at ";" leaves the commas between parameters alone. Empty parts are skipped, so an
    // empty list gives no symbols rather than one without a name.
    const QStringList declarations = QString::fromLatin1(list).split(u';', Qt::SkipEmptyParts);
    std::vector<Symbol> symbols;
    for (const QString& declaration : declarations)
        symbols.push_back(parseDeclaration(declaration));
    return symbols;
}

/// A symbol for each entry, with one of its two lists as members.
std::vector<Symbol> parseEntries(const char* Entry::*list)
{
    std::vector<Symbol> symbols;
    // The pointer to a member of Entry picks the column, so one loop serves both lists. The
    // reference from emplace_back is used up before the next symbol is added, which could move
    // this one.
    for (const Entry& entry : kEntries)
        symbols.emplace_back(parseDeclaration(QLatin1String(entry.declaration))).members = parseList(entry.*list);
    return symbols;
}

} // namespace

const std::vector<Symbol>& standardGlobals()
{
    // The lambda runs at the first call only; a thread that calls meanwhile waits until the list
    // is complete.
    static const std::vector<Symbol> globals = [] {
        // The rows come with their static members, so completing after `Array.` offers `isArray`
        // and not `push`.
        std::vector<Symbol> symbols = parseEntries(&Entry::members);
        const std::vector<Symbol> plain = parseList(kPlainGlobals);
        symbols.insert(symbols.end(), plain.begin(), plain.end());
        return symbols;
    }();
    return globals;
}

// The name must match exactly, case included: "Array" gives `length`, `at` and the rest, "array"
// gives nothing. Rows with an empty third text, such as Math, give an empty list as well.
const std::vector<Symbol>& instanceMembers(QStringView className)
{
    // The rows are parsed a second time because the symbols of standardGlobals already use their
    // members field for the static side.
    static const std::vector<Symbol> classes = parseEntries(&Entry::instanceMembers);
    // Static because the function returns a reference, which must not point to a temporary list.
    static const std::vector<Symbol> none;
    const Symbol* found = findSymbol(classes, className);
    return found ? found->members : none;
}

} // namespace js
