/*
 * Feeds short pieces of JavaScript to AnalysedCode and checks what the module analysis answers
 * about functions, effects at global level and redeclarations; names go straight to
 * js::isValidIdentifier. A slot ending in _data fills the rows for the slot named like it, which
 * Qt Test then runs once per row. In these rows ¦ marks a place that the test reads back as caret:
 * the position asked about, or the start of the identifier that must be reported.
 */
#include "analysed_code.h"
#include "language/identifiers.h"
#include "support/test_main.h"

class ModuleAnalysisTest : public QObject
{
    Q_OBJECT

private slots:
    void listsTopLevelFunctions()
    {
        const AnalysedCode code("// function no() {}\n"
                                "async function* one(a, /* b */ {c, d} = {},\n ...e) { function inner() {} }\n"
                                "var x = function named() {}, y = `${function t() {}}`\n"
                                "function two()\n{\n'}'\n}");
        // The commented-out function, the inner one, the named expression and the one inside a
        // template are all left out.
        QCOMPARE(code.analysis.functionNames(), QStringList({"one", "two"}));

        const QVector<js::FunctionInfo> functions = code.analysis.functions();
        QCOMPARE(functions[0].parameters, QStringList({"a", "{c, d} = {}", "...e"}));
        QCOMPARE(code.text(functions[0].start, functions[0].nameStart), "async function* ");
        // The body starts right after the opening brace and ends after the closing one; the brace
        // in the string must not end it early.
        QCOMPARE(code.text(functions[1].bodyStart, functions[1].end), "\n'}'\n}");
        QCOMPARE(code.analysis.findFunction("two")->line, 4);
        QVERIFY(!code.analysis.findFunction("inner"));
    }

    void findsTheFunctionAtAPosition_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("at its start") << "function a() {}\n¦function b() {}"
                                      << "b";
        QTest::newRow("at its end") << "function a() {}¦\nfunction b() {}"
                                    << "a";
        QTest::newRow("between two") << "function a() {}\n¦\nfunction b() {}"
                                     << "";
        QTest::newRow("in a nested one") << "function a() {\nfunction b() { ¦ }\n}"
                                         << "a";
        QTest::newRow("in an unclosed one") << "function a() {\n if (x) {\n}\n¦\nfunction b() {}"
                                            << "a";
        // An open brace and parenthesis must not swallow the next function: b is found here, while
        // in the closed a of the nested row it is not.
        QTest::newRow("after an unclosed one") << "function a() {\n f(x\n\nfunction b() { ¦ }"
                                               << "b";
        QTest::newRow("empty module") << "¦"
                                      << "";
    }

    void findsTheFunctionAtAPosition()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        const AnalysedCode analysed(code);
        QCOMPARE(analysed.analysis.functionAt(analysed.caret).value_or(js::FunctionInfo()).name, name);
    }

    void findsEffectsOutsideFunctions_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("selected");
        // A directive, bare declarations, a parameter default, a function body and a field
        // initialiser are all allowed, though some contain calls.
        QTest::newRow("none") << "'use strict'; var a, b; function f(c = g()) { a = 1 } class C { x = f(); m() {} }"
                              << "";
        QTest::newRow("initialisation") << "function f() {}\nlet a = 1 + 2, b"
                                        << "a = 1 + 2";
        QTest::newRow("assignment") << "var a\na.b += 2\nvar c"
                                    << "a.b += 2";
        QTest::newRow("call in a block") << "if (a) { console.log(1); }"
                                         << "console.log(1)";
    }

    void findsEffectsOutsideFunctions()
    {
        QFETCH(QString, code);
        QFETCH(QString, selected);
        const AnalysedCode analysed(code);
        const vloSyntaxError error = analysed.analysis.firstInvalidGlobalExpression().value_or(vloSyntaxError());
        QCOMPARE(analysed.text(error.startPosition, error.endPosition), selected);
    }

    void findsRedeclarations_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("none") << "var a; function f(a) { { let b } { let b } for (let i;;); for (let i;;); }"
                                 "function g(shared) { var a = function g() {} }";
        QTest::newRow("function") << "function f() {}\nfunction ¦f() {}";
        // A var belongs to the whole function, so it meets the parameter a even from an inner
        // block and a destructuring pattern.
        QTest::newRow("var leaves its block") << "function f(a) { if (a) { var b, [¦a] = c } }";
        QTest::newRow("in an earlier module") << "var ¦shared";
    }

    void findsRedeclarations()
    {
        QFETCH(QString, code);
        // Just the name shared counts from this module; its parameter a must not clash with the
        // var a of the first row.
        const AnalysedCode earlier("function shared(a) {}");
        const AnalysedCode analysed(code);
        const auto error = analysed.analysis.firstRedeclaration({&earlier.analysis});
        // A row without a mark expects no error, so caret has to be -1 there.
        QCOMPARE(error ? error->startPosition : -1, analysed.caret);
        if (error) {
            QCOMPARE(error->identifier, analysed.text(error->startPosition, error->endPosition));
            QCOMPARE(analysed.document->findBlockByNumber(error->line).position() + error->column, analysed.caret);
        }
    }

    void validatesNames()
    {
        for (const QString name : {"a", "$_1", "Größe", "𠮷", "async"})
            QVERIFY2(js::isValidIdentifier(name), qPrintable(name));
        // Both 𠮷 and 😀 take two UTF-16 units, but only the first is a letter. Of the contextual
        // words async passes, while let and private are refused.
        for (const QString name : {"", "1a", "a b", "a-b", "a()", "😀", "class", "null", "true", "let", "private"})
            QVERIFY2(!js::isValidIdentifier(name), qPrintable(name));
    }
};

ORV_TEST(ModuleAnalysisTest)
#include "module_analysis_test.moc"
