// The base of the editor's inspector callbacks: parses a reply and hands on the part that matters.
#pragma once

#include "host/export.h"
#include "host/inspector.h"

class IKQAVEL;

class ORV_API KDefaultCallback : public IORVInspectorCallback
{
public:
    explicit KDefaultCallback(IKQAVEL* ide);

    /// {"result": R} gives _OnResponse(R). With "exceptionDetails" it gives _OnResponseException of the thrown remote
    /// object. Text that is no JSON object gives _OnError.
    void OnResponse(const WChar* json) override;
    /// {"code": C, "message": M} gives _OnError(C, M); any other text is itself the message.
    void OnError(const WChar* json) override;

    /// These do nothing.
    void _OnResponseException(const Json::Value& exception) override;
    void _OnResponse(const Json::Value& result) override;
    void _OnError(const QString& code, const QString& message) override;

protected:
    IKQAVEL* ide() const { return m_ide; }

private:
    IKQAVEL* m_ide;
};
