// Keyboard shortcuts. The settings file alone binds keys to commands.
#pragma once

#include <QKeySequence>
#include <QShortcut>

#include <memory>
#include <vector>

class KxOrvCmdBase;
class KxOrvCmdMgr;
class QDomElement;
class QKeyEvent;

class KxOrvShortcut : public QShortcut
{
    Q_OBJECT

public:
    /// The user key text of a command whose key the user took away.
    static constexpr QLatin1String noKeyText{"NONE", 4};

    /// Empty for a text that names no complete key, such as "Ctrl+". Backtab counts as Shift+Tab.
    static QKeySequence parseKey(const QString& text, QKeySequence::SequenceFormat format = QKeySequence::NativeText);

    KxOrvShortcut(QWidget* parent, KxOrvCmdMgr* mgr, const QKeySequence& defaultKey, KxOrvCmdBase* cmd,
                  const QString& userText);

    KxOrvCmdBase* command() const { return m_command; }

    /// Takes noKeyText or the text of another key than the current one; anything else changes nothing.
    void setUserKey(const QString& text);
    QString userKeyText() const { return m_userKeyText; }

public slots:
    /// Runs the command if a handler claims it and enables it.
    void execute();

private:
    KxOrvCmdMgr* m_cmdMgr;
    KxOrvCmdBase* m_command;
    QString m_userKeyText;
};

class KxOrvShortcutMgr : public QObject
{
    Q_OBJECT

public:
    /// The shortcuts work in the window of the parent, which must be a widget.
    KxOrvShortcutMgr(QObject* parent, KxOrvCmdMgr* mgr);
    ~KxOrvShortcutMgr() override;

    int count() const { return static_cast<int>(m_shortcuts.size()); }
    /// The look-ups answer null when there is no such shortcut.
    KxOrvShortcut* shortcutAt(int index) const;
    KxOrvShortcut* shortcutForCommand(const KxOrvCmdBase* cmd) const;
    /// Backtab counts as Shift+Tab.
    KxOrvShortcut* findShortcut(const QKeySequence& key) const;
    KxOrvShortcut* shortcutForKey(const QKeyEvent* event) const;
    /// The shortcut that a key which no widget took runs in a window of the editor: none for a key that belongs to the
    /// focus widget, as the main window's own shortcuts leave it.
    KxOrvShortcut* shortcutForWindowKey(const QKeyEvent* event) const;

    /// Whether the options dialog last closed on this manager's page.
    bool isRaised() const { return m_raised; }
    void setRaised(bool raised) { m_raised = raised; }

    void load(const QDomElement& section);
    void save(const QDomElement& section) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void shortcutActivated();

private:
    bool leavesKeyToFocusWidget(const QKeyEvent* event) const;
    void loadShortcut(const QDomElement& element);
    KxOrvCmdBase* commandNamed(const QString& name) const;

    KxOrvCmdMgr* m_cmdMgr;
    std::vector<std::unique_ptr<KxOrvShortcut>> m_shortcuts;
    bool m_raised = false;
};
