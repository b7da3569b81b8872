#include "editor/editor_font.h"

#include "framework/commands/command_manager.h"
#include "framework/settings/font_manager.h"
#include "mainwindow/main_window.h"

QFont editorFont(const QObject* context, QFont base)
{
    QString family = QStringLiteral("Consolas");
    int pointSize = 10;
    if (const KxOrvMainWindow* mainWindow = KxOrvMainWindow::fromObject(context); mainWindow && mainWindow->cmdMgr()) {
        const KxOrvFontDisplay* display = mainWindow->cmdMgr()->fontMgr()->textEditorDisplay();
        family = display->family();
        pointSize = display->pointSize();
    }

    // A font taken from a widget may carry a list of families, which is matched before the family: left as it is, it
    // would keep the family from before a change of the settings.
    base.setFamilies({family});
    base.setFamily(family);
    base.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    base.setFixedPitch(true);
    base.setPointSize(pointSize);
    return base;
}
