#include "editor/editor_font.h"

#include "framework/commands/command_manager.h"
#include "framework/settings/font_manager.h"
#include "mainwindow/main_window.h"

QFont editorFont(const QObject* context, QFont base)
{
    constexpr int fallbackPointSize = 10;
    base.setFamily(QStringLiteral("Consolas"));
    base.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    base.setFixedPitch(true);
    base.setPointSize(fallbackPointSize);

    if (const KxOrvMainWindow* mainWindow = KxOrvMainWindow::fromObject(context); mainWindow && mainWindow->cmdMgr()) {
        const KxOrvFontDisplay* display = mainWindow->cmdMgr()->fontMgr()->textEditorDisplay();
        base.setFamily(display->family());
        base.setPointSize(display->pointSize());
    }
    return base;
}
