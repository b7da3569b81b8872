// The measures of debugging, designing and starting.
#include "measures.h"

#include "bench_editor.h"
#include "host/controls/commands_manager.h"
#include "host/controls/control_convert.h"
#include "host/document/text_block.h"
#include "host/runtime/dirs.h"
#include "host/shell/scaling.h"
#include "model/code_module.h"
#include "model/document_file.h"
#include "model/form_module.h"
#include "model/module_window.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

constexpr int localCount = 20;
constexpr int valueColumn = 1;
constexpr int firstStepLine = 2;
constexpr int formColumns = 20;
constexpr int formRows = 10;
constexpr QSize formCell(48, 40);
constexpr QSize controlSize(40, 24);
constexpr int documentModuleCount = 10000;
/// Every so many modules of the document, one is a form.
constexpr int formEvery = 100;

/// A function whose line `firstStepLine + n` gives all its locals the value n + 1.
QString steppedFunction(int stepCount)
{
    QStringList names;
    for (int local = 0; local < localCount; ++local)
        names.append(QStringLiteral("v%1").arg(local));
    QString code = "function stepped() {\n\tlet " + names.join(" = 0, ") + " = 0;\n";
    for (int step = 1; step <= stepCount + 1; ++step)
        code += QStringLiteral("\t%1 = %2;\n").arg(names.join(" = "), QString::number(step));
    return code + "}\n";
}

QDockWidget* raiseDock(QWidget* window, const char* titleStart)
{
    const QList<QDockWidget*> docks = window->findChildren<QDockWidget*>();
    for (QDockWidget* dock : docks) {
        // The first dock whose title begins with the text is taken. A dock tabbed behind another
        // is not painted, so it is raised, and settling keeps that paint out of the samples.
        if (dock->windowTitle().startsWith(QLatin1String(titleStart))) {
            dock->show();
            dock->raise();
            settle();
            return dock;
        }
    }
    throw BenchError(std::string("there is no dock named ") + titleStart);
}

QAbstractItemView* treeIn(QDockWidget* dock)
{
    return static_cast<QAbstractItemView*>(findWidget(dock, "QTreeView"));
}

// True only if exactly 20 rows show the value; rows with other values do not matter. As each line
// of the script changes all the locals at once, a half updated list is turned down.
bool allLocalsAre(const QAbstractItemModel* locals, int value)
{
    int count = 0;
    for (int row = 0; row < locals->rowCount(); ++row)
        count += locals->index(row, valueColumn).data().toString() == QString::number(value);
    return count == localCount;
}

void fillForm(KJsForm& form)
{
    constexpr KJsControlType types[] = {ctLabel, ctTextEdit, ctCommandButton, ctCheckBox, ctComboBox};
    KJsFormData* root = form.rootControl();
    const auto toEmu = KOrvCtrlConvert::Dp2EmuY;
    root->setWidth(toEmu((formColumns + 1) * formCell.width()));
    root->setHeight(toEmu((formRows + 2) * formCell.height()));

    KOrvCommandsManager commands(nullptr);
    // Fills the grid row by row, taking the five types in turn. Index 47 is type 2, a command
    // button, in column 7 of row 2, at x 336 and y 80 before conversion.
    for (int index = 0; index < formColumns * formRows; ++index) {
        KJsControlData* control =
            commands.addControl(form.selection(), root, types[index % std::size(types)], {}, nullptr);
        control->setWidth(toEmu(controlSize.width()));
        control->setHeight(toEmu(controlSize.height()));
        control->setX(toEmu(index % formColumns * formCell.width()));
        control->setY(toEmu(index / formColumns * formCell.height()));
    }
}

/// A document of many small modules, as a file, so that reading it is timed as well.
QString writeDocumentOfModules(const QTemporaryDir& folder)
{
    ProjectData project;
    for (int number = 1; number <= documentModuleCount; ++number) {
        const QString name = QStringLiteral("Module%1").arg(number);
        // Numbers 100, 200 and so on up to 10000 become forms, which makes 100 forms and 9900 code
        // modules.
        if (number % formEvery == 0)
            project.modules.append({name, ModuleKind::Form, KJsForm(name).toXml()});
        else
            project.modules.append(
                {name, ModuleKind::Code, QStringLiteral("function f%1() {\n\treturn %1;\n}").arg(number)});
    }
    const QString path = folder.filePath(QStringLiteral("Modules.zdoc"));
    QString error;
    if (!DocumentFile::write(path, project, &error))
        throw BenchError("cannot write the document: " + error.toStdString());
    return path;
}

/// Handles events until a zero-time timer comes round, which a window that is busy would not let it do.
void waitUntilResponsive()
{
    bool answered = false;
    // The timer's turn comes only when control is back in the event loop, so work still going on
    // there delays the answer and is counted.
    QTimer::singleShot(0, [&answered] { answered = true; });
    waitUntil("an idle event loop", [&answered] { return answered; });
}

} // namespace

// A stop waits in an event loop that the next step ends, so each sample spans two calls of the handler.
Samples measureStep(BenchEditor& editor, const QString& /*code*/, int count)
{
    CodeModule* module = editor.openInTheMiddle(steppedFunction(count));
    module->document()->findBlockByNumber(firstStepLine).setBreakPoint(BreakPointStatus::Enabled);
    Debugger& debugger = editor.workbench().debugger();

    Samples samples;
    QElapsedTimer timer;
    int value = 0;
    QAbstractItemView* locals = nullptr;
    std::optional<PaintProbe> values;
    // Both probes read `value` by reference, so a paint counts only if the debugger shows the
    // state awaited at that moment, and a late paint of the previous stop does not.
    PaintProbe arrow(editor.window()->findChild<QWidget*>(QStringLiteral("BreakPointArea")), [&] {
        return !debugger.callStack().empty() && debugger.callStack().front().line == firstStepLine + value;
    });

    const auto onStop = [&] {
        // The first stop comes from the breakpoint and has no start time, so it only sets up the
        // second probe.
        if (!locals) {
            locals = treeIn(raiseDock(editor.window(), "Local"));
            values.emplace(locals->viewport(), [&] { return allLocalsAre(locals->model(), value); });
        } else {
            waitUntil("the arrow and the locals", [&] { return arrow.hasPainted() && values->hasPainted(); });
            samples.add(timer);
        }
        settle();
        if (samples.count() == count) {
            debugger.reset();
            return;
        }
        // Raised before the probes are reset and the clock starts, so that anything painted from
        // here on is judged by the new state. The key is the last act, as the next stop is handled
        // in a later call.
        ++value;
        arrow.reset();
        values->reset();
        timer.start();
        pressKey(editor.window(), Qt::Key_F10);
    };

    // An exception must not pass through the event loop.
    std::exception_ptr failure;
    const auto onStopSafely = [&] {
        try {
            onStop();
        } catch (const BenchError&) {
            // Resetting the debugger ends the run, so that runFunction returns and the failure can
            // be thrown from there.
            failure = std::current_exception();
            debugger.reset();
        }
    };
    // Queued, so that the handler runs from the event loop and not inside the signal. With the
    // probe as context, the connection ends when this function is left.
    QObject::connect(&debugger, &Debugger::stopped, &arrow, onStopSafely, Qt::QueuedConnection);
    debugger.runFunction(module->owningProject(), QStringLiteral("stepped"));
    if (failure)
        std::rethrow_exception(failure);
    if (samples.count() < count)
        throw BenchError("the script did not stop at every line");
    return samples;
}

Samples measureForm(BenchEditor& editor, const QString& /*code*/, int count)
{
    // The empty module is opened for its side effect: it brings the window to the size that the
    // text area needs, before the form is shown.
    editor.openInTheMiddle({});
    KJsForm design(QStringLiteral("UserForm1"));
    fillForm(design);
    FormModule* module =
        editor.open({design.name(), ModuleKind::Form, design.toXml()})->project().formModules().first();
    module->window()->setVisible(true);
    const QAbstractItemView* properties = treeIn(raiseDock(editor.window(), "Propert"));
    QWidget* canvas = findWidget(editor.window(), "KxOrvFormMdiChild");
    const auto selectNext = [&](int) {
        // Compared within the action, as a Tab that moves nothing could still cause a paint and
        // would pass for a sample.
        const KJsControlData* before = module->selection()->activeControl();
        pressKey(canvas, Qt::Key_Tab);
        if (module->selection()->activeControl() == before)
            throw BenchError("Tab did not select the next control");
    };
    return timeUntilPainted({canvas, properties->viewport()}, count, selectNext);
}

// The real program, with a plugin of ours to tell of its paint.
Samples measureStart(BenchEditor& /*editor*/, const QString& /*code*/, int count)
{
    const QDir programs(QCoreApplication::applicationDirPath());
    const QString example = lumrt::dirs::resources(QStringLiteral("examples")) + "/Example.zdoc";
    // The copy includes the folders and the offscreen platform set in main().
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_PLUGIN_PATH", programs.filePath("../bench/plugins"));
    environment.insert("QT_QPA_GENERIC_PLUGINS", "startprobe");

    Samples samples;
    while (samples.count() < count) {
        QProcess workbench;
        workbench.setProcessEnvironment(environment);
        QElapsedTimer timer;
        timer.start();
        workbench.start(programs.filePath("workbench"), {example});
        // Returns at the first output on the standard channel, where the probe writes after its
        // paint, or gives up after the default 30 seconds. Messages on the error channel do not
        // end the wait.
        const bool painted = workbench.waitForReadyRead();
        samples.add(timer);
        workbench.kill();
        // Waiting for the end lets the error output become complete and keeps two programs from
        // running at once.
        workbench.waitForFinished();
        if (!painted)
            throw BenchError("the started workbench did not paint\n" + workbench.readAllStandardError().toStdString());
    }
    return samples;
}

namespace {

void closeDocuments(Ide& ide)
{
    for (Document* document : ide.documents())
        ide.closeDocument(document);
}

Document* openDocumentOfModules(BenchEditor& editor, const QString& path)
{
    Document* document = editor.workbench().actions().open(path);
    if (!document || document->project().modules()->count() != documentModuleCount)
        throw BenchError("the document of modules did not open whole");
    return document;
}

/// Times a change to the document of modules from its start until the project tree has painted and the window takes
/// events again; `prepare` sets the scene before each sample, untimed.
Samples measureTreeChange(BenchEditor& editor, int count, const std::function<void(const QString&)>& prepare,
                          const std::function<void(const QString&)>& change)
{
    // Has to live as long as the loop, since the file is read again for each sample.
    const QTemporaryDir folder;
    const QString path = writeDocumentOfModules(folder);
    QWidget* tree = static_cast<QAbstractItemView*>(findWidget(editor.window(), "KTreeView"))->viewport();

    Samples samples;
    while (samples.count() < count) {
        prepare(path);
        settle();
        const PaintProbe probe(tree);
        QElapsedTimer timer;
        timer.start();
        change(path);
        waitUntil("the project tree's paint", [&probe] { return probe.hasPainted(); });
        waitUntilResponsive();
        samples.add(timer);
    }
    return samples;
}

} // namespace

// From the start of reading the file.
Samples measureOpenModules(BenchEditor& editor, const QString& /*code*/, int count)
{
    Ide& ide = editor.workbench().ide();
    return measureTreeChange(
        editor, count, [&ide](const QString&) { closeDocuments(ide); },
        [&editor](const QString& path) { openDocumentOfModules(editor, path); });
}

// From the close of the document.
Samples measureCloseModules(BenchEditor& editor, const QString& /*code*/, int count)
{
    Ide& ide = editor.workbench().ide();
    Document* document = nullptr;
    return measureTreeChange(
        editor, count,
        [&](const QString& path) {
            closeDocuments(ide);
            document = openDocumentOfModules(editor, path);
        },
        [&](const QString&) {
            ide.closeDocument(document);
            if (!ide.documents().isEmpty())
                throw BenchError("the document of modules did not close");
        });
}

namespace {

constexpr QSize designedFormSize(400, 300);
constexpr QRect checkBoxRect(20, 20, 120, 24);
// Within the form's 400 x 300 but outside the check box, which ends at x 139 and y 43.
constexpr QPoint emptyPlace(300, 250);

/// Words up to `length` characters.
QString wordsOf(int length)
{
    const QString words = QStringLiteral("lorem ipsum dolor sit amet ");
    // The text has 27 characters and is repeated once more than fits: 12 gives one copy cut to 12,
    // and 4194304 gives 155345 copies, 11 characters too many before the cut.
    return words.repeated(length / words.size() + 1).left(length);
}

/// A small form whose own caption holds `captionLength` characters.
ModuleData designedForm(int captionLength)
{
    KJsForm design(QStringLiteral("Converter"));
    KJsFormData* root = design.rootControl();
    root->setWidth(KOrvCtrlConvert::Dp2EmuY(designedFormSize.width()));
    root->setHeight(KOrvCtrlConvert::Dp2EmuY(designedFormSize.height()));
    root->setProperty(propCaption, wordsOf(captionLength));

    KOrvCommandsManager commands(nullptr);
    // The form's single control, which measureDesignerClick finds again as child 0.
    KJsControlData* box = commands.addControl(design.selection(), root, ctCheckBox, {}, nullptr);
    box->setX(KOrvCtrlConvert::Dp2EmuY(checkBoxRect.x()));
    box->setY(KOrvCtrlConvert::Dp2EmuY(checkBoxRect.y()));
    box->setWidth(KOrvCtrlConvert::Dp2EmuY(checkBoxRect.width()));
    box->setHeight(KOrvCtrlConvert::Dp2EmuY(checkBoxRect.height()));
    box->setProperty(propName, QStringLiteral("Round"));
    return {design.name(), ModuleKind::Form, design.toXml()};
}

/// Notices the paint of any widget of a class, or of its viewport, also of one made after the probe.
class ClassPaintProbe : public QObject
{
public:
    explicit ClassPaintProbe(const char* className)
        : m_className(className)
    {
        // A filter on the application sees the events of every object on its thread, so no widget
        // has to be known in advance; the test for a paint comes first because of the many other
        // events.
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool hasPainted() const { return m_painted; }
    void reset() { m_painted = false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A scroll area gets its paint events at its viewport, so the parent's class is tested
        // too.
        if (event->type() == QEvent::Paint
            && (watched->inherits(m_className) || (watched->parent() && watched->parent()->inherits(m_className))))
            m_painted = true;
        return false;
    }

private:
    const char* m_className;
    bool m_painted = false;
};

/// Times `action` until a widget of the class has painted and the window takes events again.
Samples timeUntilClassPainted(const char* className, int count, const std::function<void()>& action,
                              const std::function<void()>& prepare)
{
    ClassPaintProbe probe(className);
    Samples samples;
    while (samples.count() < count) {
        prepare();
        settle();
        // Reset after settling, or a paint from the preparation would end the sample at once.
        probe.reset();
        QElapsedTimer timer;
        timer.start();
        action();
        waitUntil("a paint", [&probe] { return probe.hasPainted(); });
        waitUntilResponsive();
        samples.add(timer);
    }
    return samples;
}

/// The designed form, shown on its canvas.
FormModule* openDesigner(BenchEditor& editor, int captionLength)
{
    FormModule* module = editor.open(designedForm(captionLength))->project().formModules().first();
    module->window()->setVisible(true);
    settle();
    return module;
}

QWidget* canvasOf(BenchEditor& editor)
{
    return findWidget(editor.window(), "KxOrvFormMdiChild");
}

// For the middle of the check box, (79, 31), the result is (84, 61) if dpiScaled leaves its
// arguments as they are.
QPoint onCanvas(const QPoint& formPoint)
{
    // Where the canvas puts the form, beside its frame and below its title bar.
    return formPoint + QPoint(int(KZIDStyle::dpiScaled(5)), int(KZIDStyle::dpiScaled(30)));
}

} // namespace

template <int CaptionLength>
Samples measureDesignerOpen(BenchEditor& editor, const QString& /*code*/, int count)
{
    FormModule* module = openDesigner(editor, CaptionLength);
    // The form is loaded once, before the samples; what is timed is showing its window again after
    // the preparation has hidden it.
    return timeUntilClassPainted(
        "KxOrvFormMdiChild", count, [module] { module->window()->setVisible(true); },
        [module] { module->window()->setVisible(false); });
}

// A click on a control that is not selected, which selects it.
template <int CaptionLength>
Samples measureDesignerClick(BenchEditor& editor, const QString& /*code*/, int count)
{
    FormModule* module = openDesigner(editor, CaptionLength);
    QWidget* canvas = canvasOf(editor);
    const KJsControlData* box = module->rootControl()->child(0);
    // The click on the empty place takes the selection off the control, so each sample starts from
    // the same state.
    return timeUntilClassPainted(
        "KxOrvFormMdiChild", count,
        [&] {
            QTest::mouseClick(canvas, Qt::LeftButton, {}, onCanvas(checkBoxRect.center()));
            if (module->selection()->activeControl() != box)
                throw BenchError("the click did not select the control");
        },
        [&] { QTest::mouseClick(canvas, Qt::LeftButton, {}, onCanvas(emptyPlace)); });
}

// A double click on a control, which shows its procedure in the code window.
template <int CaptionLength>
Samples measureDesignerDoubleClick(BenchEditor& editor, const QString& /*code*/, int count)
{
    FormModule* module = openDesigner(editor, CaptionLength);
    QWidget* canvas = canvasOf(editor);
    // The paint awaited is that of the code window, not of the canvas. The preparation shows the
    // form's window again and clears the selection left by the last double click.
    return timeUntilClassPainted(
        "KxOrvCodeEdit", count,
        [&] { QTest::mouseDClick(canvas, Qt::LeftButton, {}, onCanvas(checkBoxRect.center())); },
        [&] {
            module->window()->setVisible(true);
            QTest::mouseClick(canvas, Qt::LeftButton, {}, onCanvas(emptyPlace));
        });
}

// The definitions are in this file, so main.cpp can link only against the lengths instantiated
// here; a new length needs its three lines.
template Samples measureDesignerOpen<kShortCaption>(BenchEditor&, const QString&, int);
template Samples measureDesignerOpen<kLongCaption>(BenchEditor&, const QString&, int);
template Samples measureDesignerClick<kShortCaption>(BenchEditor&, const QString&, int);
template Samples measureDesignerClick<kLongCaption>(BenchEditor&, const QString&, int);
template Samples measureDesignerDoubleClick<kShortCaption>(BenchEditor&, const QString&, int);
template Samples measureDesignerDoubleClick<kLongCaption>(BenchEditor&, const QString&, int);
