// The handlers that turn the inspector's replies into the texts and the children of a watch row.
#pragma once

#include "host/document/default_callback.h"
#include "toolwindows/debug/watching_item.h"

#include <QPointer>

// Events may be processed before a reply comes, so its row may be gone by then, or stand for another expression.
class KOrvWatchingItem::KRowCallback : public KDefaultCallback
{
public:
    explicit KRowCallback(KOrvWatchingItem* row);

    void _OnResponseException(const Json::Value&) override {}
    void _OnError(const QString&, const QString&) override {}

protected:
    // Null when the reply is out of date.
    KOrvWatchingItem* row() const;

private:
    QPointer<KOrvWatchingItem> m_row;
    QString m_name;
};

// Takes the reply to the row's own expression; for an object it goes on to ask for the value and the keys.
class KOrvWatchingItem::KWatchItemCallback : public KRowCallback
{
public:
    using KRowCallback::KRowCallback;

    void _OnResponse(const Json::Value& remoteObject) override;
    void _OnResponseException(const Json::Value& exception) override;
    void _OnError(const QString& code, const QString& message) override;

private:
    void loadValue();
    void loadKeys();
};

// Takes an object's keys.
class KOrvWatchingItem::KLoadObjectCallback : public KRowCallback
{
public:
    using KRowCallback::KRowCallback;

    void _OnResponse(const Json::Value& remoteObject) override;
};

// Takes the result of an object's valueOf().
class KOrvWatchingItem::KPreviewZidObjectCallback : public KRowCallback
{
public:
    using KRowCallback::KRowCallback;

    void _OnResponse(const Json::Value& remoteObject) override;
};
