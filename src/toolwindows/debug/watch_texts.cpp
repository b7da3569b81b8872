/*
 * Translates in both directions between the watch rows and the inspector. The first group of
 * functions turns the JSON of a reply into the text of a cell, with jsonMember() absorbing missing
 * members so that lookups can be chained without checks. The second group builds JavaScript
 * expressions for the children of a row, with watchOperand() keeping the parent's expression in
 * one piece. The functions share no state that changes.
 */
#include "toolwindows/debug/watch_texts.h"

#include "framework/translation.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <iterator>

#include <json/value.h>
#include <json/writer.h>

namespace {

// Significant digits, not decimals: 3.14159265 is shown as 3.14159 and 1234567.5 as 1.23457e+06.
constexpr int kRealDigits = 6;

QString listText(const QStringList& items)
{
    return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
}

QString compactJson(const Json::Value& value)
{
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return QString::fromStdString(Json::writeString(writer, value));
}

QString withoutStack(QString errorText)
{
    // The dot also matches line breaks, so everything from the first stack line on goes: "Error:
    // x\n    at f\n    at g" becomes "Error: x". Line breaks that no "at " follows stay.
    static const QRegularExpression stack(QStringLiteral("\\n\\s+at .*"),
                                          QRegularExpression::DotMatchesEverythingOption);
    return errorText.remove(stack);
}

bool isNameOrMemberPath(const QString& expression)
{
    // Matches a.b[0]["x y"] as a whole, but not a + b or f(). The quoted form accepts what
    // stringLiteral() writes, so the expressions of watchMemberExpression() are recognised again.
    // The possessive quantifiers keep long paths from being backtracked.
    static const QRegularExpression path(QRegularExpression::anchoredPattern(QStringLiteral(
        R"([\p{L}_$][\p{L}\p{N}_$]*+(?:\.[\p{L}_$][\p{L}\p{N}_$]*+|\[\d++\]|\["(?:[^"\\]++|\\.)*+"\])*+)")));
    return path.match(expression).hasMatch();
}

QString stringLiteral(const QString& text)
{
    QString literal = QStringLiteral("\"");
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        // Without the backslash, a quote in the text would end the literal early.
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            literal += QLatin1Char('\\') + c;
        else if (category == QChar::Other_Control || category == QChar::Other_Surrogate
                 || category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            literal += QString::asprintf("\\u%04x", c.unicode());
        else
            literal += c;
    }
    return literal + QLatin1Char('"');
}

// The engine describes every promise alike, but a rejected one is looked at mostly for its reason.
QString rejectionText(const Json::Value& preview)
{
    const Json::Value& properties = jsonMember(preview, "properties");
    if (!properties.isArray())
        return {};
    // The return type must stay a reference. With a copy, the references that jsonMember() takes
    // from the result below would point into a destroyed temporary.
    const auto find = [&properties](const char* name) -> const Json::Value& {
        for (const Json::Value& property : properties) {
            if (jsonMember(property, "name") == name)
                return property;
        }
        return Json::Value::nullSingleton();
    };
    const Json::Value& state = jsonMember(find("[[PromiseState]]"), "value");
    if (state != "rejected")
        return {};
    const Json::Value& reason = find("[[PromiseResult]]");
    // A promise rejected with an error reads "Promise (rejected: Error: x)"; a reason that is a
    // string keeps its quotes. Passing both texts to one arg() call keeps a %2 in them from being
    // replaced.
    return QStringLiteral(" (%1: %2)")
        .arg(watchValueText(state, false),
             withoutStack(watchValueText(jsonMember(reason, "value"), jsonMember(reason, "type") == "string")));
}

} // namespace

// The result refers into the object or to JsonCpp's shared null value, so it must not outlive the
// object. Non-objects are caught first because JsonCpp does not allow a lookup by name in them.
const Json::Value& jsonMember(const Json::Value& object, const char* name)
{
    return object.isObject() ? object[name] : Json::Value::nullSingleton();
}

// Null gives an empty text. The quotes are put around the string as it is, without escaping, so
// the result is for display and not for use as code.
QString watchValueText(const Json::Value& value, bool quoteStrings)
{
    switch (value.type()) {
    case Json::nullValue:
        break;
    case Json::intValue:
        return QString::number(value.asInt64());
    case Json::uintValue:
        return QString::number(value.asUInt64());
    case Json::realValue:
        return QString::number(value.asDouble(), 'g', kRealDigits);
    case Json::stringValue: {
        const QString text = QString::fromStdString(value.asString());
        return quoteStrings ? QLatin1Char('"') + text + QLatin1Char('"') : text;
    }
    case Json::booleanValue:
        return value.asBool() ? QStringLiteral("true") : QStringLiteral("false");
    case Json::arrayValue: {
        QStringList items;
        for (const Json::Value& element : value)
            items << watchValueText(element, quoteStrings);
        return listText(items);
    }
    case Json::objectValue:
        return compactJson(value);
    }
    return {};
}

QString watchPrimitiveText(const Json::Value& remoteObject)
{
    const Json::Value& value = jsonMember(remoteObject, "value");
    // The texts of the second kind, such as NaN or -0, arrive as JSON strings and are shown
    // without quotes, which tells them from a real string "NaN".
    return value.isNull() ? watchValueText(jsonMember(remoteObject, "unserializableValue"), false)
                          : watchValueText(value, true);
}

// Shows the values without their names: {a: 1, b: "x"} gives [1,"x"]. The quotes follow the
// property's type, because the preview holds numbers as strings too.
QString watchPreviewText(const Json::Value& preview)
{
    const Json::Value& properties = jsonMember(preview, "properties");
    if (!properties.isArray())
        return {};
    QStringList items;
    for (const Json::Value& property : properties) {
        if (property.isObject())
            items << watchValueText(property["value"], property["type"] == "string");
    }
    // The engine sends just the first properties of a large object; the dots mark the rest. The
    // lookup needs no check, since a preview with a properties array is an object.
    if (preview["overflow"] == true)
        items << QStringLiteral("...");
    return listText(items);
}

QString watchErrorText(const Json::Value& exception)
{
    // The description is compared as well, because a ReferenceError also arises for a variable
    // that exists but is used before its initialization.
    const bool notDefined =
        jsonMember(exception, "className") == "ReferenceError"
        && watchValueText(jsonMember(exception, "description"), true).contains(QLatin1String("is not defined"));
    return QStringLiteral("<%1>").arg(notDefined
                                          ? orvTr("Expression is not defined", "TxORV_WATCH_NOTDEFINED_ERROR")
                                          : orvTr("Application-defined or object-defined error", "TxORV_WATCH_ERROR"));
}

bool isDescribedValue(const Json::Value& remoteObject)
{
    static const char* const describedSubtypes[] = {"date", "regexp", "map", "set", "typedarray", "error", "promise"};
    if (jsonMember(remoteObject, "type") == "symbol")
        return true;
    // A missing subtype is null, which equals none of the names.
    const Json::Value& subtype = jsonMember(remoteObject, "subtype");
    return std::any_of(std::begin(describedSubtypes), std::end(describedSubtypes),
                       [&subtype](const char* described) { return subtype == described; });
}

QString watchDescriptionText(const Json::Value& remoteObject)
{
    const QString text = watchValueText(jsonMember(remoteObject, "description"), false);
    const Json::Value& subtype = jsonMember(remoteObject, "subtype");
    if (subtype == "error")
        return withoutStack(text);
    if (subtype == "promise")
        return text + rejectionText(jsonMember(remoteObject, "preview"));
    return text;
}

QString watchOperand(const QString& expression)
{
    if (isNameOrMemberPath(expression))
        return expression;
    // A comment at the end would swallow the parenthesis.
    const bool mayEndInComment = expression.contains(QLatin1String("//"));
    // Without parentheses, member x of a + b would read a + b["x"] and belong to b alone. Two
    // slashes inside a string literal also bring the line break, which does not change the meaning
    // there.
    return QLatin1Char('(') + expression + QLatin1String(mayEndInComment ? "\n)" : ")");
}

QString watchMemberExpression(const QString& objectExpression, const QString& key)
{
    // Key b of a gives a["b"], and key c of that gives a["b"]["c"], without parentheses piling up
    // from level to level.
    return watchOperand(objectExpression) + QLatin1Char('[') + stringLiteral(key) + QLatin1Char(']');
}

// A key that is an object is named by its kind alone: its own toString() could do anything.
QString watchEntryNamesExpression(const QString& objectExpression)
{
    // Passing the object as an argument has its expression evaluated once. String keys are quoted,
    // so the keys 1 and "1" get different names, and a BigInt key gets its n. The names come in
    // iteration order, which is the order that watchEntryExpression() counts in.
    return QStringLiteral("((entries) => entries instanceof Map"
                          " ? Array.from(entries.keys(), (key) => typeof key === 'string' ? JSON.stringify(key)"
                          " : Object(key) === key ? Object.prototype.toString.call(key)"
                          " : typeof key === 'bigint' ? `${key}n` : String(key))"
                          " : Array.from(entries, (_, index) => String(index)))(%1)")
        .arg(watchOperand(objectExpression));
}

QString watchEntryExpression(const QString& objectExpression, int index)
{
    // values() yields a map's values, not its keys. Both arguments go into one arg() call, because
    // in a second call a %2 inside the expression, as in a %2, would be replaced by the index.
    return QStringLiteral("[...%1.values()][%2]").arg(watchOperand(objectExpression), QString::number(index));
}
