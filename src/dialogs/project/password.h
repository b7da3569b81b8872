// A project's view password: how it is typed, and the digest under which documents store it.
#pragma once

#include <QByteArray>
#include <QString>

class QLineEdit;

/// Hides what is typed and limits its length.
void setUpPasswordEdit(QLineEdit* edit);

/// Owns the bytes of a secret and wipes them when it goes.
class KxOrvSmartBuffer
{
public:
    /// The SHA-256 of the text's UTF-8 bytes in lowercase hexadecimal. Stored documents rely on there being no salt.
    static QString sha256Hex(const QString& text);

private:
    explicit KxOrvSmartBuffer(QByteArray bytes);
    ~KxOrvSmartBuffer();
    Q_DISABLE_COPY_MOVE(KxOrvSmartBuffer)

    unsigned char* data() { return reinterpret_cast<unsigned char*>(m_bytes.data()); }
    size_t size() const { return static_cast<size_t>(m_bytes.size()); }

    QByteArray m_bytes;
};
