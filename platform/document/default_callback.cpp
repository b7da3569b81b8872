/*
 * Sorts the JSON replies of a script engine into three handlers, for a result, a thrown exception
 * and an error, whose bodies here are empty. parseObject gives either an object or null, and the
 * callers rely on that.
 */
#include "host/document/default_callback.h"

#include <json/json.h>

#include <memory>

namespace {

/// Null unless the text is a JSON object.
Json::Value parseObject(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value value;
    try {
        if (reader->parse(bytes.begin(), bytes.end(), &value, nullptr) && value.isObject())
            return value;
    } catch (const Json::Exception&) {
        // The reader throws where it finds the nesting too deep.
    }
    return {};
}

QString scalarText(const Json::Value& value)
{
    // asString throws for objects and arrays, so these become an empty text.
    return value.isObject() || value.isArray() ? QString() : QString::fromStdString(value.asString());
}

} // namespace

KDefaultCallback::KDefaultCallback(IKQAVEL* ide)
    : m_ide(ide)
{
}

void KDefaultCallback::OnResponse(const WChar* json)
{
    const Json::Value reply = parseObject(fromWide(json));
    // Indexing a const null or an object without the key gives null and inserts nothing, so this
    // may come before the null check.
    const Json::Value& details = reply["exceptionDetails"];
    if (reply.isNull())
        _OnError(QString(), QStringLiteral("The script engine's reply could not be read"));
    else if (details.isObject())
        _OnResponseException(details.get("exception", reply["result"]));
    else
        _OnResponse(reply["result"]);
}

void KDefaultCallback::OnError(const WChar* json)
{
    const QString text = fromWide(json);
    const Json::Value error = parseObject(text);
    // Text that is no JSON object, or has no message, is passed on whole as the message.
    _OnError(scalarText(error["code"]), error.isMember("message") ? scalarText(error["message"]) : text);
}

void KDefaultCallback::_OnResponseException(const Json::Value&) {}

void KDefaultCallback::_OnResponse(const Json::Value&) {}

void KDefaultCallback::_OnError(const QString&, const QString&) {}
