/*
 * Fills a watch row from the inspector's replies in up to three steps. The reply to the row's
 * expression sets its type and, for a primitive, its value; an object may lead to further requests
 * for its valueOf() and its child names. Each request has its own callback, and all of them reach
 * the row through row(), which must be asked again after every evaluation.
 */
#include "toolwindows/debug/watch_callbacks.h"

#include "toolwindows/debug/watch_texts.h"

#include <json/value.h>

KOrvWatchingItem::KRowCallback::KRowCallback(KOrvWatchingItem* row)
    : KDefaultCallback(row->m_ide)
    , m_row(row)
    , m_name(row->name())
{
}

KOrvWatchingItem* KOrvWatchingItem::KRowCallback::row() const
{
    // The pointer becomes null when the row is destroyed; comparing names catches a row that has
    // since been given another expression.
    return m_row && m_row->name() == m_name ? m_row.data() : nullptr;
}

void KOrvWatchingItem::KWatchItemCallback::_OnResponse(const Json::Value& remoteObject)
{
    KOrvWatchingItem* item = row();
    if (!item)
        return;

    const Json::Value& kind = jsonMember(remoteObject, "subtype");
    // Must come before loadKeys(), which chooses its expression by this flag.
    item->setHoldsEntries(kind == "map" || kind == "set");
    item->m_type = watchValueText(jsonMember(remoteObject, "type"), false);
    if (!item->m_type.contains(QLatin1String("object")) && !item->m_type.contains(QLatin1String("function"))) {
        item->m_value =
            isDescribedValue(remoteObject) ? watchDescriptionText(remoteObject) : watchPrimitiveText(remoteObject);
        return;
    }

    const QString className = watchValueText(remoteObject["className"], false);
    if (className == QLatin1String("Function"))
        return;
    item->m_type = className + QLatin1String("/object");

    // JavaScript gives null the type "object", so it gets past the test for primitives and is
    // sorted out here.
    if (kind == "null") {
        item->m_value = QStringLiteral("null");
    } else if (kind == "array") {
        item->m_value = watchPreviewText(remoteObject["preview"]);
    } else if (isDescribedValue(remoteObject)) {
        item->m_value = watchDescriptionText(remoteObject);
        loadKeys();
    } else {
        loadValue();
        // The evaluation in loadValue() may have let events remove or rename the row, and
        // loadKeys() uses row() without a test. For the same reason, item must not be used after
        // loadValue().
        if (row())
            loadKeys();
    }
}

void KOrvWatchingItem::KWatchItemCallback::loadValue()
{
    // The callback is a local object, so evaluate() must be finished with it on return.
    KPreviewZidObjectCallback valueCallback(row());
    const QString object = watchOperand(row()->fullExpression());
    row()->evaluate(QStringLiteral("%1.valueOf()").arg(object), EvaluateMode::Preview, valueCallback);
}

void KOrvWatchingItem::KWatchItemCallback::loadKeys()
{
    KLoadObjectCallback keysCallback(row());
    const QString object = row()->fullExpression();
    // Object.keys() does not list the entries of a Map or a Set, so these need an expression of
    // their own.
    const QString keys = row()->holdsEntries() ? watchEntryNamesExpression(object)
                                               : QStringLiteral("Object.keys(%1)").arg(watchOperand(object));
    row()->evaluate(keys, EvaluateMode::ByValue, keysCallback);
}

void KOrvWatchingItem::KWatchItemCallback::_OnResponseException(const Json::Value& exception)
{
    if (KOrvWatchingItem* item = row())
        item->m_value = watchErrorText(exception);
}

void KOrvWatchingItem::KWatchItemCallback::_OnError(const QString&, const QString& message)
{
    if (KOrvWatchingItem* item = row())
        item->m_value = message;
}

void KOrvWatchingItem::KLoadObjectCallback::_OnResponse(const Json::Value& remoteObject)
{
    if (KOrvWatchingItem* item = row())
        item->setChildNames(jsonMember(remoteObject, "value"));
}

void KOrvWatchingItem::KPreviewZidObjectCallback::_OnResponse(const Json::Value& remoteObject)
{
    KOrvWatchingItem* item = row();
    if (!item)
        return;
    const QString primitive = watchPrimitiveText(remoteObject);
    // A valueOf() that yields 5 shows that number. A plain object's valueOf() returns the object
    // itself, which has no primitive text and is shown by its preview.
    item->m_value = primitive.isEmpty() ? watchPreviewText(jsonMember(remoteObject, "preview")) : primitive;
}
