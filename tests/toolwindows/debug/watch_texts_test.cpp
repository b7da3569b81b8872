/*
 * Checks, on fixed inputs, the texts built from JSON replies and the expressions built for members
 * and entries of a value. Qt Test runs a slot ending in _data first and then its namesake once per
 * row, so the column names in the two must agree. Replies pass through parsed() before they reach
 * the functions under test, while the expression tests hand over plain strings.
 */
#include "toolwindows/debug/watch_texts.h"

#include "support/test_main.h"

#include <json/reader.h>

#include <sstream>

namespace {

// Needs well-formed JSON: jsoncpp's stream operator throws on a parse error, so a mistyped row
// ends in an exception instead of an empty value.
Json::Value parsed(const QString& text)
{
    Json::Value value;
    std::istringstream(text.toStdString()) >> value;
    return value;
}

} // namespace

class WatchTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void showsReplies_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("primitive");
        QTest::addColumn<QString>("preview");
        QTest::newRow("large") << "{\"value\": 9007199254740991}"
                               << "9007199254740991"
                               << "";
        // The "%1" must come out untouched; a text used as a pattern for QString::arg would lose
        // it. The null leaves an empty place between two commas.
        QTest::newRow("nested") << "{\"value\": [\"%1\", null, {\"a\": [true]}]}"
                                << "[\"%1\",,{\"a\":[true]}]"
                                << "";
        // The typed string is quoted, the 5 is skipped because it is no object, and the entry
        // without a type shows its bare value; the dots stand for the overflow.
        QTest::newRow("overflow")
            << "{\"overflow\": true, \"properties\": [{\"type\": \"string\", \"value\": \"a\"}, 5, {\"value\": \"2\"}]}"
            << ""
            << "[\"a\",2,...]";
        // The number 1 does not count as true, so no dots follow.
        QTest::newRow("wrong types") << "{\"overflow\": 1, \"properties\": []}"
                                     << ""
                                     << "[]";
        QTest::newRow("no object") << "[1]"
                                   << ""
                                   << "";
    }
    void showsReplies()
    {
        QFETCH(QString, reply);
        QTEST(watchPrimitiveText(parsed(reply)), "primitive");
        QTEST(watchPreviewText(parsed(reply)), "preview");
    }

    void describesValues_data()
    {
        // One arg() call with three texts fills the places in a single pass, so a percent sign
        // inside a value is not filled again.
        const auto promise = [](const QString& state, const QString& type, const QString& value) {
            return QStringLiteral(
                       "{\"subtype\": \"promise\", \"description\": \"Promise\", \"preview\": {\"properties\": "
                       "[{\"name\": \"[[PromiseState]]\", \"type\": \"string\", \"value\": \"%1\"}, "
                       "{\"name\": \"[[PromiseResult]]\", \"type\": \"%2\", \"value\": \"%3\"}]}}")
                .arg(state, type, value);
        };
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("text");
        QTest::newRow("error") << "{\"subtype\": \"error\", \"description\": \"RangeError: far\\n    at f (a:2:3)\"}"
                               << "RangeError: far";
        // Just the first line of the reason is shown, without the stack. An object's text stays
        // bare, while the string in the next row gets quotes.
        QTest::newRow("rejected by an error")
            << promise("rejected", "object", "Error: r\\n    at <anonymous>:1:16") << "Promise (rejected: Error: r)";
        QTest::newRow("rejected by a text") << promise("rejected", "string", "no") << "Promise (rejected: \"no\")";
        QTest::newRow("fulfilled") << promise("fulfilled", "number", "7") << "Promise";
        QTest::newRow("without a preview") << "{\"subtype\": \"promise\", \"description\": \"Promise\"}"
                                           << "Promise";
    }
    void describesValues()
    {
        QFETCH(QString, reply);
        QTEST(watchDescriptionText(parsed(reply)), "text");
    }

    void buildsMemberExpressions_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expression");
        QTest::newRow("path") << "a.b[0][\"\\\"\"]"
                              << "k"
                              << "a.b[0][\"\\\"\"][\"k\"]";
        // Without the parentheses, ["k"] would bind to b alone.
        QTest::newRow("operator") << "a || b"
                                  << "k"
                                  << "(a || b)[\"k\"]";
        // Begins and ends like a path, so a check that runs from the first quote to the last one
        // would wrongly leave out the parentheses.
        QTest::newRow("two paths") << "a[\"x\"] || b[\"y\"]"
                                   << "k"
                                   << "(a[\"x\"] || b[\"y\"])[\"k\"]";
        // The line break ends the comment, which would otherwise swallow the closing parenthesis.
        QTest::newRow("comment") << "a // note"
                                 << "k"
                                 << "(a // note\n)[\"k\"]";
        // Backslash and quote both need escaping. With the quote alone escaped, the key's own
        // backslash would pair with the new one, the string would end early and f() would run.
        QTest::newRow("code in the key") << "a"
                                         << "\\\"]+f()+[\""
                                         << "a[\"\\\\\\\"]+f()+[\\\"\"]";
        QTest::newRow("line ends") << "a" << QStringLiteral("\n\u2028") << "a[\"\\u000a\\u2028\"]";
    }
    void buildsMemberExpressions()
    {
        QFETCH(QString, object);
        QFETCH(QString, key);
        QTEST(watchMemberExpression(object, key), "expression");
    }

    void buildsEntryExpressions()
    {
        QCOMPARE(watchEntryExpression("m", 3), "[...m.values()][3]");
        // The %2 belongs to the expression: chained arg() calls could take it for the place of the
        // index and turn i%2 into i0.
        QCOMPARE(watchEntryExpression("m[i%2]", 0), "[...(m[i%2]).values()][0]");
    }
};

ORV_TEST(WatchTextsTest)
#include "watch_texts_test.moc"
