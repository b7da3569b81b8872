// The settings of the code editor's minimap.
#pragma once

#include <QObject>
#include <QString>

class QDomElement;

class KxOrvMinimapMgr : public QObject
{
    Q_OBJECT

public:
    static constexpr QLatin1String proportionalMode{"Proportional", 12};
    static constexpr QLatin1String fitMode{"Fit", 3};

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    /// The scale and the columns are what the settings file says, so they may be any number.
    int scale() const { return m_scale; }
    void setScale(int scale) { m_scale = scale; }
    int maxColumns() const { return m_maxColumns; }
    void setMaxColumns(int columns) { m_maxColumns = columns; }
    QString mode() const { return m_mode; }
    void setMode(const QString& mode) { m_mode = mode; }

    /// Whether the options dialog last closed on this manager's page.
    bool isRaised() const { return m_raised; }
    void setRaised(bool raised) { m_raised = raised; }

    void load(const QDomElement& section);
    void save(const QDomElement& section) const;

private:
    bool m_enabled = false;
    int m_scale = 1;
    int m_maxColumns = 100;
    QString m_mode = proportionalMode;
    bool m_raised = false;
};
