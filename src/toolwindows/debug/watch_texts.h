// The texts of watch rows: what they show of the inspector's replies, and the expressions that they send.
#pragma once

#include <QString>

namespace Json {
class Value;
}

// A member of a JSON object; null when it is missing or the value is no object.
const Json::Value& jsonMember(const Json::Value& object, const char* name);

QString watchValueText(const Json::Value& value, bool quoteStrings);
// The primitive that a remote object stands for, also one that JSON cannot hold (NaN, -0, a BigInt); else empty.
QString watchPrimitiveText(const Json::Value& remoteObject);
QString watchPreviewText(const Json::Value& preview);
QString watchErrorText(const Json::Value& exception);

// The expression in a form that keeps its meaning as an argument, or with something appended.
QString watchOperand(const QString& expression);
// The expression of an object's property. The key is the debugged program's data, so it is never read as code.
QString watchMemberExpression(const QString& objectExpression, const QString& key);
