#include "app/workbench.h"

#include "host/shell/application.h"
#include "host/shell/skin.h"
#include "model/settings.h"

#include <QClipboard>

namespace {

constexpr auto kDarkSkinKey = "Look/darkSkin";

} // namespace

Workbench::Workbench(EditorFactory createEditor)
{
    KxApplication* application = KxApplication::instance();
    application->skin()->getResourceLoader()->addResourcePath(":/workbench", KResourceLoader::VectorIcons);
    QApplication::setWindowIcon(application->loadIcon("workbenchmain"));

    m_ide.setRunner(&m_debugger);
    // No window is active during the editor's Save command.
    m_ide.setSaveHandler(
        [this, application](Document& document) { return m_actions.save(document, application->orvMainWindow()); });
    m_debugger.setFormHost(&m_formRunner);

    // The editor asks before it hides, and perhaps before a question of its own, over which the window must not come
    // up. Once the editor has hidden, a box that is still up belongs to a window that went with it, and is no reason
    // to stay away.
    connect(
        &m_ide, &Ide::hostWindowRequested, this,
        [this] {
            if (!QApplication::activeModalWidget() || !m_ide.isEditorVisible())
                m_hostWindow.bringToFront();
        },
        Qt::QueuedConnection);
    connect(&m_hostWindow, &HostWindow::editorRequested, this, &Workbench::showEditor);
    connect(&m_hostWindow, &HostWindow::skinChosen, this, &Workbench::chooseSkin);
    connect(&m_hostWindow, &HostWindow::quitRequested, this, &Workbench::quit);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, &m_ide, &Ide::requestCommandUpdate);
    application->installEventFilter(this);

    IKCoreNotify* editor = nullptr;
    createEditor(&m_ide, &editor);
    m_ide.advise(kEditorSink, ComPtr<IKCoreNotify>::adopt(editor));
}

Workbench::~Workbench()
{
    QCoreApplication::instance()->removeEventFilter(this);
    m_debugger.reset();
    m_ide.shutDown();
    // The editor deletes itself, and must be gone before the objects that it listens to.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Workbench::showEditor()
{
    m_ide.notify(m_debugger.isInDebugLayout() ? HostNotify::ShowIdeDebug : HostNotify::ShowIde);
    m_ide.requestCommandUpdate();
}

bool Workbench::prefersDarkSkin()
{
    return workbenchSettings().value(kDarkSkinKey).toBool();
}

void Workbench::chooseSkin(bool dark)
{
    workbenchSettings().setValue(kDarkSkinKey, dark);
    KAppSkin::current()->setDark(dark);
}

bool Workbench::eventFilter(QObject*, QEvent* event)
{
    // The editor's toolbars change only when the host says so, and any input may have changed what they should show.
    switch (event->type()) {
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::FocusIn:
    case QEvent::Drop:
        m_ide.requestCommandUpdate();
        break;
    default:
        break;
    }
    return false;
}

void Workbench::quit()
{
    // Runs that are under way return as their event loops end.
    m_debugger.reset();
    QCoreApplication::quit();
}
