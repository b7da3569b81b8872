/*
 * Feeds reply texts to KDefaultCallback and checks which of its three handlers each one reaches.
 * RecordingCallback overrides the handlers and keeps the last call as one string, so a reply that
 * goes to the wrong handler, or loses its text on the way, gives a different string.
 */
#include "host/document/default_callback.h"
#include "support/test_main.h"

#include <json/json.h>

namespace {

struct RecordingCallback : KDefaultCallback
{
    using KDefaultCallback::KDefaultCallback;

    void _OnResponse(const Json::Value& result) override { heard = "value " + QString(result["value"].asCString()); }
    void _OnResponseException(const Json::Value& thrown) override
    {
        heard = "thrown " + QString(thrown["className"].asCString());
    }
    void _OnError(const QString& code, const QString& message) override { heard = "error " + code + " " + message; }

    QString heard;
};

} // namespace

class DefaultCallbackTest : public QObject
{
    Q_OBJECT

private slots:
    void sortsReplies()
    {
        RecordingCallback callback(nullptr);
        callback.OnResponse(toWide("{\"result\": {\"value\": \"é😀\"}}"));
        QCOMPARE(callback.heard, "value é😀");
        callback.OnResponse(toWide("{\"exceptionDetails\": {\"exception\": {\"className\": \"TypeError\"}}}"));
        QCOMPARE(callback.heard, "thrown TypeError");
        callback.OnError(toWide("{\"code\": -32000, \"message\": \"terminated\"}"));
        QCOMPARE(callback.heard, "error -32000 terminated");
        callback.OnError(toWide("no engine"));
        // Text that is not JSON becomes the message with an empty code, which leaves two spaces in
        // the string.
        QCOMPARE(callback.heard, "error  no engine");

        for (const QString& broken : {QString(), QString("[1]"), QString(5000, '[')}) {
            // Without clearing, the "error" left by the reply before would pass for the next one.
            callback.heard.clear();
            callback.OnResponse(toWide(broken));
            QVERIFY(callback.heard.startsWith("error"));
        }
    }
};

ORV_TEST(DefaultCallbackTest)
#include "default_callback_test.moc"
