/*
 * Runs forms as a user and a debugger meet them, and checks what scripts, the screen and the
 * design then hold. A script that shows a form keeps the test's own call waiting, so the user's
 * part is played from timers and the debugger's from callbacks, both set up before the run starts.
 * Clicks go either straight to a widget or through the window as real input does, which the tests
 * of a stopped run need. Tests without a script engine build a RunningForm from XML and look at
 * its properties, signals, painted texts or pixels.
 */
#include "support/editor_fixture.h"
#include "support/modal.h"
#include "support/stops.h"
#include "support/test_main.h"
#include "support/text_recorder.h"

#include "forms/running_form.h"
#include "host/controls/control_data.h"
#include "host/controls/form.h"
#include "host/document/text_block.h"
#include "host/runtime/dirs.h"
#include "toolwindows/immediate/command_widget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest/qtestspontaneevent.h>

namespace {

// Searches the application's windows, since the tests hold no pointer to a form that a script
// shows. Null when none is visible, so it also serves to check that a form has gone.
RunningForm* shownForm()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<RunningForm*>(window); form && form->isVisible())
            return form;
    }
    return nullptr;
}

/// Plays the user once a form is showing; closes the form if the action fails.
class FormUser : public QTimer
{
public:
    // Polls every 10 ms from whichever event loop is running, as the call that shows the form does
    // not return while it is open. It must therefore be created before that call and outlive it.
    // An inactive timer afterwards proves that a form came up and the action was started.
    explicit FormUser(const std::function<void(RunningForm*)>& action)
    {
        connect(this, &QTimer::timeout, this, [this, action] {
            if (RunningForm* form = shownForm()) {
                // Stopped before the action, which can spin the event loop itself, as QTRY_COMPARE
                // does, and would otherwise be started again from inside.
                stop();
                action(form);
                // A failed QCOMPARE merely returns from the action, past any close() of its own,
                // and the run would then wait for the form for ever.
                if (QTest::currentTestFailed())
                    form->close();
            }
        });
        start(10);
    }
};

// Sends the click straight to the widget, past the window, at 8 pixels from its left edge and half
// its height. The control has to exist under that name.
void click(RunningForm* form, const QString& control)
{
    auto* widget = form->findChild<QWidget*>(control);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
}

/// Clicks as the window system does, at a point of the control, which by default is its centre.
void clickThroughWindow(RunningForm* form, const QString& control, std::optional<QPoint> point = {})
{
    auto* widget = form->findChild<QWidget*>(control);
    // The overload for a QWindow enters where the platform's own events do, so the form can hold
    // the click back as it would a real one. It takes window coordinates, hence the mapping from
    // the control to the form.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(form, point.value_or(widget->rect().center())));
}

void clickItem(RunningForm* form, const QString& list, const QString& text)
{
    auto* box = form->findChild<QListWidget*>(list);
    // An item's rectangle is in the coordinates of the list's viewport, which lies inside the
    // list's frame. The centre is mapped to the list here, and from there to the form by
    // clickThroughWindow().
    const QRect item = box->visualItemRect(box->findItems(text, Qt::MatchExactly).value(0));
    clickThroughWindow(form, list, box->viewport()->mapTo(box, item.center()));
}

} // namespace

// Each test builds its own editor or form, so none depends on what another left behind.
class RunningFormTest : public QObject
{
    Q_OBJECT

    static Project& openExample(EditorFixture& editor)
    {
        return editor.workbench().actions().open(lumrt::dirs::resources("examples/Example.zdoc"))->project();
    }

private slots:
    void theExampleConvertsAndItsDesignStaysAsItWas()
    {
        EditorFixture editor;
        Project& project = openExample(editor);
        FormModule* module = project.formModules().first();
        const QString design = module->text();

        const FormUser user([&](RunningForm* form) {
            QCOMPARE(form->findChild<QLabel*>("Result")->geometry(), QRect(144, 84, 160, 28));
            // 37 × 9/5 + 32 = 98.6, so the typed digits must have replaced the 20 that the field
            // starts with; 2037 would give 3698.6.
            QTest::keyClicks(form->findChild<QLineEdit*>("Celsius"), "37");
            QTRY_COMPARE(form->controlProperty("Result", "Caption").toString(), "98.6 °F");
            click(form, "Round");
            // 98.6 rounds to 99. The macro keeps events going while it waits, because the event
            // procedure has not necessarily run when click() returns.
            QTRY_COMPARE(form->controlProperty("Result", "Caption").toString(), "99 °F");
            click(form, "CloseButton");
        });
        // With the design's window open during the run, the text and the modified flag afterwards
        // tell whether running the form reached back into its design.
        module->window()->setVisible(true);
        QCoreApplication::processEvents();
        QVERIFY(editor.trigger(cmdRunMacro));
        // Without this, a run that showed no form would pass, as the checks in the action would
        // not have taken place.
        QVERIFY(!user.isActive());
        QCOMPARE(module->text(), design);
        QVERIFY(!project.isModified());
    }

    void anEventProcedureStopsInsideTheMacroThatShowsTheForm()
    {
        EditorFixture editor;
        Project& project = openExample(editor);
        project.codeModules().last()->document()->findBlockByNumber(19).setBreakPoint(BreakPointStatus::Enabled, false,
                                                                                      {});

        const FormUser user([&](RunningForm* form) {
            // The field starts with 20, and 20 × 9/5 + 32 = 68.0.
            QCOMPARE(form->controlProperty("Result", "Caption").toString(), "68.0 °F");
            click(form, "CloseButton");
        });
        const StopScript stops(editor.debugger(), {[&] {
                                   // The innermost frame comes first. The event procedure runs on
                                   // top of ShowConverter, which still waits in its call that
                                   // shows the form, so both are on one stack.
                                   const std::vector<ScriptStackFrame> frames = editor.debugger().callStack();
                                   QCOMPARE(fromWide(frames.front().functionName), "Converter_CloseButton_Click");
                                   QCOMPARE(fromWide(frames.back().functionName), "ShowConverter");
                                   // An expression entered at the stop reads the running form; a
                                   // string comes out in quotes.
                                   editor.window()->enterKeyTrrigerHandler("Converter.Celsius.Text");
                                   QCOMPARE(editor.window()->commandWidget()->toPlainText().trimmed(), "\"20\"");
                                   // Ends the run with ShowConverter unfinished, which is why
                                   // runFunction() answers false below and the form has to be
                                   // gone.
                                   editor.trigger(cmdReset);
                               }});
        QVERIFY(!editor.debugger().runFunction(project, "ShowConverter"));
        QVERIFY(stops.isDone());
        QVERIFY(!shownForm());
    }

    void aFormTakesNoInputWhileItsRunIsStopped()
    {
        EditorFixture editor;
        // `debugger` stands before the output, so "toggle click" appears when the run goes on and
        // not at the stop.
        Project& project = editor.addProject({R"(function ShowForm() { UserForm1.Show(); }
function UserForm1_ToggleButton1_Click() { debugger; console.log("toggle click"); }
function UserForm1_ListBox1_Click() { console.log("list click " + UserForm1.ListBox1.Value); }
function UserForm1_SpinButton1_Change() { console.log("spin " + UserForm1.SpinButton1.Value); }
function UserForm1_OptionButton1_Click() { console.log("option click"); })"});
        project.addModule({"UserForm1", ModuleKind::Form, R"(<UserForm Name="UserForm1">
            <ListBox Name="ListBox1" Left="95250" Top="95250" Width="1428750" Height="952500">
                <Item Text="a"/><Item Text="b"/><Item Text="c"/></ListBox>
            <ToggleButton Name="ToggleButton1" Left="1714500" Top="95250" Width="952500" Height="381000"/>
            <SpinButton Name="SpinButton1" Value="1" Left="1714500" Top="571500" Width="381000" Height="476250"/>
            <OptionButton Name="OptionButton1" Left="1714500" Top="1143000" Width="1143000" Height="381000"/>
            </UserForm>)"});
        const auto output = [&] { return editor.window()->commandWidget()->toPlainText().trimmed(); };
        // A point near the top of the spin button, where one click steps up from 1 to 2.
        const auto stepUp = [](RunningForm* form) { clickThroughWindow(form, "SpinButton1", QPoint(20, 5)); };
        // The checks ask childAt() for whatever lies topmost at this point, since that widget's
        // cursor is the one the user sees. It need not be the list itself.
        const auto listCentre = [](RunningForm* form) {
            const QWidget* list = form->findChild<QWidget*>("ListBox1");
            return list->mapTo(form, list->rect().center());
        };

        const FormUser user([&](RunningForm* form) { clickThroughWindow(form, "ToggleButton1"); });
        const StopScript stops(editor.debugger(), {[&] {
                                   RunningForm* form = shownForm();
                                   QVERIFY(form);
                                   // Each kind of input is tried while the toggle's procedure is
                                   // stopped: a list item, a spin step, an option, the Space and
                                   // Escape keys, and the window's close button.
                                   clickItem(form, "ListBox1", "b");
                                   stepUp(form);
                                   clickThroughWindow(form, "OptionButton1");
                                   // The toggle has the focus.
                                   QTest::keyClick(form->windowHandle(), Qt::Key_Space);
                                   QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
                                   QCloseEvent closeButton;
                                   // QEvent has no public way to mark an event as spontaneous, so
                                   // Qt Test's helper class does it.
                                   QSpontaneKeyEvent::setSpontaneous(&closeButton);
                                   // As the window system's close button does; sendEvent() would make it a script's.
                                   qApp->notify(form, &closeButton);
                                   // Gives anything that the input left in the queue its chance to
                                   // act; without this the checks could pass merely by coming too
                                   // early.
                                   QCoreApplication::processEvents();

                                   QCOMPARE(form->controlProperty("ListBox1", "Value").toString(), "");
                                   QCOMPARE(form->controlProperty("SpinButton1", "Value").toInt(), 1);
                                   QCOMPARE(form->controlProperty("OptionButton1", "Value").toBool(), false);
                                   // On from the click that led to the stop. Had Space got
                                   // through, it would be off again.
                                   QCOMPARE(form->controlProperty("ToggleButton1", "Value").toBool(), true);
                                   QVERIFY(form->isVisible());
                                   QCOMPARE(form->childAt(listCentre(form))->cursor().shape(), Qt::WaitCursor);
                                   QCOMPARE(output(), "");
                                   // At a stop this command lets the run go on instead of starting
                                   // another.
                                   editor.trigger(cmdRunMacro);
                               }});
        // A FormUser would act as soon as the form shows, which is before the stop. This timer
        // lets its ticks pass until the stop has been handled and the debugger can start again,
        // with the form still open.
        QTimer afterTheStop;
        connect(&afterTheStop, &QTimer::timeout, [&] {
            RunningForm* form = shownForm();
            if (!form || !stops.isDone() || !editor.debugger().canStart())
                return;
            afterTheStop.stop();
            // Closes the form however the function is left. A failed check returns early, and
            // ShowForm would then never end.
            const auto closing = qScopeGuard([form] { form->close(); });
            QCOMPARE(form->childAt(listCentre(form))->cursor().shape(), Qt::ArrowCursor);
            clickItem(form, "ListBox1", "b");
            stepUp(form);
            // The exact text matters: had the input at the stop been kept for later instead of
            // dropped, there would be an "option click" or a second list line as well.
            QTRY_COMPARE(output(), "toggle click\nlist click b\nspin 2");
        });
        afterTheStop.start(10);

        QVERIFY(editor.debugger().runFunction(project, "ShowForm"));
        QVERIFY(stops.isDone());
        // Tells that the second half, with the form taking input again, took place.
        QVERIFY(!afterTheStop.isActive());
        QCOMPARE(output(), "toggle click\nlist click b\nspin 2");
    }

    // The statement that shows the form waits until the user closes it.
    void aFormShownAtAStopTakesNoInputButItsClose()
    {
        EditorFixture editor;
        Project& project = editor.addProject({R"(function main() { debugger; console.log("went on"); }
function UserForm1_ListBox1_Click() { console.log("list click " + UserForm1.ListBox1.Value); })"});
        project.addModule({"UserForm1", ModuleKind::Form, R"(<UserForm Name="UserForm1">
            <ListBox Name="ListBox1" Left="95250" Top="95250" Width="1428750" Height="952500">
                <Item Text="a"/><Item Text="b"/><Item Text="c"/></ListBox>
            </UserForm>)"});
        const auto output = [&] { return editor.window()->commandWidget()->toPlainText().trimmed(); };

        const StopScript stops(editor.debugger(), {[&] {
                                   // Created inside the callback, because the form is shown from
                                   // there, and the timer has to live while the statement below
                                   // waits.
                                   const FormUser user([&](RunningForm* form) {
                                       clickItem(form, "ListBox1", "b");
                                       QCoreApplication::processEvents();
                                       QCOMPARE(form->controlProperty("ListBox1", "Value").toString(), "");
                                       const QWidget* list = form->findChild<QWidget*>("ListBox1");
                                       const QPoint centre = list->mapTo(form, list->rect().center());
                                       QCOMPARE(form->childAt(centre)->cursor().shape(), Qt::WaitCursor);
                                       // Here the close has to get through, unlike at a stop
                                       // inside the form's own event procedure, or the statement
                                       // below would never return.
                                       QCloseEvent closeButton;
                                       QSpontaneKeyEvent::setSpontaneous(&closeButton);
                                       qApp->notify(form, &closeButton);
                                   });
                                   editor.window()->enterKeyTrrigerHandler("UserForm1.Show()");
                                   QVERIFY(!shownForm());
                                   // Drops what the statement left in the window, so that the last
                                   // check sees just the output of the run going on.
                                   editor.window()->commandWidget()->clear();
                                   editor.trigger(cmdRunMacro);
                               }});

        QVERIFY(editor.debugger().runFunction(project, "main"));
        QVERIFY(stops.isDone());
        QCOMPARE(output(), "went on");
    }

    void aChangeThatAStatementMakesAtAStopRunsItsProcedureWhenTheRunGoesOn()
    {
        EditorFixture editor;
        Project& project = editor.addProject({R"(function ShowForm() { UserForm1.Show(); }
function UserForm1_ToggleButton1_Click() { debugger; console.log("toggle click"); }
function UserForm1_Box_Change() { console.log("change " + UserForm1.Box.Text); })"});
        project.addModule({"UserForm1", ModuleKind::Form, R"(<UserForm Name="UserForm1">
            <TextEdit Name="Box" Left="95250" Top="95250" Width="1428750" Height="381000"/>
            <ToggleButton Name="ToggleButton1" Left="1714500" Top="95250" Width="952500" Height="381000"/>
            </UserForm>)"});
        const auto output = [&] { return editor.window()->commandWidget()->toPlainText().trimmed(); };

        const FormUser user([&](RunningForm* form) { clickThroughWindow(form, "ToggleButton1"); });
        const StopScript stops(editor.debugger(), {[&] {
                                   // Raises the box's Change event while the toggle's procedure is
                                   // still stopped.
                                   editor.window()->enterKeyTrrigerHandler("UserForm1.Box.Text = 'x'");
                                   // Had the Change procedure run already, its line would be wiped
                                   // here and missed at the end.
                                   editor.window()->commandWidget()->clear();
                                   editor.trigger(cmdRunMacro);
                               }});
        // Closes the form once the stop is over and the debugger can start again; until then
        // ShowForm, and with it the test, keeps waiting.
        QTimer afterTheStop;
        connect(&afterTheStop, &QTimer::timeout, [&] {
            RunningForm* form = shownForm();
            if (!form || !stops.isDone() || !editor.debugger().canStart())
                return;
            afterTheStop.stop();
            form->close();
        });
        afterTheStop.start(10);

        QVERIFY(editor.debugger().runFunction(project, "ShowForm"));
        QVERIFY(stops.isDone());
        // The stopped procedure finishes first, and the change that had to wait for it is reported
        // after it, once.
        QCOMPARE(output(), "toggle click\nchange x");
    }

    void closingTheDocumentEndsItsRunningForm()
    {
        EditorFixture editor;
        Project& project = openExample(editor);
        const FormUser user([&](RunningForm* form) {
            // This event still waits when its project goes.
            click(form, "Round");
            // The example was opened last, so it is the last document. It goes while ShowConverter
            // is still waiting for the form.
            editor.ide().closeDocument(editor.ide().documents().last());
        });
        // False, as the run was cut off instead of reaching its end.
        QVERIFY(!editor.debugger().runFunction(project, "ShowConverter"));
        QVERIFY(!shownForm());
        QCOMPARE(editor.debugger().state(), DebugState::None);
    }

    void aFailingEventProcedureEndsTheRunAndTheFormShowsAgainNextTime()
    {
        EditorFixture editor;
        Project& project = editor.addProject({"function ShowForm() {\n\tF.Rows.List = ['a', 'b'];\n\tF.Show();\n"
                                              "\tconsole.log('after show');\n}\n"
                                              "function F_Toggle_Click() {\n\tundefinedThing.boom();\n}"});
        project.addModule({"F", ModuleKind::Form, R"(<UserForm Name="F"><ListBox Name="Rows"/>
            <ToggleButton Name="Toggle" Top="1000000" Width="900000" Height="300000"/></UserForm>)"});

        bool formWasOpenAtTheBox = false;
        const ModalResponder box([&](QWidget* dialog) {
            RunningForm* left = shownForm();
            // The form must already be gone when the message comes up, so this is noted before the
            // box is answered.
            formWasOpenAtTheBox = left;
            ModalResponder::click(dialog, QDialogButtonBox::Ok);
            // Ends the run all the same, so that the test tells what went wrong.
            if (left)
                left->close();
        });
        const FormUser clicking([&](RunningForm* form) { click(form, "Toggle"); });
        QVERIFY(!editor.debugger().runFunction(project, "ShowForm"));
        QCOMPARE(box.count(), 1);
        QVERIFY2(box.lastText().contains("Line 7 Column 1:\nReferenceError"), qPrintable(box.lastText()));
        QVERIFY(!formWasOpenAtTheBox);
        QVERIFY(!shownForm());
        QCOMPARE(editor.debugger().state(), DebugState::None);
        // Empty, since the error in the event procedure also ended ShowForm() before its last
        // line.
        QCOMPARE(editor.window()->commandWidget()->toPlainText().trimmed(), "");

        // `clicking` stopped itself after its one action, so it does not press the toggle again in
        // this second run.
        const FormUser closing([&](RunningForm* form) {
            QCOMPARE(form->controlProperty("Rows", "List").toStringList(), QStringList({"a", "b"}));
            // The click of the failed run had switched the toggle; nothing of that may carry over
            // to the form shown now.
            QCOMPARE(form->controlProperty("Toggle", "Value").toBool(), false);
            form->close();
        });
        QVERIFY(editor.debugger().runFunction(project, "ShowForm"));
        QVERIFY(!closing.isActive());
        QCOMPARE(editor.window()->commandWidget()->toPlainText().trimmed(), "after show");
    }

    void looksAsDesignedAndFollowsTheKeys()
    {
        const auto design = KJsForm::fromXml(R"(<UserForm Name="F">
            <CommandButton Name="Button" TabIndex="2"/><ScrollBar Name="Bar" TabIndex="1"/>
            <ComboBox Name="Combo" TabIndex="0" Text="b"><Item Text="a"/><Item Text="b"/><Item Text="c"/></ComboBox>
            <MultiPage Name="Pages" TabIndex="3" Value="0"><Font Family="Sans" Size="20"/><Page Name="P"/></MultiPage>
            </UserForm>)");
        // No script engine takes part: the form is made straight from the design, and its
        // eventFired signal tells which procedure it would have run.
        RunningForm form(*design);
        form.show();
        // Keys sent to the window go to the widget with the focus, and that needs an active
        // window.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const auto* page = form.findChild<QWidget*>("P");
        // The page is a child of other widgets, so its corner is mapped to the form before it is
        // compared with the place that the design gives it.
        QCOMPARE(QRect(page->mapTo(&form, {}), page->size()), design->controls().last()->formRectDP());

        const QSignalSpy fired(&form, &RunningForm::eventFired);
        // Focus starts at TabIndex 0. Down moves the combo box from b to c, and Return there must
        // not press the button. Tab leads to the bar, where Down steps from 0 to 1, and the next
        // Tab to the button, which Return presses. The count of exactly one click rules out a
        // press by the first Return.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Return})
            QTest::keyClick(form.windowHandle(), key);
        QCOMPARE(form.controlProperty("Combo", "Text").toString(), "c");
        QCOMPARE(form.controlProperty("Bar", "Value").toInt(), 1);
        QCOMPARE(fired.count(QVariantList{"F_Button_Click"}), 1);
    }

    void showsOnlyWhatFitsOfALongCaptionAndGivesScriptsAllOfIt()
    {
        const auto design = KJsForm::fromXml(R"(<UserForm Name="F" Width="4000000" Height="3000000">
            <Label Name="Note"/><CheckBox Name="Round" Top="400000"/><CommandButton Name="Go" Top="800000"/>
            <OptionButton Name="Pick" Top="1200000"/><Frame Name="Box" Left="1600000"/>
            <MultiPage Name="Pages" Top="1600000" Value="0"><Page Name="P"/></MultiPage></UserForm>)");
        QString words;
        // The piece has 29 characters, so 34,483 copies are joined, 1,000,007 characters in all,
        // ending in a space that has to survive too. The ampersand must be drawn as a character
        // and not be taken for a shortcut mark.
        while (words.size() < 1'000'000)
            words += "lorem & ipsum dolor sit amet ";
        for (KJsControlData* control : design->controls())
            control->setProperty(propCaption, words);
        RunningForm form(*design);

        for (const char* control : {"", "Note", "Round", "Go", "Pick", "Box"})
            QCOMPARE(form.controlProperty(control, "Caption").toString(), words);
        // A caption written to the running control has to come back whole as well, though the
        // control shows a shortened one.
        QVERIFY(form.setControlProperty("Go", "Caption", words + "!"));
        QCOMPARE(form.controlProperty("Go", "Caption").toString(), words + "!");

        // Characters are about a pixel wide or more, so a text that fits has fewer of them than
        // the form has pixels. This loose bound needs no font measurements.
        QVERIFY(form.windowTitle().size() < form.width() && form.windowTitle().endsWith(QChar(0x2026)));
        // Five of the painted texts have to end in the ellipsis: those of Round, Go, Pick and Box,
        // and the tab of page P.
        const QStringList texts = TextRecorder::textsOf(&form);
        // Each one-line caption, and the tab.
        QCOMPARE(texts.filter(QRegularExpression(QString::fromUtf16(u"^lorem & ipsum.*\u2026$"))).size(), 5);
        for (const QString& text : texts)
            QVERIFY2(text.size() < form.width(), qPrintable(text.left(100)));
    }

    // An item is a control's text once chosen, and may hold as much as a caption.
    void showsOneLineOfALongItemAndGivesScriptsAllOfIt()
    {
        const auto design = KJsForm::fromXml(R"(<UserForm Name="F" Width="4000000" Height="3000000">
            <ListBox Name="Rows" Width="1500000" Height="1500000"/>
            <ComboBox Name="Choice" Top="1600000" Width="1500000"/></UserForm>)");
        QString words;
        // Pieces of 27 characters add up to 100,008.
        while (words.size() < 100'000)
            words += "lorem ipsum dolor sit amet ";
        const QStringList items{"a", words, "b"};
        // The root's children are Rows and Choice, which get the same three items.
        for (int i = 0; i < design->rootControl()->childCount(); ++i)
            QVERIFY(design->rootControl()->child(i)->setProperty(propList, items));
        RunningForm form(*design);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        auto* choice = form.findChild<QComboBox*>("Choice");
        // The drop-down list is a window of its own, painted apart from the form, so it is waited
        // for and recorded separately.
        choice->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(choice->view()->window()));
        const QStringList texts = TextRecorder::textsOf(&form) + TextRecorder::textsOf(choice->view());
        // The long item in the list and in the drop-down list.
        QCOMPARE(texts.filter(QRegularExpression(QString::fromUtf16(u"^lorem ipsum.*\u2026$"))).size(), 2);
        // A second ellipsis in one text would mean that the item was cut more than once.
        for (const QString& text : texts)
            QVERIFY2(text.size() < form.width() && text.count(QChar(0x2026)) <= 1, qPrintable(text.left(100)));
        // A scroll bar would only lead to the ellipsis.
        QVERIFY(!form.findChild<QListWidget*>("Rows")->horizontalScrollBar()->isVisible());

        choice->hidePopup();
        for (const char* control : {"Rows", "Choice"})
            QCOMPARE(form.controlProperty(control, "List").toStringList(), items);
    }

    void aLongTextIsKeptWhole_data()
    {
        // The value becomes the element's name in the XML, so both kinds of control go through the
        // same checks.
        QTest::addColumn<QString>("element");
        QTest::newRow("text edit") << "TextEdit";
        QTest::newRow("combo box") << "ComboBox";
    }

    // A line holds 32,767 characters unless told otherwise, and a script must read back what it or the design wrote.
    void aLongTextIsKeptWhole()
    {
        QFETCH(QString, element);
        QString words;
        // Ends at 100,008 characters, about three times the limit.
        while (words.size() < 100'000)
            words += "lorem ipsum dolor sit amet ";
        const auto design = KJsForm::fromXml(
            QString(R"(<UserForm Name="F" Width="3000000" Height="1500000"><%1 Name="Line" Text="%2"/></UserForm>)")
                .arg(element, words));
        QVERIFY(design);
        RunningForm form(*design);
        QCOMPARE(form.controlProperty("Line", "Text").toString(), words);
        // The check above covers text that comes from the design; this one covers text written to
        // the running control, one character longer.
        QVERIFY(form.setControlProperty("Line", "Text", words + "!"));
        QCOMPARE(form.controlProperty("Line", "Text").toString(), words + "!");
    }

    void outlinesShowAtAFractionalScale()
    {
        // Odd places and sizes put the edges of the controls between device pixels.
        const auto design = KJsForm::fromXml(R"(<UserForm Name="F" Width="3000000" Height="1500000">
            <ListBox Name="Rows" Left="161925" Top="161925" Width="1304925" Height="1009650"/>
            <ScrollBar Name="Bar" Left="1609725" Top="161925" Width="228600" Height="1009650"/></UserForm>)");
        RunningForm form(*design);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        constexpr qreal kScale = 1.5;
        // The image has 1.5 device pixels to each pixel of the form. Its ratio makes render()
        // scale the drawing to match; without it the form would fill just two thirds of the width
        // and height.
        QImage image((QSizeF(form.size()) * kScale).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(kScale);
        form.render(&image);
        for (const char* name : {"Rows", "Bar"}) {
            const auto* control = form.findChild<QWidget*>(name);
            // geometry() is relative to the parent widget, so this holds as long as that parent
            // starts at the form's own origin.
            const QRectF onImage(QRectF(control->geometry()).topLeft() * kScale, QSizeF(control->size()) * kScale);
            const QPoint centre = onImage.center().toPoint();
            // The outermost device pixels that the control reaches into, and the next ones in.
            const int left = int(std::floor(onImage.left()));
            // The far edges are exclusive. One at 73.5 is rounded up to 74, so pixel 73 is the
            // last that the control reaches into; one at exactly 72 gives 71.
            const int right = int(std::ceil(onImage.right())) - 1;
            const int top = int(std::floor(onImage.top()));
            const int bottom = int(std::ceil(onImage.bottom())) - 1;
            // Each pair holds the pixel in the middle of an edge and the step that leads inwards
            // from it.
            const std::pair<QPoint, QPoint> edges[] = {
                {{left, centre.y()}, {1, 0}},
                {{right, centre.y()}, {-1, 0}},
                {{centre.x(), top}, {0, 1}},
                {{centre.x(), bottom}, {0, -1}},
            };
            for (const auto& [outermost, inward] : edges) {
                // An outline that falls between device pixels may land in either of the two, so
                // the darker one counts. Grey runs from 0 for black to 255 for white, and 215 or
                // lighter counts as no outline.
                const int darkest = std::min(qGray(image.pixel(outermost)), qGray(image.pixel(outermost + inward)));
                QVERIFY2(darkest < 215,
                         qPrintable(QStringLiteral("%1 at %2, %3").arg(name).arg(outermost.x()).arg(outermost.y())));
            }
        }
    }

    void scriptsReadAndWriteEveryKindOfControl()
    {
        EditorFixture editor;
        // Changes the very text whose change sets it off, which the last check of this test relies
        // on.
        Project& project = editor.addProject({"function F_Loop_Change() { F.Loop.Text += 'x'; }"});
        // Two names clash here: the button Close with the form's method, and the label F with the
        // form itself.
        project.addModule({"F", ModuleKind::Form, R"(<UserForm Name="F">
            <TextEdit Name="Loop"/><RefEdit Name="Ref"/><ComboBox Name="Combo"/><CommandButton Name="Button"/>
            <CommandButton Name="Close" Caption="Bye"/><Label Name="F" Caption="Namesake"/>
            <ListBox Name="Rows" Value="b"><Item Text="a"/><Item Text="b"/></ListBox>
            <Frame Name="Group"><OptionButton Name="One" Value="true"/><OptionButton Name="Two"/></Frame>
            <MultiPage Name="Pages" Value="1"><Page Name="P1"/><Page Name="P2"><ToggleButton Name="Toggle"/></Page></MultiPage>
            <VLayout Name="Column"><ScrollBar Name="Bar" Max="500" Value="300"/><VSpacer Name="Gap"/></VLayout>
            <SpinButton Name="Spin"/></UserForm>)"});

        // Each pair is a line to enter and the text it must print. Choosing Two clears One, as
        // they share a frame. Close works both as a method and as the button. Spin, given no Max,
        // holds 1000 down to 100, while Bar with its Max of 500 keeps 300. The number 2 in a list
        // reads back as "2", and a word for the bar's value is an error instead of being ignored.
        const std::pair<const char*, const char*> cases[] = {
            {"[F.Rows.Value, F.Rows.List, F.Pages.Value, F.Bar.Value, F.Toggle.Visible]",
             R"(["b", ["a", "b"], 1, 300, true])"},
            {"F.Two.Value = true; F.One.Value", "false"},
            {"F.One.Value = false; F.One.Value", "false"},
            {"F.Close(); F.Close.Caption", R"("Bye")"},
            {"F.Caption = 'Title'; [F.Caption, F.F.Caption]", R"(["Title", "Namesake"])"},
            {"F.Spin.Value = 1000; F.Spin.Value", "100"},
            {"F.Combo.List = ['x', 2]; F.Combo.Text = 'y'; [F.Combo.List, F.Combo.Value]", R"([["x", "2"], "y"])"},
            {"F.Button.Caption = 'A && B'; F.Button.Caption", R"("A && B")"},
            {"F.Ref.Text = 5; F.Ref.Value", R"("5")"},
            {"F.Bar.Value = 'many'", "Error: Bar.Value cannot take this value"},
        };
        for (const auto& [line, output] : cases) {
            // Leaves just this line's output to compare. The cases share one editor and run in
            // order, so a line may meet values that an earlier one set.
            editor.window()->commandWidget()->clear();
            editor.window()->enterKeyTrrigerHandler(line);
            QCOMPARE(editor.window()->commandWidget()->toPlainText().trimmed(), output);
        }

        // Has to exist before the line is entered, for the message box would otherwise wait for an
        // answer that nobody gives.
        const ModalResponder box;
        // 'x' sets off the procedure, which makes it 'xx' and so sets itself off again, without
        // end. The editor has to break this off with a message that names the property.
        editor.window()->enterKeyTrrigerHandler("F.Loop.Text = 'x'");
        QVERIFY(box.lastText().contains("keep changing Loop.Text"));
    }
};

// The .moc file has to come after the class, because the code in it needs the full definition of a
// Q_OBJECT class that no header declares.
ORV_TEST(RunningFormTest)
#include "running_form_test.moc"
