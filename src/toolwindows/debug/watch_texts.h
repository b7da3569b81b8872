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
// Whether the engine's own description of the value says more than its primitive, valueOf() or preview would: a
// symbol, a date, a regular expression, a map, a set, a typed array, an error or a promise.
bool isDescribedValue(const Json::Value& remoteObject);
// That description, on one line: an error's stack is left out, and a rejected promise adds its reason.
QString watchDescriptionText(const Json::Value& remoteObject);

// The expression in a form that keeps its meaning as an argument, or with something appended.
QString watchOperand(const QString& expression);
// The expression of an object's property. The key is the debugged program's data, so it is never read as code.
QString watchMemberExpression(const QString& objectExpression, const QString& key);
// Evaluated by value, the names of a map's or a set's entries: a map's keys as texts, a set's positions.
QString watchEntryNamesExpression(const QString& objectExpression);
// The value of the entry at that position of a map or a set.
QString watchEntryExpression(const QString& objectExpression, int index);
