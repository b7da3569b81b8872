/*
 * Checks what js::CodeModel answers about short pieces of code: completions, local names,
 * signatures and the expression under the mouse. A row gives code with the caret marked in it and
 * the expected answer as text. The test builds a SmallProject from the code, asks the model at the
 * caret and brings the answer into the same textual form. The second module and the form are in
 * every project, so their names can turn up in any answer. The last test puts all these questions
 * to random broken code, mainly to see that they return.
 */
#include "analysed_code.h"
#include "language/code_model.h"
#include "support/random_edits.h"
#include "support/test_main.h"

// Lets InfoKind be the type of a test data column.
Q_DECLARE_METATYPE(InfoKind)

namespace {

/// A project of the given code, one more module and a form. The null module names the first of them.
struct SmallProject
{
    explicit SmallProject(const QString& text)
        : code(text)
    {
    }

    // A symbol has a name, its flags, its members and, for a function, its parameters, so Form1
    // contains Button1 with a Caption, and Show(modal).
    static std::vector<js::Symbol> forms()
    {
        const js::Symbol button{"Button1", CompletionObject, {{"Caption", CompletionString}}};
        return {{"Form1", CompletionObject, {button, {"Show", CompletionFunction, {}, "modal"}}}};
    }

    AnalysedCode code;
    // Only far and limits can be reached from outside. hidden and deep are local to far, and
    // several rows check that they are not offered.
    AnalysedCode other{"function far(x, y = 2) { var hidden; function deep() {} }\nconst limits = {low: 1}"};
    // Declared last, so it is destroyed before the analyses that it asks for. The lambda holds
    // this, so a SmallProject has to stay where it was made.
    js::CodeModel model{[this] { return QVector<const js::ModuleAnalysis*>{&code.analysis, &other.analysis}; }, forms};
};

// QTestData turns a char pointer into a QString by reading it as UTF-8, which matches the QString
// columns and keeps the "¦" whole.
void addRow(const char* name, const char* code, const char* expected)
{
    QTest::newRow(name) << code << expected;
}

} // namespace

class CodeModelTest : public QObject
{
    Q_OBJECT

private slots:
    void completes_data()
    {
        QTest::addColumn<QString>("code");
        // "name:flags" is offered and "-name" is not; nothing at all means that there is no list.
        QTest::addColumn<QString>("expected");

        // p has no value to judge by, so its flags are 0. The block of gone has ended before the
        // caret.
        addRow("scope", "function f(p) { let n = -1, s = 'a'; { let gone } ¦ }",
               "p:0 n:4 s:8 f:128 far:128 limits:64 Form1:64 Math:64 alert:128 NaN:4 while:256 -gone -hidden -deep");
        // The local constant hides the function of the other module, whose flags would be 128.
        addRow("shadowing", "function f() { const far = true; fa¦ }", "far:16");
        addRow("standard object", "console.¦", "log:128 clear:128 -while -far");
        // PI is expected although the prefix is "fl": the model gives all members and leaves the
        // filtering to its caller.
        addRow("inside a word", "Math.fl¦oor(1)", "floor:128 PI:4");
        addRow("array", "var a = [1]; a?.¦", "push:128 length:4 -trim");
        addRow("string literal", "'a'.tr¦", "trim:128 -push");
        addRow("standard class", "const m = new Map()\nm.¦", "size:4 has:128");
        // f comes from a later assignment. The member d of the nested object, the spread e and the
        // word on the next line must not be taken for members of o.
        addRow("object literal", "var o = {a: 1, b() {}, c: {d: ''}, ...e}; o.f = null; o.¦\nnext()",
               "a:4 b:128 c:64 f:1 -d -e -next");
        addRow("nested literal", "var o = {c: {d: ''}}; o.c.d.¦", "trim:128");
        addRow("other module", "limits.¦", "low:4");
        addRow("class", "class P { n = 1; constructor() { this.x = [] } static m() {} }\nvar p = new P; p.¦",
               "n:4 x:64 m:128 -constructor -static");
        addRow("this", "class P { m() { this.¦ } }\nclass Q { q() {} }", "m:128 -q");
        addRow("private", "class P { #n; async *m() {} }\nvar p = new P; p.¦", "m:128 -async -#n");
        addRow("private inside", "class P { #n = 1; m() { this.¦ } }", "#n:4");
        addRow("inherited", "class A extends Error { a() {} }\nclass B extends A { b() { this.¦ } }",
               "a:128 b:128 message:8");
        // The search through the base classes has to end although each class extends the other.
        addRow("circular classes", "class A extends B { a() {} }\nclass B extends A {}\nlet b = new B; b.¦", "a:128");
        addRow("result of a method", "function f(t) { const words = t.trim().split(' '); words.¦ }", "map:128 -trim");
        addRow("chain", "rows\n.map(r => r.name)\n.join(', ').¦", "trim:128 -map");
        // n is the result of the addition, not of trim(), so the members of a string are not
        // offered. trim appears with flags 0 only because the code uses that name after a dot.
        addRow("result inside an operation", "const n = 1 + a.trim(); n.¦", "trim:0 -split");
        addRow("form", "Form1.Button1.¦", "Caption:8 -Show");
        // Nothing is known of what f() returns, so names used after a dot elsewhere are offered.
        // The word being typed is not one of them.
        addRow("unknown value", "a.seen; f().s¦", "seen:0 -s");
        addRow("substitution", "`a${fa¦}`", "far:128");
        addRow("after a comment", "/* a */fa¦", "far:128");

        // No list may come up in comments, in the text of strings, templates and patterns, after
        // the dot of a number, or where a new name is being declared.
        for (const char* code : {"// fa¦", "/* a\n¦\n*/", "'fa¦'", "'open fa¦", "`a\nfa¦`", "`¦`", "x = /fa¦/", "1.¦",
                                 "var fa¦", "function fa¦", "function f(a, fa¦) {}", "zzz¦", "if (a) {} else¦"}) {
            // Simplifying turns the line breaks in the code into spaces, so the row's name stays
            // on one line.
            addRow(QByteArray(code).simplified(), code, "");
        }
    }

    void completes()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        SmallProject project(code);
        // Goes in as the caret and comes back as the start of the prefix. For "Math.fl¦oor" it
        // goes from 7 to 5, and the prefix is "fl".
        int position = project.code.caret;
        QString prefix;
        QHash<QString, int> items;
        QCOMPARE(project.model.completeAt(nullptr, &position, &prefix, &items, 3), !expected.isEmpty());
        QCOMPARE(prefix, project.code.text(position, project.code.caret));
        for (const QString& entry : expected.split(' ', Qt::SkipEmptyParts)) {
            const QString name = entry.section(':', 0, 0).remove('-');
            // Rebuilds the entry from the answer: a name that is offered gives "name:flags", one
            // that is not gives "-name". A name that should be absent therefore fails the
            // comparison with its flags shown.
            QCOMPARE(items.contains(name) ? name + ":" + QString::number(items[name]) : "-" + name, entry);
        }
    }

    void completesALoneLine()
    {
        SmallProject project("");
        QString line = "1 + limits.lo + 2";
        // Column 13 is just behind "lo", which starts at column 11.
        int column = 13;
        QString prefix;
        QHash<QString, int> items;
        QVERIFY(project.model.completeText(&line, &column, &prefix, &items, 3));
        QCOMPARE(column, 11);
        QCOMPARE(prefix, "lo");
        QCOMPARE(items.keys(), QStringList("low"));
    }

    void listsLocals_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        // Variables of the module are not locals, and b belongs to a function that the caret is
        // not in.
        addRow("none at the top", "var a; function f(b) {} ¦", "");
        // Of "c: d" only d is a variable, and k, g and z are merely used. i and j count although
        // they are declared behind the caret.
        addRow("patterns", "function f(a, {b, c: d, [k]: e} = g(z), ...h) { ¦const [i, , j = y] = x }",
               "a b d e h i j");
        // var a belongs to the whole function and outlives its block, while let b ends with it.
        addRow("blocks", "function f() { if (x) { var a; let b } for (const c of d) { ¦ } for (let e;;) {} }", "a c");
        addRow("head of a loop", "function f() { for (let i = 0; i < 2; i¦++) { const inner = i; } }", "i");
        addRow("closure", "function f(a) { g(b => b, async (c) => { try {} catch (e) { ¦ } }) }", "c e");
        addRow("callback", "function f() { const n = [1], d = n.map((x) => { const y = 2 * x; ¦ }); let last; }",
               "x y");
        // Variables of an outer function are listed only if a closure uses them: a is used in g,
        // while "x.b" names a property and is no use of b.
        addRow("kept for a closure", "function f(a, b, c) { const g = () => a; h((x) => { x.b; ¦ }) }", "a x");
        // Code given to eval may use any variable, so a is kept although no closure names it.
        addRow("kept for eval", "function f(a) { eval('1'); g((x) => { ¦ }) }", "a x");
        addRow("accessor", "const o = { get size() { let s; ¦ } }", "s this");
        addRow("constructor", "class C { constructor(x) { ¦ } }", "this x");
        addRow("function of a key", "const o = { run: async function (a) { ¦ } }", "a this");
        addRow("function in a case", "switch (k) { case x: function f(a) { ¦ } }", "a");
        // An arrow function has no this of its own, so none is listed, unlike in the methods
        // above.
        addRow("callback in a method", "class C { run() { g(() => { let x; ¦ }) } }", "x");
        addRow("generator", "function* g(a) { ¦ }", "a");
        // The declaration ends with the line "b = 3", so the i after the next comma is not a
        // variable.
        addRow("no semicolons", "function f() {\nlet a = g(1, 2),\nb = 3\nh(), i\n¦}", "a b");
        addRow("method", "class C extends m(B) { run(a) { ¦ } other(b) {} }", "a this");
        addRow("after a loop without braces", "for (let i of a) if (i) {}\nfunction f(b) { ¦ }", "b");
        // The call that was never closed must not swallow the function after it.
        addRow("after an unclosed call", "function f(a) { g( }\nfunction h(b) { ¦", "b");
    }

    void listsLocals()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        SmallProject project(code);
        QSet<QString> names;
        project.model.localNames(nullptr, project.code.caret, &names);
        // A set has no order, so the names are sorted to match the expected text.
        QStringList sorted = names.values();
        sorted.sort();
        QCOMPARE(sorted.join(' '), expected);
    }

    void givesSignatures_data()
    {
        QTest::addColumn<InfoKind>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        // The code serves as the row's name too.
        const auto row = [](InfoKind kind, const char* code, const char* expected) {
            QTest::newRow(code) << kind << code << expected;
        };

        row(InfoKind::Quick, "fa¦r(1)", "function far(x, y = 2)");
        row(InfoKind::Quick, "function f() { const far = async z => z; far¦() }", "function far(z)");
        // The far inside f is out of reach from g, so the one of the other module answers.
        row(InfoKind::Quick, "function f() { function far(no) {} } function g() { ¦far }", "function far(x, y = 2)");
        row(InfoKind::Quick, "Math.p¦ow", "function Math.pow(base, exponent)");
        row(InfoKind::Quick, "Form1.Sh¦ow", "function Form1.Show(modal)");
        row(InfoKind::Quick, "de¦ep()", "");
        row(InfoKind::Quick, "far(1, ¦2)", "");
        row(InfoKind::Quick, "// fa¦r", "");
        // The call of parseInt is already closed and "(1 +" is only a group, so the parameters are
        // those of far.
        row(InfoKind::Parameters, "far(parseInt(a), (1 + ¦", "function far(x, y = 2)");
        row(InfoKind::Parameters, "far(parseInt(¦a))", "function parseInt(text, radix)");
        row(InfoKind::Parameters, "var o = {m: function (a) {}}; o.m(¦)", "function o.m(a)");
        // B has no constructor and takes the parameters from A's, under its own name.
        row(InfoKind::Parameters, "class A { constructor(x) {} } class B extends A {} new B(¦", "function B(x)");
        row(InfoKind::Parameters, "[1].join(¦)", "function join(separator)");
    }

    void givesSignatures()
    {
        QFETCH(InfoKind, kind);
        QFETCH(QString, code);
        QFETCH(QString, expected);
        SmallProject project(code);
        QString text;
        project.model.infoText(&text, nullptr, project.code.caret, kind);
        QCOMPARE(text, expected);
    }

    void findsTheExpressionOfADataTip_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        // The whole word under the caret is taken, even the part behind it, but not the members
        // that follow.
        addRow("up to the name", "x = this.a?.b¦b.c", "this.a?.bb");
        addRow("subscripts", "a[i][0]\n  .na¦me", "a[i][0].name");
        // A tip's expression gets evaluated, so one with a call or an increment gives nothing, as
        // it could change the running program.
        addRow("no call", "f().a¦a", "");
        addRow("no effect", "a[i++].b¦b", "");
        addRow("no string", "'a¦a'", "");
    }

    void findsTheExpressionOfADataTip()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        SmallProject project(code);
        QString text;
        project.model.expressionAt(&text, nullptr, project.code.caret);
        QCOMPARE(text, expected);
    }

    void answersAtEveryPositionOfBrokenCode()
    {
        // The fixed seed gives the same texts in every run. The pieces are chiefly openers,
        // closers and keywords that leave constructs unfinished.
        RandomEdits random(7, {"a", ".",         "(",    ")",      "[",   "]",     "{",    "}",    ",",
                               ":", "=",         "=>",   "`",      "${",  "/",     "'",    "\n",   "\r\n",
                               " ", "function ", "var ", "class ", "for", "catch", "this", "new ", "async "});
        for (int round = 0; round < 300; ++round) {
            SmallProject project(random.text(random.below(14)));
            // Starts one before the text, so positions out of range are asked for too.
            for (int position = -1; position <= project.code.document->characterCount(); ++position) {
                QString text;
                QSet<QString> names;
                QHash<QString, int> items;
                int start = position;
                project.model.completeAt(nullptr, &start, &text, &items, 3);
                // A prefix cannot start behind the caret. For position -1 a start of 0 is accepted
                // as well. The other answers are not checked.
                QVERIFY(start <= qMax(position, 0));
                project.model.localNames(nullptr, position, &names);
                project.model.infoText(&text, nullptr, position, InfoKind::Parameters);
                project.model.expressionAt(&text, nullptr, position);
            }
        }
    }
};

ORV_TEST(CodeModelTest)
#include "code_model_test.moc"
