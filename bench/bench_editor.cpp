/*
 * Brings up a workbench whose editor comes from its library, with a fixed font and a text area of
 * fixed size, so that figures from different runs compare. The constructor writes the settings,
 * loads the library, shows the editor and waits for its window to become active; the other methods
 * work on that window. Widgets are looked up by class name at each call, and a step that fails
 * throws BenchError.
 */
#include "bench_editor.h"

#include "host/runtime/dirs.h"
#include "host/shell/application.h"
#include "model/code_module.h"

#include <QDir>
#include <QDomDocument>
#include <QSaveFile>
#include <QScrollBar>

namespace {

constexpr int fittingRounds = 5;

/// The shipped settings, with the font that the baseline has and without the box that would wait for a click after
/// Replace All.
void writeUserSettings(bool minimap)
{
    QFile shipped(lumrt::dirs::resources(QStringLiteral("cfgs")) + "/qavel.cfg");
    QDomDocument settings;
    if (!settings.setContent(&shipped))
        throw BenchError("cannot read the shipped settings");

    const QDomElement root = settings.documentElement();
    root.firstChildElement("minimap").firstChildElement("enabled").setAttribute("userdata", minimap ? "true" : "");
    root.elementsByTagName("showMessage").at(0).toElement().setAttribute("userdata", "false");
    const QDomNodeList attributes = root.elementsByTagName("attribute");
    for (int index = 0; index < attributes.size(); ++index) {
        // Each attribute element that is not named "name" gets the point size, so a shipped file
        // with a further kind of attribute would have 12 written into it as well.
        QDomElement attribute = attributes.at(index).toElement();
        const bool isFamily = attribute.attribute("name") == "name";
        attribute.setAttribute("userdata", isFamily ? benchFont().family() : QString::number(benchFont().pointSize()));
    }

    const QDir folder(lumrt::dirs::officeData(true) + "/qavel");
    QSaveFile file(folder.filePath(QStringLiteral("qavel.cfg")));
    // The folder has to exist before the file can be opened in it, and the tests run in that
    // order. QSaveFile replaces the old settings only at commit, so a failed write leaves them
    // whole.
    if (!folder.mkpath(".") || !file.open(QIODevice::WriteOnly) || file.write(settings.toByteArray()) < 0
        || !file.commit())
        throw BenchError("cannot write the settings");
}

EditorFactory editorFactory()
{
    QString error;
    const EditorFactory factory = loadEditorLibrary(&error);
    if (!factory)
        throw BenchError(error.toStdString());
    return factory;
}

} // namespace

QFont benchFont()
{
    return QFont(QStringLiteral("DejaVu Sans Mono"), 12);
}

QWidget* findWidget(QWidget* parent, const char* className)
{
    const QList<QWidget*> widgets = parent->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (widget->inherits(className) && widget->isVisibleTo(parent))
            return widget;
    }
    throw BenchError(std::string("there is no ") + className);
}

// The docks take a share of every change, and scroll bars come and go.
void fitTextArea(QAbstractScrollArea* area)
{
    for (int round = 0; round < fittingRounds; ++round) {
        // With a window of 1200 x 800 and a viewport of 960 x 640, the window grows to 1240 x 860.
        // If a dock takes part of that, the next round corrects the rest.
        area->window()->resize(area->window()->size() + textAreaSize - area->viewport()->size());
        settle();
    }
    if (area->viewport()->size() != textAreaSize)
        throw BenchError("the text area does not take its size");
}

BenchEditor::BenchEditor(Minimap minimap)
{
    writeUserSettings(minimap == Minimap::On);
    m_workbench = std::make_unique<Workbench>(editorFactory());
    m_workbench->showEditor();
    waitUntil("the editor's window", [this] { return window()->isActiveWindow(); });
}

BenchEditor::~BenchEditor() = default;

QWidget* BenchEditor::window() const
{
    return KxApplication::instance()->orvMainWindow();
}

QAbstractScrollArea* BenchEditor::edit() const
{
    return static_cast<QAbstractScrollArea*>(findWidget(window(), "KxOrvCodeEdit"));
}

Document* BenchEditor::open(const ModuleData& module)
{
    ProjectData project;
    project.modules.append(module);
    return m_workbench->ide().addDocument(project);
}

CodeModule* BenchEditor::openInTheMiddle(const QString& code)
{
    CodeModule* module = open({QStringLiteral("Module1"), ModuleKind::Code, code})->project().codeModules().first();
    settle();
    fitTextArea(edit());
    // For 10000 blocks gotoLine gets 5001, and with a page step of 40 the bar goes to 4980, which
    // puts the middle line halfway down the view.
    module->gotoLine(module->document()->blockCount() / 2 + 1);
    QScrollBar* bar = edit()->verticalScrollBar();
    bar->setValue(module->document()->blockCount() / 2 - bar->pageStep() / 2);
    settle();
    return module;
}
