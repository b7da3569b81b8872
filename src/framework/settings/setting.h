// The settings file "qavel.cfg": the shipped defaults with the user's copy over them. Each section goes to the
// manager that owns it, except the window layout, which is kept here.
#pragma once

#include <QDomElement>
#include <QObject>

class KxOrvCmdMgr;
class KxOrvMainWindow;

class KxOrvSetting : public QObject
{
    Q_OBJECT

public:
    enum FileMode { Read = 0, Write = 1 };

    /// Reads both files. The main window's command manager must be initialised, and must outlive this object.
    explicit KxOrvSetting(KxOrvMainWindow* mainWindow);
    /// Saves.
    ~KxOrvSetting() override;

    /// For reading: the user's copy when it exists and the defaults are not asked for, else the shipped file.
    /// For writing: the user's copy, whose folder is made.
    static QString cfgFilePath(FileMode mode, bool forceDefaults);

    /// A user's copy that holds no settings is set aside whole (lumrt::dirs::setAside), and the shipped file is read
    /// in its place. One that cannot be read, or cannot be set aside, is left alone until the next start: neither read
    /// nor saved over.
    void load(bool forceDefaults);
    /// Replaces the user's copy in one step, so a failed save leaves the old file whole.
    void save();

    /// The window layout, under the group "mainwindow". Other groups hold nothing.
    QString value(const QString& group, const QString& key, const QString& defaultValue = {}) const;
    void setValue(const QString& group, const QString& key, const QString& value);

private:
    /// The file that a read finds, or a null document.
    QDomDocument readSettings(bool forceDefaults, const char* missingFileWarning);
    template <typename Visitor>
    void visitManagerOf(const QDomElement& section, Visitor visit) const;

    KxOrvCmdMgr* m_cmdMgr;
    QDomElement m_layout;
    bool m_layoutChanged = false;
    bool m_userCopyLeftAlone = false;
};
