// Font and colour settings: named displays, each with font attributes and a syntax colour scheme.
#pragma once

#include "framework/settings/text_format_scheme.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

class QDomElement;

/// One font setting, such as the family. Its children are only stored and written back.
class KxOrvFontAttribute
{
public:
    explicit KxOrvFontAttribute(QString defaultValue, QString tag = {});

    QString defaultValue() const { return m_defaultValue; }
    QString userValue() const { return m_userValue; }
    void setUserValue(const QString& value) { m_userValue = value; }
    /// The user's value, or the default when there is none.
    QString value() const { return m_userValue.isEmpty() ? m_defaultValue : m_userValue; }

    void load(const QDomElement& element);
    void save(QDomElement element) const;
    void assignUserValues(const KxOrvFontAttribute& source);
    void clearUserValues();

private:
    int indexOfChild(const QString& tag) const;

    QString m_tag; ///< of a child: "foreground", "background" or "bold"
    QString m_defaultValue;
    QString m_userValue;
    std::vector<KxOrvFontAttribute> m_children;
};

class KxOrvFontDisplay
{
public:
    static constexpr QLatin1String familyAttribute{"name", 4};
    static constexpr QLatin1String sizeAttribute{"size", 4};
    static constexpr int minimumPointSize = 6;
    static constexpr int maximumPointSize = 24;

    /// The attribute of that name, or null.
    KxOrvFontAttribute* findItem(const QString& name);
    /// Never null: the scheme is made when it is first needed.
    KxOrvTextFormatScheme* formatScheme();

    /// The font to use. The size is within its range whatever the settings file holds.
    QString family() const;
    int pointSize() const;

private:
    friend class KxOrvFontMgr;

    void load(const QDomElement& display);
    void save(const QDomElement& display);
    void assignUserValues(const KxOrvFontDisplay& source);
    void clearUserValues();

    std::map<QString, KxOrvFontAttribute> m_attributes;
    std::optional<KxOrvTextFormatScheme> m_scheme;
};

class KxOrvFontMgr
{
public:
    /// The display that the code editor uses.
    static constexpr QLatin1String textEditorName{"Text Editor", 11};

    KxOrvFontMgr() = default;
    KxOrvFontMgr(const KxOrvFontMgr&) = default;
    /// Takes over the user's choices for the displays and attributes that both managers have, and nothing else.
    KxOrvFontMgr& operator=(const KxOrvFontMgr& source);

    /// The display of that name, or null.
    KxOrvFontDisplay* findItem(const QString& name);
    /// Replaces any display of that name by one with the built-in defaults.
    KxOrvFontDisplay* addDefaultDisplay(const QString& name);
    /// The "Text Editor" display, which is added when the settings file had none.
    KxOrvFontDisplay* textEditorDisplay();

    void resetToDefaults();

    /// Whether the options dialog last closed on this manager's page.
    bool isRaised() const { return m_raised; }
    void setRaised(bool raised) { m_raised = raised; }

    void load(const QDomElement& section);
    void save(const QDomElement& section);

private:
    std::map<QString, KxOrvFontDisplay> m_displays;
    bool m_raised = false;
};
