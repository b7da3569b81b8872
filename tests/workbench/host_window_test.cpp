#include "support/editor_fixture.h"
#include "support/modal.h"
#include "support/test_main.h"

#include <QCheckBox>
#include <QListWidget>

class HostWindowTest : public QObject
{
    Q_OBJECT

    static HostWindow& shownHostWindow(EditorFixture& editor)
    {
        HostWindow& window = editor.workbench().hostWindow();
        window.bringToFront();
        return window;
    }

private slots:
    void switchingMacrosOffEndsTheRunAndOnBringsTheTabsBack()
    {
        EditorFixture editor;
        Project& project = editor.addProject({"function a() {\n debugger;\n}", "", ""});
        editor.show(project.codeModules().last());
        QCheckBox* macros = shownHostWindow(editor).findChild<QCheckBox*>();
        const ModalResponder warning;

        connect(&editor.debugger(), &Debugger::stopped, macros, &QCheckBox::click, Qt::QueuedConnection);
        project.functions()->item(0)->run(0, nullptr, nullptr);
        QCOMPARE(warning.count(), 1);
        QVERIFY(editor.window()->recentSubWindows().isEmpty());

        macros->click();
        QCOMPARE(editor.window()->recentSubWindows().size(), 2);
        QVERIFY(!project.codeModules().at(1)->window()->isVisible());
    }

    void activatingADocumentShowsIt()
    {
        EditorFixture editor;
        Project& first = editor.addProject({""});
        editor.addProject({""});
        editor.window()->close();

        QListWidget* list = shownHostWindow(editor).findChild<QListWidget*>();
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(editor.window()->isVisible());
        QCOMPARE(editor.ide().currentProject(), &first);
    }

    void savingAsksOverTheWindowThatItCameFrom()
    {
        EditorFixture editor;
        editor.addModule();
        shownHostWindow(editor);
        QWidget* parent = nullptr;
        const ModalResponder user([&parent](QWidget* dialog) {
            parent = dialog->parentWidget();
            dialog->close();
        });
        QVERIFY(editor.trigger(cmdSave));
        QCOMPARE(parent, editor.window());
    }

    void quittingWaitsForAnAnswerAboutUnsavedWork()
    {
        EditorFixture editor;
        editor.addModule("work");
        HostWindow& window = shownHostWindow(editor);
        const QSignalSpy quit(&window, &HostWindow::quitRequested);
        const ModalResponder user(QDialogButtonBox::Cancel);
        QVERIFY(!window.close());
        QCOMPARE(user.texts(), QStringList{"Save the changes to Document1?"});
        QVERIFY(quit.isEmpty());
    }
};

ORV_TEST(HostWindowTest)
#include "host_window_test.moc"
