#include "framework/settings/shortcut_manager.h"

#include "framework/commands/command.h"
#include "framework/commands/command_handler.h"
#include "framework/commands/command_manager.h"
#include "framework/settings/setting_xml.h"
#include "mainwindow/main_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMap>
#include <QWidget>

namespace {

constexpr QLatin1String shortcutTag{"shortcut", 8};

/// 0 for a name that the settings file cannot bind.
int commandIdByName(const QString& name)
{
    static const QMap<QString, int> ids = {
        {"OpenFile", cmdImportFile},
        {"SaveFile", cmdSave},
        {"SaveAs", cmdExportFile},
        {"Print", cmdPrint},
        {"Application", cmdViewApplication},
        {"Undo", cmdUndo},
        {"Redo", cmdRedo},
        {"Copy", cmdCopy},
        {"Cut", cmdCut},
        {"Paste", cmdPaste},
        {"ToggleLineComment", cmdToggleLineComment},
        {"ToggleBlockComment", cmdToggleBlockComment},
        {"Find", cmdFind},
        {"Replace", cmdReplace},
        {"Clear", cmdClear},
        {"SelectAll", cmdSelectAll},
        {"Indent", cmdIndent},
        {"Outdent", cmdOutdent},
        {"ListProperties", cmdListProperties},
        {"ListConstants", cmdListConstants},
        {"QuikInfo", cmdQuickInfo},
        {"ParameterInfo", cmdParameterInfo},
        {"ToggleBookMark", cmdToggleBookmark},
        {"NextBookmark", cmdNextBookmark},
        {"PreviousBookmark", cmdPreviousBookmark},
        {"ClearAllBookmarks", cmdClearAllBookmarks},
        {"BringToFront", cmdBringToFront},
        {"SendToBack", cmdSendToBack},
        {"Compile", cmdCompile},
        {"StepInto", cmdStepInto},
        {"StepOver", cmdStepOver},
        {"StepOut", cmdStepOut},
        {"ToggleBreakpoint", cmdToggleBreakpoint},
        {"ClearAllBreakPoints", cmdClearAllBreakpoints},
        {"RunMacro", cmdRunMacro},
        {"Help", cmdHelp},
        {"GotoLine", cmdGotoLine},
        {"FindNext", cmdFindNext},
        {"FindPrevious", cmdFindPrevious},
        {"ReplaceNext", cmdReplaceNext},
        {"ReplaceAll", cmdReplaceAll},
        {"CaseSensitive", cmdCaseSensitive},
        {"WholeWord", cmdWholeWord},
        {"RegExp", cmdUseRegExp},
        {"GotoNext", cmdFindResultGotoNext},
        {"GotoPrevious", cmdFindResultGotoPrevious},
    };
    return ids.value(name);
}

int withoutModifiers(int chord)
{
    return chord & ~Qt::KeyboardModifierMask;
}

/// Qt reports Shift+Tab as Backtab, and its shortcut map takes either name for the other.
QKeySequence withBacktabAsShiftTab(const QKeySequence& key)
{
    if (key.count() != 1 || withoutModifiers(key[0]) != Qt::Key_Backtab)
        return key;
    const int modifiers = key[0] & Qt::KeyboardModifierMask;
    return QKeySequence(modifiers | Qt::SHIFT | Qt::Key_Tab);
}

/// Any widget may type, edit or move the focus with a key pressed without Control, Alt or Meta; not so a function key.
bool mayBeWidgetKey(const QKeyEvent* event)
{
    const bool combined = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return !combined && (event->key() < Qt::Key_F1 || event->key() > Qt::Key_F35);
}

} // namespace

QKeySequence KxOrvShortcut::parseKey(const QString& text, QKeySequence::SequenceFormat format)
{
    const QKeySequence key(text, format);
    for (int i = 0; i < key.count(); ++i) {
        const int code = withoutModifiers(key[i]);
        if (code == 0 || code == Qt::Key_unknown)
            return {};
    }
    return withBacktabAsShiftTab(key);
}

KxOrvShortcut::KxOrvShortcut(QWidget* parent, KxOrvCmdMgr* mgr, const QKeySequence& defaultKey, KxOrvCmdBase* cmd,
                             const QString& userText)
    : QShortcut(defaultKey, parent)
    , m_cmdMgr(mgr)
    , m_command(cmd)
{
    setUserKey(userText);
    m_userKeyText = userText;
}

void KxOrvShortcut::setUserKey(const QString& text)
{
    const QKeySequence userKey = parseKey(text);
    if (text != noKeyText && (userKey.isEmpty() || userKey == key()))
        return;
    setKey(userKey);
    m_userKeyText = text;
}

void KxOrvShortcut::execute()
{
    if (!m_command || m_cmdMgr->update(m_command) != IKOrvCmdHandler::Handled || !m_command->isEnabled())
        return;
    m_command->setFromUi(false);
    m_cmdMgr->execute(m_command);
}

KxOrvShortcutMgr::KxOrvShortcutMgr(QObject* parent, KxOrvCmdMgr* mgr)
    : QObject(parent)
    , m_cmdMgr(mgr)
{
    // Qt offers each key to the focus widget and its parents, in whichever window, before it looks for a shortcut.
    qApp->installEventFilter(this);
}

KxOrvShortcutMgr::~KxOrvShortcutMgr() = default;

KxOrvShortcut* KxOrvShortcutMgr::shortcutAt(int index) const
{
    return index >= 0 && index < count() ? m_shortcuts[index].get() : nullptr;
}

KxOrvShortcut* KxOrvShortcutMgr::shortcutForCommand(const KxOrvCmdBase* cmd) const
{
    for (const auto& shortcut : m_shortcuts) {
        if (shortcut->command() == cmd)
            return shortcut.get();
    }
    return nullptr;
}

KxOrvShortcut* KxOrvShortcutMgr::findShortcut(const QKeySequence& key) const
{
    // A key event without a key code must not find a command whose key was taken away.
    if (key.isEmpty())
        return nullptr;

    const QKeySequence wanted = withBacktabAsShiftTab(key);
    for (const auto& shortcut : m_shortcuts) {
        if (shortcut->key() == wanted)
            return shortcut.get();
    }
    return nullptr;
}

KxOrvShortcut* KxOrvShortcutMgr::shortcutForKey(const QKeyEvent* event) const
{
    const auto held =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return findShortcut(QKeySequence(event->key() | int(held)));
}

KxOrvShortcut* KxOrvShortcutMgr::shortcutForWindowKey(const QKeyEvent* event) const
{
    return leavesKeyToFocusWidget(event) ? nullptr : shortcutForKey(event);
}

void KxOrvShortcutMgr::load(const QDomElement& section)
{
    for (const QDomElement& element : SettingXml::children(section)) {
        if (element.tagName() == shortcutTag)
            loadShortcut(element);
        else if (element.tagName() != QLatin1String("raised"))
            qWarning("can't identity element %s", qUtf8Printable(element.tagName()));
    }
    SettingXml::readTureFlag(section, m_raised);
}

void KxOrvShortcutMgr::loadShortcut(const QDomElement& element)
{
    const QString defaultText = element.attribute(SettingXml::defaultAttribute);
    const QKeySequence defaultKey = KxOrvShortcut::parseKey(defaultText, QKeySequence::PortableText);
    if (defaultKey.isEmpty()) {
        qWarning("invalid shortcut key: %s", qUtf8Printable(defaultText));
        return;
    }
    KxOrvCmdBase* cmd = commandNamed(element.attribute("cmd"));
    if (!cmd)
        return;

    const QString userText = element.attribute(SettingXml::userAttribute);
    if (KxOrvShortcut* existing = shortcutForCommand(cmd)) {
        existing->setUserKey(userText);
        return;
    }
    auto shortcut =
        std::make_unique<KxOrvShortcut>(qobject_cast<QWidget*>(parent()), m_cmdMgr, defaultKey, cmd, userText);
    connect(shortcut.get(), &QShortcut::activated, this, &KxOrvShortcutMgr::shortcutActivated);
    connect(shortcut.get(), &QShortcut::activatedAmbiguously, this, &KxOrvShortcutMgr::shortcutActivated);
    m_shortcuts.push_back(std::move(shortcut));
}

/// Warns and answers null when the name leads to no command.
KxOrvCmdBase* KxOrvShortcutMgr::commandNamed(const QString& name) const
{
    const int id = commandIdByName(name);
    KxOrvCmdBase* cmd = m_cmdMgr->getCmd(id);
    if (name.isEmpty())
        qWarning("no outer command given.");
    else if (id == 0)
        qWarning("menubar no command given.");
    else if (!cmd)
        qWarning("can not found command named:%s", qUtf8Printable(name));
    return cmd;
}

void KxOrvShortcutMgr::save(const QDomElement& section) const
{
    for (QDomElement& element : SettingXml::children(section, shortcutTag)) {
        const KxOrvCmdBase* cmd = m_cmdMgr->getCmd(commandIdByName(element.attribute("cmd")));
        if (const KxOrvShortcut* shortcut = shortcutForCommand(cmd))
            element.setAttribute(SettingXml::userAttribute, shortcut->userKeyText());
    }
    SettingXml::writeTureFlag(section, m_raised);
}

// A widget claims a key from the shortcuts by accepting Qt's offer of it, which goes to the focus widget and then to
// its parents up to the window. Many widgets use keys that they do not claim, as a combo box or a tree view does Tab,
// and lost them to a window shortcut that edited the code behind them. Such a key, which no widget on the way has
// claimed, is claimed here for the focus widget, unless the pane that has the user's attention holds that widget and
// has the key's command: Tab indents only where the code has the focus. A window command, such as Run on a plain key
// of the user's choice, is no widget's: its key runs it from any pane.
bool KxOrvShortcutMgr::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const QWidget* focus = QApplication::focusWidget();
    if (focus && watched == focus->window() && leavesKeyToFocusWidget(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool KxOrvShortcutMgr::leavesKeyToFocusWidget(const QKeyEvent* event) const
{
    const QWidget* focus = QApplication::focusWidget();
    const KxOrvMainWindow* mainWindow = m_cmdMgr->mainWindow();
    if (!focus || !mainWindow || KxOrvMainWindow::fromObject(focus) != mainWindow || !mayBeWidgetKey(event))
        return false;
    const KxOrvShortcut* shortcut = shortcutForKey(event);
    return shortcut && !m_cmdMgr->keyRunsCommandAt(shortcut->command(), focus);
}

void KxOrvShortcutMgr::shortcutActivated()
{
    if (auto* shortcut = qobject_cast<KxOrvShortcut*>(sender()))
        shortcut->execute();
}
