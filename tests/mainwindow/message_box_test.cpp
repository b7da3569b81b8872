/*
 * Checks the answers of KxOrvMessageBox, its closing behaviour and the modal state around it. Each
 * call blocks, so the responder created beforehand acts on the open box by sending a key or
 * deleting the parent.
 */
#include "framework/modal_scope.h"
#include "host/shell/application.h"
#include "mainwindow/message_box.h"
#include "support/modal.h"
#include "support/test_main.h"

#include <QLabel>
#include <QPushButton>

namespace {

using Box = QDialogButtonBox;

} // namespace

class MessageBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void answersTheClickedButtonInsideTheModalState()
    {
        // Turns two checks into the answer: Return gives the default button, while Escape gives
        // NoAnswer, so a box outside the modal state or with rich text fails the comparison below.
        const ModalResponder responder([](QWidget* box) {
            const QList<QLabel*> labels = box->findChildren<QLabel*>();
            const bool sound = KxApplication::instance()->isModal() && labels.last()->textFormat() == Qt::PlainText;
            QTest::keyClick(box, sound ? Qt::Key_Return : Qt::Key_Escape);
        });
        QCOMPARE(KxOrvMessageBox::warning(nullptr, "T", "<b>x</b>", Box::Yes | Box::No, Box::No), Box::No);
        QVERIFY(!KxApplication::instance()->isModal());

        // Modal scopes nest: the box ends its own, but the application must stay modal while the
        // outer one lives.
        const KxOrvModalScope outer;
        QCOMPARE(KxOrvMessageBox::question(nullptr, "T", "x", "a", "", "c", 1, 0), 1);
        QVERIFY(KxApplication::instance()->isModal());
    }

    void escapeIsNoAnswerAndOnlyADecliningButtonAllowsClosing()
    {
        bool closable = false;
        // The window flags must be read while the box is open; Escape then ends the call.
        const ModalResponder responder([&](QWidget* box) {
            closable = box->windowFlags() & Qt::WindowCloseButtonHint;
            QTest::keyClick(box, Qt::Key_Escape);
        });
        const std::pair<Box::StandardButtons, bool> cases[] = {{Box::Ok, true},
                                                               {Box::Yes | Box::No, true},
                                                               {Box::Yes | Box::No | Box::Cancel, true},
                                                               {Box::Ok | Box::Yes, false}};
        for (const auto& [buttons, expected] : cases) {
            QCOMPARE(KxOrvMessageBox::information(nullptr, "T", "x", buttons), KxOrvMessageBox::NoAnswer);
            QCOMPARE(closable, expected);
        }
        KxOrvMessageBox::question(nullptr, "T", "x", "a", "b", "", 0, 2);
        QVERIFY(!closable);
    }

    // The parent is deleted while its box is still open. The call must notice this, return
    // NoAnswer and leave the modal state instead of touching the box again.
    void survivesTheLossOfItsParent()
    {
        auto* parent = new QWidget;
        const ModalResponder responder([parent](QWidget*) { delete parent; });
        QCOMPARE(KxOrvMessageBox::critical(parent, "T", "x"), KxOrvMessageBox::NoAnswer);
        QVERIFY(!KxApplication::instance()->isModal());
    }
};

ORV_TEST(MessageBoxTest)
#include "message_box_test.moc"
