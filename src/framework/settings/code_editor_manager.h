// What the code editor does by itself while the user types and points.
#pragma once

#include <QObject>

class QDomElement;

class KxOrvCodeEditorMgr : public QObject
{
    Q_OBJECT

public:
    bool autoListCompletion() const { return m_autoListCompletion; }
    void setAutoListCompletion(bool on) { m_autoListCompletion = on; }
    /// Quick info and parameter info.
    bool autoShowHints() const { return m_autoShowHints; }
    void setAutoShowHints(bool on) { m_autoShowHints = on; }
    bool autoShowDataTips() const { return m_autoShowDataTips; }
    void setAutoShowDataTips(bool on) { m_autoShowDataTips = on; }
    bool autoIndent() const { return m_autoIndent; }
    void setAutoIndent(bool on) { m_autoIndent = on; }

    /// Whether the options dialog last closed on this manager's page.
    bool isRaised() const { return m_raised; }
    void setRaised(bool raised) { m_raised = raised; }

    void load(const QDomElement& section);
    void save(const QDomElement& section) const;

private:
    bool m_autoListCompletion = true;
    bool m_autoShowHints = true;
    bool m_autoShowDataTips = true;
    bool m_autoIndent = true;
    bool m_raised = false;
};
