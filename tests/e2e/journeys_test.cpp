/*
 * Drives the editor on a private desktop as a user would, with keys, clicks and drags, and judges
 * it by what shows outside: pixels of a screenshot, window geometry, the copied output and the
 * modules in the saved documents. Each journey makes its own User on the shared Desktop, starts
 * the program, and quits it before it reads any saved file. The program reacts at its own pace, so
 * a step that depends on an earlier one first waits for a visible sign of it. Gestures aim at
 * fixed pixel positions, so a change to the editor's default layout means changing the constants
 * at the top.
 */
#include "e2e/user.h"
#include "support/test_main.h"

namespace {

// Places in the editor's window as a new user sees it.
constexpr QPoint kFirstTab(330, 96);
constexpr QPoint kSecondTab(560, 96);
constexpr QPoint kCodeCentre(700, 350);
constexpr QPoint kObjectBox(330, 71);
constexpr QPoint kCommandWindowBottom(300, 700);
constexpr QPoint kProjectDockTitle(130, 67);
// Negative, as positions count from the window's content and the title bar lies above it in the
// frame.
constexpr QPoint kTitleBar(100, -10);
// Where the form's own (0, 0) lies in the editor's window; added to form coordinates while
// designing, but not when the form runs in a window of its own.
constexpr QPoint kFormOrigin(269, 137);
constexpr QPoint kExampleFormInTree(110, 219);
// The toolbox's tools lie in rows of eight; these are their places in its table.
constexpr int kCommandButtonTool = 1;
constexpr int kLabelTool = 2;
constexpr int kMultiPageTool = 16;

constexpr QPoint toolAt(int index)
{
    // Tool 16 has column 16 % 8 = 0 and row 16 / 8 = 2, which gives (25, 154); tool 1 gives (54,
    // 96).
    return {25 + index % 8 * 29, 96 + index / 8 * 29};
}

// Colours are given without alpha, as pixels are masked with RGB_MASK before they are compared.
// The match is exact, so a single fully covered pixel is enough, while blended edges do not count.
constexpr QRgb kExecutionArrowColor = 0xffd93b;
// The colour that an icon's neutral strokes take in each skin.
constexpr QRgb kLightSkinStrokeColor = 0x424a57;
constexpr QRgb kDarkSkinStrokeColor = 0xd4d8de;

} // namespace

// One desktop serves all journeys, so each must close its windows before the next begins. If
// initTestCase() fails, Qt Test runs none of the others.
class JourneysTest : public QObject
{
    Q_OBJECT

    Desktop m_desktop;

    /// The height on the screen of the topmost execution arrow, which is the one in the code's margin, or 0.
    int executionArrowY() const
    {
        // A failed screenshot is an image without rows and also ends in 0, so 0 alone does not
        // prove that a macro has ended; the journeys wait for an arrow before they wait for it to
        // go.
        const QImage screen = m_desktop.screenshot();
        for (int y = 0; y < screen.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
            if (std::any_of(row, row + screen.width(), [](QRgb c) { return (c & RGB_MASK) == kExecutionArrowColor; }))
                return y;
        }
        return 0;
    }

    bool editorShows(const User& user, QRgb color) const
    {
        // Cut from the picture of the whole screen, so whatever covers the editor is searched too.
        const QImage window = m_desktop.screenshot().copy(m_desktop.geometry(user.editor()));
        for (int y = 0; y < window.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(window.constScanLine(y));
            if (std::any_of(row, row + window.width(), [&](QRgb c) { return (c & RGB_MASK) == color; }))
                return true;
        }
        return false;
    }

    static void awaitOutput(User& user, const QString& words)
    {
        // The keys are pressed again at each poll, because the output may grow after a copy was
        // taken. The whole text must match, not a part of it, and simplified() turns line breaks
        // and padding into single spaces. This replaces the clipboard and moves the focus, so
        // later keys must not count on the code having it.
        user.await("the output " + words, [&] {
            user.press("alt+v i ctrl+a ctrl+c");
            return user.clipboard().simplified() == words;
        });
    }

    QVector<QRect> windowGeometries() const
    {
        // Ordered from back to front, so comparing two such lists also compares the stacking.
        QVector<QRect> geometries;
        for (const xcb_window_t window : m_desktop.windows())
            geometries.append(m_desktop.geometry(window));
        return geometries;
    }

    /// The window manager moves the window, at its own pace.
    void dragByTitleBar(User& user, xcb_window_t window, QPoint toOnScreen) const
    {
        // Read once, before the drag: all steps are computed from where the window stood at first,
        // not from where it has got to.
        const QPoint origin = m_desktop.geometry(window).topLeft();
        user.grab(kTitleBar);
        constexpr int kSteps = 5;
        for (int step = 1; step <= kSteps; ++step) {
            // Read before the move, or a quick window manager could have moved the window already
            // and the wait would never end. Each step must therefore really change the window's
            // place; a drag to where it already is would time out.
            const QRect before = m_desktop.geometry(window);
            // At the last step the pointer is at toOnScreen - origin. From an origin of (100, 100)
            // to (560, 196) on the screen, the steps lead from (100, -10) over (172, 11) to (460,
            // 96).
            user.moveTo(kTitleBar + (toOnScreen - origin - kTitleBar) * step / kSteps);
            // The first move only starts the drag.
            user.await("the window to follow", [&] { return step == 1 || m_desktop.geometry(window) != before; });
        }
        user.drop();
    }

    void place(User& user, xcb_window_t window, QRect rect) const
    {
        const auto number = [](auto value) { return QString::number(value); };
        user.xdotool({"windowsize", number(window), number(rect.width()), number(rect.height())});
        user.xdotool({"windowmove", number(window), number(rect.x()), number(rect.y())});
        // The rectangle must match exactly, so ask only for sizes that the window accepts.
        user.await("the window to move", [&] { return m_desktop.geometry(window) == rect; });
    }

private slots:
    void initTestCase() { QVERIFY(m_desktop.isReady()); }

    void writeDebugAndSaveAMacro()
    {
        User user(m_desktop);
        user.start();
        // Typed without indentation or the closing brace; the editor adds both, as the comparison
        // with the saved text shows.
        user.type("function main() {\nlet total = 6;\ntotal *= 7;\nconsole.log(\"total\", total);\nalert(\"done\");");
        // From the fifth line, two lines up is "total *= 7;", which has not run yet when the macro
        // stops there.
        user.press("Up Up F9 F5");
        int breakPointY = 0;
        // The assignment inside the condition keeps the height that ended the wait, for the
        // comparison after the step.
        user.await("the stop at the breakpoint", [&] { return (breakPointY = executionArrowY()) > 0; });
        user.press("F10");
        // An arrow alone would not do, as the one at the breakpoint may still be on the screen.
        user.await("the step", [&] { return executionArrowY() > breakPointY; });

        user.press("alt+v i");
        user.type("total += 100;\n");
        // The step made 6 * 7 = 42, so adding 100 answers 142. Waiting for the answer ensures that
        // the change is made before the macro goes on and logs the same number.
        awaitOutput(user, "total += 100; 142");
        user.press("F5");
        user.awaitWindow(kAlertTitle);
        user.press("Return");
        user.awaitEditor();
        user.await("the end of the run", [&] { return executionArrowY() == 0; });
        awaitOutput(user, "total += 100; 142 total 142");

        user.press("ctrl+s");
        user.awaitWindow("Save Document1");
        // The line break confirms the dialog.
        user.type("Sums\n");
        user.awaitEditor();
        user.quit();
        QCOMPARE(savedModules(user.path("Sums.zdoc")),
                 QStringList("function main() {\n\tlet total = 6;\n\ttotal *= 7;\n\tconsole.log(\"total\", total);\n"
                             "\talert(\"done\");\n}"));
    }

    // The tour's second step: what the user types below the output of a stopped macro runs as a line of its own.
    void changeAVariableOfAStoppedMacro()
    {
        User user(m_desktop);
        const QString document = user.writeDocument(
            "Invoice", {"function Invoice() {\n\tlet total = 0;\n\tfor (const price of [21, 123]) {\n"
                        "\t\ttotal += price;\n\t\tconsole.log(\"Item\".padEnd(10), price.toFixed(2));\n\t}\n"
                        "\tconsole.log(\"Total\".padEnd(10), total.toFixed(2));\n}"});
        user.start({document});
        // Three lines down is "total += price;", so each round of the loop stops before its price
        // is added.
        user.press("ctrl+Home Down Down Down F9 F5");
        user.await("the stop at the breakpoint", [&] { return executionArrowY() > 0; });
        user.press("F5");
        // The arrow looks the same at both stops; the first item's output is what shows that the
        // macro has gone on.
        awaitOutput(user, "Item 21.00");

        user.click(kCommandWindowBottom);
        user.type("total = 1000\n");
        awaitOutput(user, "Item 21.00 total = 1000 1000");
        user.press("F5");
        user.await("the end of the run", [&] { return executionArrowY() == 0; });
        // The typed line replaced the 21 so far by 1000, and the second round added 123, hence
        // 1123.00.
        awaitOutput(user, "Item 21.00 total = 1000 1000 Item 123.00 Total 1123.00");
        user.quit();
    }

    // Del and Tab in the object box are the box's keys, even though the code beside it has the user's attention.
    void keysInTheObjectBoxLeaveTheCodeAlone()
    {
        User user(m_desktop);
        const QString document = user.writeDocument("Keys", {"let a = 1;"});
        user.start({document});
        user.click(kCodeCentre);
        user.press("ctrl+Home");
        user.click(kObjectBox);
        user.press("Escape Delete Tab Delete shift+Tab Tab");
        // The comment mark shows that the shortcut reaches the code, and the otherwise unchanged
        // line that none of the keys before it did.
        user.press("ctrl+slash ctrl+s");
        user.quit();
        QCOMPARE(savedModules(document), QStringList("//let a = 1;"));
    }

    void saveNextToTheScriptOrInTheDocumentsFolder()
    {
        User user(m_desktop);
        QDir(user.path({})).mkpath("Documents");
        QDir(user.path({})).mkpath("scripts");
        writeFile(user.path("scripts/tool.js"), "let tool;");
        // Types a bare name, so the file lands in whichever folder the dialog proposes, which is
        // what this journey checks. It also quits, so that the same user can start again.
        const auto saveAs = [&user](const QString& name) {
            user.press("ctrl+s");
            user.awaitWindow("Save Document1");
            user.type(name + '\n');
            user.awaitEditor();
            user.quit();
        };
        user.start({user.path("scripts/tool.js")});
        saveAs("Tool");
        user.start();
        saveAs("Fresh");
        QCOMPARE(savedModules(user.path("scripts/Tool.zdoc")), QStringList("let tool;"));
        QCOMPARE(savedModules(user.path("Documents/Fresh.zdoc")), QStringList(""));
    }

    void designAndRunAForm()
    {
        User user(m_desktop);
        const QString document = user.writeDocument("Forms", {""});
        // In the form's coordinates. A QRect's bottom right is its last pixel, here (219, 119),
        // and its centre is (139, 94).
        const QRect button(60, 70, 160, 50);
        user.start({document});
        user.press("alt+i u");
        user.click(toolAt(kCommandButtonTool));
        user.drag(kFormOrigin + button.topLeft(), kFormOrigin + button.bottomRight());
        // Opens the button's click procedure with the cursor inside it, so only the body needs
        // typing.
        user.doubleClick(kFormOrigin + button.center());
        user.type("UserForm1.Caption = \"Clicked\";");
        user.click(kSecondTab);
        user.press("ctrl+s F5");

        user.awaitWindow("UserForm1");
        // The running form is a window of its own, so the button's place is used without
        // kFormOrigin.
        user.click(button.center());
        user.awaitWindow("Clicked");
        user.press("alt+F4");
        user.awaitEditor();
        user.quit();

        const QStringList modules = savedModules(document);
        QCOMPARE(modules.value(0).simplified(),
                 "function UserForm1_CommandButton1_Click() { UserForm1.Caption = \"Clicked\"; }");
        // The second module is the form's markup. It has the new button but not the caption, which
        // was set only while the form ran.
        QVERIFY(modules.value(1).contains("<CommandButton Name=\"CommandButton1\""));
        QVERIFY(!modules.value(1).contains("Clicked"));
    }

    // As the tour has it: the form's procedures live in a module of their own, and Basics was the module shown last.
    void writeAProcedureForTheExamplesForm()
    {
        User user(m_desktop);
        const QString document = user.path("Example.zdoc");
        // Works on a copy, so the shipped example stays as it is.
        writeFile(document, readFile(EXAMPLE_DOCUMENT));
        // The expectations are built from the example's own text, so they hold when its wording
        // changes.
        const QStringList before = savedModules(document);
        const QRect button(20, 70, 100, 40);
        user.start({document});
        user.doubleClick(kExampleFormInTree);
        user.click(toolAt(kCommandButtonTool));
        user.drag(kFormOrigin + button.topLeft(), kFormOrigin + button.bottomRight());
        user.doubleClick(kFormOrigin + button.center());
        // One undo takes back the whole line typed.
        user.type("Converter.Result.Caption = 1;");
        user.press("ctrl+z");
        user.type("Converter.Result.Caption = \"Pressed\";");
        user.press("ctrl+s");
        user.quit();

        const QStringList after = savedModules(document);
        QCOMPARE(after.value(0), before.value(0));
        // The procedure is appended to the third module, and the first stays untouched. Had the
        // undo left part of the first line typed, it would show up here.
        QCOMPARE(after.value(2), before.value(2)
                                     + "\nfunction Converter_CommandButton1_Click() {\n"
                                       "\tConverter.Result.Caption = \"Pressed\";\n}\n");
    }

    void layOutAFormByHand()
    {
        User user(m_desktop);
        const QString document = user.writeDocument("Layout", {""});
        user.start({document});
        user.press("alt+i u");
        const auto onForm = [](int x, int y) { return kFormOrigin + QPoint(x, y); };
        // The canvas tells a gesture from a click by the time that the button is held.
        const auto slowDrag = [&user](QPoint from, QPoint to) {
            user.grab(from);
            user.xdotool({"sleep", "0.4"});
            user.moveTo((from + to) / 2);
            user.moveTo(to);
            user.drop();
        };

        user.click(toolAt(kCommandButtonTool));
        // The button's centre is then at (80, 40) and its size 120 by 40, on which the drags below
        // rely.
        user.click(onForm(20, 20));
        user.drag(toolAt(kLabelTool), onForm(200, 20));
        user.click(toolAt(kMultiPageTool));
        slowDrag(onForm(20, 100), onForm(320, 250));

        // Moves the button by (300, 100), so its bottom edge comes to 160. The next drag pulls
        // that edge down to 200, which makes the height 80.
        slowDrag(onForm(80, 40), onForm(380, 140));
        slowDrag(onForm(380, 160), onForm(380, 200));
        // With Ctrl held, the drag leaves a copy 140 pixels further down instead of moving the
        // button. The key must be released again, or it would change the gestures that follow.
        user.xdotool({"keydown", "ctrl"});
        slowDrag(onForm(380, 150), onForm(380, 290));
        user.xdotool({"keyup", "ctrl"});

        user.click(onForm(200, 40));
        // The label's right edge is at 200 + 120 = 320; pulling it by 100 gives the width of 220
        // expected below.
        slowDrag(onForm(320, 40), onForm(420, 40));
        // Selects the button and, with Ctrl, its copy as well, as the layout is made from the
        // selection.
        user.click(onForm(380, 150));
        user.xdotool({"keydown", "ctrl"});
        user.click(onForm(380, 290));
        user.xdotool({"keyup", "ctrl"});
        user.press("alt+o l v");

        // The first click selects the MultiPage, the second enters its first page; they must not make a double click.
        user.click(onForm(46, 111));
        user.xdotool({"sleep", "0.6"});
        user.click(onForm(46, 111));
        // The right button opens the context menu, where Up goes straight to the last item.
        user.xdotool({"click", "3"});
        user.press("Up Return");
        user.awaitWindow("Page Order");
        // From the list past OK and Cancel to Move Down, as Move Up is disabled on the first page.
        user.press("Tab Tab Tab space Return");
        user.awaitEditor();
        user.press("ctrl+s");
        user.quit();

        const QString form = savedModules(document).value(1);
        // The opening tag of the element with that name, or an empty string, in which no attribute
        // is found.
        const auto element = [&form](const QString& name) {
            const QRegularExpression pattern("<(\\w+) Name=\"" + name + "\"[^>]*>");
            return pattern.match(form).captured(0);
        };
        const auto hasPixels = [&element](const QString& name, const char* property, int pixels) {
            // An inch has 914400 EMU, which at 96 dots per inch, as the desktop's server is told,
            // makes 9525 a pixel. A left of 200 is saved as 1905000.
            constexpr int kEmuPerPixel = 9525;
            const QString value = QString::number(pixels * kEmuPerPixel);
            // The leading space keeps the name from matching the end of a longer attribute's name.
            return element(name).contains(QStringLiteral(" %1=\"%2\"").arg(QLatin1String(property), value));
        };
        QVERIFY2(hasPixels("Label1", "Left", 200) && hasPixels("Label1", "Width", 220), qPrintable(form));
        // The drag from 20 to 320 includes both end pixels, hence 301.
        QVERIFY2(hasPixels("MultiPage1", "Top", 100) && hasPixels("MultiPage1", "Width", 301), qPrintable(form));
        QVERIFY2(form.indexOf("Name=\"Page2\"") < form.indexOf("Name=\"Page1\""), qPrintable(form));
        // Both buttons must lie between the column's tags, the original above its copy.
        const int column = form.indexOf("<VLayout Name=\"VLayout1\"");
        QVERIFY2(column > 0 && column < form.indexOf("Name=\"CommandButton1\"")
                     && form.indexOf("Name=\"CommandButton1\"") < form.indexOf("Name=\"CommandButton2\"")
                     && form.indexOf("Name=\"CommandButton2\"") < form.indexOf("</VLayout>"),
                 qPrintable(form));
        QVERIFY2(hasPixels("CommandButton1", "Height", 80) && hasPixels("CommandButton2", "Height", 80),
                 qPrintable(form));
    }

    void replaceAcrossProjects()
    {
        User user(m_desktop);
        // "costs" must survive as it is not the whole word, while "Cost" must change, as case does
        // not matter.
        const QString first = user.writeDocument("First", {"let cost = 1;", "cost += costs;\n// Cost"});
        const QString second = user.writeDocument("Second", {"\nalert(cost, cost);"});
        user.start({first, second});
        user.press("ctrl+h");
        // The tab goes on from the search text to the replacement.
        user.type("cost\tprice");
        // Whole words only; then back around the bar to its scope box, whose last item is all projects.
        user.press("alt+b shift+Tab shift+Tab shift+Tab shift+Tab End alt+a");
        user.awaitWindow(kEditorTitle);
        user.press("Return");
        user.awaitEditor();

        user.press("ctrl+s");
        user.closeWindows();
        // Ctrl+S saved only one of the two projects; the question on closing is about the other,
        // and alt+y saves that too.
        user.awaitBox(kHostQuestionTitle);
        user.press("alt+y");
        user.awaitCleanExit();
        QCOMPARE(savedModules(first), QStringList({"let price = 1;", "price += costs;\n// price"}));
        QCOMPARE(savedModules(second), QStringList("\nalert(price, price);"));
    }

    // Qt prints what it cannot draw, such as a style sheet that it cannot parse or an image that it cannot scale.
    void changeSkinsAtAFractionalScale()
    {
        User user(m_desktop);
        // Set before the start, as Qt reads it only then.
        user.setVariable("QT_SCALE_FACTOR", "1.5");
        user.start({"--skin", "dark"});
        // One colour must be there and the other gone, so a half repainted window does not pass.
        user.await("light icons", [&] {
            return editorShows(user, kDarkSkinStrokeColor) && !editorShows(user, kLightSkinStrokeColor);
        });
        user.press("alt+e Escape Escape alt+F11");
        user.awaitWindow(kHostTitle);
        user.press("alt+k Up alt+e");
        user.awaitEditor();
        user.await("the same icons dark", [&] {
            return editorShows(user, kLightSkinStrokeColor) && !editorShows(user, kDarkSkinStrokeColor);
        });
        user.press("alt+e Escape Escape");
        user.quit();
    }

    void rearrangeWindowsAndRestart()
    {
        User user(m_desktop);
        const QStringList documents{user.writeDocument("First", {""}), user.writeDocument("Second", {""})};
        user.start(documents);

        user.drag(kFirstTab, kCodeCentre);
        const xcb_window_t individual = user.awaitWindow(kEditorTitle);
        user.type("1");
        // On the screen, as dragByTitleBar() wants it, whereas kSecondTab counts from the editor's
        // window.
        const QPoint toTabs = m_desktop.geometry(user.editor()).topLeft() + kSecondTab;
        dragByTitleBar(user, individual, toTabs);
        // A single window left means that the dragged one has become a tab again.
        user.await("the window to dock", [&] { return m_desktop.windows().size() == 1; });
        user.awaitEditor();
        // Lands after the "1" typed in the separate window, so the saved "12" shows that both were
        // the same code, with its cursor kept.
        user.type("2");
        user.press("ctrl+s");

        user.drag(kProjectDockTitle, kCodeCentre);
        user.await("the dock to float", [&] { return m_desktop.windows().size() == 2; });
        // From back to front, as windowGeometries() lists them: the editor, then the dock.
        const QVector<QRect> arranged{{30, 50, 900, 700}, {800, 200, 300, 400}};
        // The floating dock is the second of the two, being in front.
        place(user, m_desktop.windows().value(1), arranged.last());
        place(user, user.editor(), arranged.first());
        // Gives the editor the keys again, so that quitting is addressed to it and not to the
        // dock.
        user.xdotool({"windowactivate", QString::number(user.editor())});
        user.awaitEditor();
        user.quit();
        QCOMPARE(savedModules(documents.first()), QStringList("12"));

        user.start(documents);
        // Compares size, place and stacking at once. It waits because the windows appear and
        // settle one after another.
        user.await("the windows at their places, the dock in front", [&] { return windowGeometries() == arranged; });
        user.quit();
    }
};

ORV_TEST(JourneysTest)
#include "journeys_test.moc"
