/*
 * Runs the shell's boxes, dialogs and change notifications on the one application object. A box
 * blocks its caller in an event loop of its own, so a ModalResponder has to exist before the call
 * that opens the box, and it answers from inside that loop. The notification test uses small
 * recording subclasses to see what reaches a sink and what it releases.
 */
#include "host/shell/application.h"
#include "host/shell/core_notify_base.h"
#include "host/shell/font_dialog.h"
#include "host/shell/main_window.h"
#include "support/modal.h"
#include "support/test_main.h"

#include <QMessageBox>

#include <memory>

namespace {

class RecordingSink : public KCoreNotifyBase
{
public:
    using KCoreNotifyBase::KCoreNotifyBase;

    QVector<IKCoreObject*> removed;

protected:
    int onCoreObjectRemoved(IKCoreObject* subject) override
    {
        removed.append(subject);
        return 1;
    }
};

class CountingObject : public KCoreObject<>
{
public:
    // Counts the call and then lets the base class do the real work, so the sink is still taken
    // off the subject.
    HRESULT unadvise(int kind, IKCoreNotify* sink) override
    {
        ++unadvised;
        return KCoreObject::unadvise(kind, sink);
    }

    int unadvised = 0;
};

} // namespace

class ApplicationTest : public QObject
{
    Q_OBJECT

    using App = KxApplication;

private slots:
    void messageBoxAnswers_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        // Escape gives the mildest answer that the buttons offer: OK when there is nothing else,
        // otherwise Cancel or No.
        QTest::newRow("alert, Escape") << int(App::ButtonsOk) << int(Qt::Key_Escape) << int(App::AnswerOk);
        QTest::newRow("confirm, Return") << (App::ButtonsOkCancel | App::IconQuestion) << int(Qt::Key_Return)
                                         << int(App::AnswerOk);
        QTest::newRow("confirm, Escape") << int(App::ButtonsOkCancel) << int(Qt::Key_Escape) << int(App::AnswerCancel);
        QTest::newRow("yes or no, Escape") << int(App::ButtonsYesNo) << int(Qt::Key_Escape) << int(App::AnswerNo);
    }

    void messageBoxAnswers()
    {
        QFETCH(int, flags);
        QFETCH(int, key);
        // Stays false if no box ever opens, so the check after the call also proves that the
        // responder ran.
        bool plainAndModal = false;
        const ModalResponder responder([&](QWidget* box) {
            plainAndModal =
                qobject_cast<QMessageBox*>(box)->textFormat() == Qt::PlainText && App::instance()->isModal();
            QTest::keyClick(box, Qt::Key(key));
        });
        QTEST(App::instance()->messageBox("<b>text</b>", QString(), flags, nullptr), "answer");
        QVERIFY(plainAndModal);
        QVERIFY(!App::instance()->isModal());
    }

    // Deletes the parent while the box's loop is running. The call must still return, with
    // AnswerCancel, although Escape in a box with these buttons gives AnswerNo.
    void messageBoxSurvivesItsParent()
    {
        auto parent = std::make_unique<QWidget>();
        const ModalResponder responder([&](QWidget*) { parent.reset(); });
        QCOMPARE(App::instance()->messageBox("text", "title", App::ButtonsYesNo, parent.get()), App::AnswerCancel);
        QVERIFY(!App::instance()->isModal());
    }

    void cancelledColorIsInvalid()
    {
        for (const auto button : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
            const ModalResponder responder(button);
            QCOMPARE(App::instance()->getColor(Qt::red, QString(), false),
                     button == QDialogButtonBox::Ok ? QColor(Qt::red) : QColor());
        }
    }

    // The result is read inside hideEvent, so it must be set before the dialog hides. The initial
    // -1 is neither Accepted nor Rejected. The dialog is shown without blocking, so the button can
    // be clicked directly.
    void fontDialogKnowsItsResultWhileItHides()
    {
        struct Dialog : KxOrvFontDlg
        {
            using KxOrvFontDlg::KxOrvFontDlg;
            void hideEvent(QHideEvent*) override { resultWhileHiding = GetResult(); }
            int resultWhileHiding = -1;
        } dialog(QFont("DejaVu Sans Mono", 14), nullptr);
        dialog.show();
        ModalResponder::click(&dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.resultWhileHiding, int(QDialog::Accepted));
        QCOMPARE(dialog.currentFont().pointSize(), 14);
    }

    // The host window is never shown: it still counts as the main window, but the top-level window
    // is the visible editor. Once destroyed, the host must no longer be answered.
    void boxesBelongToAVisibleWindow()
    {
        auto host = std::make_unique<KxMainWindow>();
        QWidget editor;
        App::instance()->SetOrvMainWindow(&editor);
        editor.show();
        QCOMPARE(App::instance()->currentMainWindow(), host.get());
        QCOMPARE(App::instance()->currentTopLevelWindow(), &editor);
        host.reset();
        QVERIFY(!App::instance()->currentMainWindow());
    }

    void sinkAndSubjectMayGoInEitherOrder()
    {
        CountingObject lasting;
        {
            auto closing = std::make_unique<CountingObject>();
            RecordingSink sink(&lasting, nullptr, kEditorSink);
            sink.addCoreObject(closing.get());
            // Added twice on purpose: the closing must still be reported once.
            sink.addCoreObject(closing.get());
            closing->announceClosing();
            QCOMPARE(sink.removed, QVector<IKCoreObject*>{closing.get()});
            // Locals die in reverse order, which would end the sink first. The explicit reset
            // makes this subject go before the sink, while the other one outlasts it and must see
            // exactly one unadvise.
            closing.reset();
        }
        QCOMPARE(lasting.unadvised, 1);
    }
};

ORV_TEST(ApplicationTest)
#include "application_test.moc"
