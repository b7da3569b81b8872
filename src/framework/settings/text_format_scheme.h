// The syntax colour scheme: colours and weight of each syntax category, as read for the current skin.
#pragma once

#include <QColor>
#include <QString>

#include <array>

class QDomElement;
class QTextCharFormat;
struct KJSToken;

enum FormatType {
    FTNormal = 0,
    FTComment = 1,
    FTString = 2,
    FTNumber = 3,
    FTBoolean = 4,
    FTNull = 5,
    FTUndefined = 6,
    FTKeyword = 7,
    FTFlowControlKeyword = 8,
    FTBracket = 9,
    FTBracketActive = 10,
    FTOperator = 11,
    FTIdentifier = 12,
    FTProperty = 13,
    FTFunctionName = 14,
    FTInvalid = 15,
};
constexpr int formatTypeCount = FTInvalid + 1;

struct KxOrvTextFormatEntry
{
    struct Colors
    {
        QColor userColor; ///< invalid until the user chooses one
        QColor defaultColor;
        QColor autoColor; ///< what the options page offers as "Auto"

        QColor effectiveColor() const { return userColor.isValid() ? userColor : defaultColor; }
    };

    Colors foreground;
    Colors background;
    bool bold = false;
    bool defaultBold = false;
};

class KxOrvTextFormatScheme
{
public:
    /// Every type starts as plain text of the current skin.
    KxOrvTextFormatScheme();

    /// The type's name in the settings file, and back; an unknown key gives FTInvalid.
    static QString typeKey(int type);
    static FormatType typeFromKey(const QString& key);
    static QString displayName(int type);
    static FormatType formatTypeOfToken(const KJSToken& token);

    /// Null for a number that is no format type.
    KxOrvTextFormatEntry* entryAt(int type);
    const KxOrvTextFormatEntry* entryAt(int type) const;

    /// Sets the format's foreground, background and weight.
    void applyTo(int type, QTextCharFormat& format) const;
    void clearUserColors();

    /// Both touch only the attributes of the current skin.
    void readXml(const QDomElement& display);
    void writeXml(const QDomElement& display) const;

private:
    std::array<KxOrvTextFormatEntry, formatTypeCount> m_entries;
};
