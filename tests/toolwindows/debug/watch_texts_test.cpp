#include "toolwindows/debug/watch_texts.h"

#include "support/test_main.h"

#include <json/reader.h>

#include <sstream>

namespace {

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
        QTest::newRow("nested") << "{\"value\": [\"%1\", null, {\"a\": [true]}]}"
                                << "[\"%1\",,{\"a\":[true]}]"
                                << "";
        QTest::newRow("overflow")
            << "{\"overflow\": true, \"properties\": [{\"type\": \"string\", \"value\": \"a\"}, 5, {\"value\": \"2\"}]}"
            << ""
            << "[\"a\",2,...]";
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

    void buildsMemberExpressions_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expression");
        QTest::newRow("path") << "a.b[0][\"\\\"\"]"
                              << "k"
                              << "a.b[0][\"\\\"\"][\"k\"]";
        QTest::newRow("operator") << "a || b"
                                  << "k"
                                  << "(a || b)[\"k\"]";
        QTest::newRow("two paths") << "a[\"x\"] || b[\"y\"]"
                                   << "k"
                                   << "(a[\"x\"] || b[\"y\"])[\"k\"]";
        QTest::newRow("comment") << "a // note"
                                 << "k"
                                 << "(a // note\n)[\"k\"]";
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
        QCOMPARE(watchEntryExpression("m[i%2]", 0), "[...(m[i%2]).values()][0]");
    }
};

ORV_TEST(WatchTextsTest)
#include "watch_texts_test.moc"
