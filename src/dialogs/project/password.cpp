#include "dialogs/project/password.h"

#include <QLineEdit>

#include <openssl/crypto.h>
#include <openssl/sha.h>

void setUpPasswordEdit(QLineEdit* edit)
{
    constexpr int maximumLength = 32;
    edit->setEchoMode(QLineEdit::Password);
    edit->setMaxLength(maximumLength);
}

QString KxOrvSmartBuffer::sha256Hex(const QString& text)
{
    KxOrvSmartBuffer secret(text.toUtf8());
    KxOrvSmartBuffer digest(QByteArray(SHA256_DIGEST_LENGTH, '\0'));
    SHA256(secret.data(), secret.size(), digest.data());
    return QString::fromLatin1(digest.m_bytes.toHex());
}

KxOrvSmartBuffer::KxOrvSmartBuffer(QByteArray bytes)
    : m_bytes(std::move(bytes))
{
}

KxOrvSmartBuffer::~KxOrvSmartBuffer()
{
    OPENSSL_cleanse(data(), size());
}
