/*
 * Builds the bar's controls and keeps their icons, tips and word lists current. The constructor
 * runs buildPanel first, since connectSignals and onThemeChange use the controls that it creates.
 * Command buttons take icon and tip from the command with their id, and commandOf leads from a
 * button back to that id, so the tip can be renewed on hover. The toggles, kToggles and the stored
 * options share one index. m_backward decides which command the find button stands for.
 */
#include "toolwindows/find/find_replace_widget.h"

#include "framework/commands/command.h"
#include "framework/commands/command_manager.h"
#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "mainwindow/main_window.h"
#include "toolwindows/find/find_controls.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>

namespace {

// Button and icon sizes go through square, which scales them with dp.
constexpr int kButtonSize = 24;
constexpr int kIconSize = 16;
constexpr int kClearButtonSize = 21;
constexpr qreal kClearIconSize = 15.75;
constexpr int kRowMargin = 2;
constexpr int kOptionSpacing = 2;
constexpr int kFrameLineHeight = 5;
// Limits both the stored items and the visible rows, so the full list opens without scrolling.
constexpr int kHistoryLength = 20;

// The name is a plain C string, which lets the table below be constexpr.
struct Toggle
{
    CommandId command;
    const char* spyName;
};

// By KxOrvFindReplaceMgr::Option.
constexpr Toggle kToggles[] = {
    {cmdCaseSensitive, "CaseSensitive"}, {cmdWholeWord, "WholeWord"}, {cmdUseRegExp, "RegExp"}};

QSize square(qreal side)
{
    return {dp(side), dp(side)};
}

void setSpyName(QObject* object, const char* name)
{
    // Kept as a dynamic property, so the object name is left untouched.
    object->setProperty("qtspyName", QLatin1String(name));
}

void setTip(QWidget* widget, const QString& text)
{
    widget->setToolTip(text);
    widget->setWhatsThis(text);
}

QHBoxLayout* createRow(int spacing)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(spacing);
    // Adding a number to QMargins adds it to all four sides.
    row->setContentsMargins(QMargins() + dp(kRowMargin));
    return row;
}

// A box takes the room that its row has left, however long its items are.
void fillRowWith(QComboBox* box)
{
    box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    box->setFixedHeight(dp(kButtonSize));
}

} // namespace

void KxOrvFindReplaceWidget::buildPanel()
{
    // A subclass of QWidget does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setSpyName(this, "KxOrvFindReplaceWidget");

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins({});
    layout->addLayout(buildFindRow());
    layout->addWidget(buildReplaceRow());
    layout->addLayout(buildOptionRow());

    m_ui.frameLine = new QWidget(this);
    m_ui.frameLine->setFixedHeight(dp(kFrameLineHeight));
    layout->addWidget(m_ui.frameLine);
    updateFrameLine();

    // These are no tab stops but need the filter too: clicks in a box land on its line edit, and
    // entering the row or the frame line has to reset the cursor that the grip may have left.
    const QList<QWidget*> others{m_ui.find.box->lineEdit(), m_ui.replace.box->lineEdit(), m_ui.clear, m_ui.replaceRow,
                                 m_ui.frameLine};
    for (QWidget* widget : tabOrder() + others)
        widget->installEventFilter(this);
}

QLayout* KxOrvFindReplaceWidget::buildFindRow()
{
    m_ui.mode = createButton("ReplaceHide", loadSkinIcon(this, QStringLiteral("replacemode")),
                             orvTr("Switch between find mode and replace mode", "TxORV_FIND_REPLACE_SWITCHTIP"));
    m_ui.find.box =
        createHistoryBox("SubStringEdit", m_ui.find.wordList, orvTr("FindWord", "TxORV_FIND_REPLACE_FINDWORD"),
                         orvTr("Find...", "TxORV_FIND_REPLACE_FINDTIP"));
    // Needs the find box to exist, as the button is placed inside its line edit.
    createClearButton();
    m_ui.findButton = createCommandButton("DoFind", cmdFindNext);
    createOptionButton();
    m_ui.close = createButton("CloseButton", loadSkinIcon(this, QStringLiteral("close")),
                              orvTr("FindReplace Close", "TxORV_FIND_REPLACE_CLOSE"));

    QHBoxLayout* row = createRow(0);
    row->addWidget(m_ui.mode);
    row->addWidget(m_ui.find.box, 1);
    row->addWidget(m_ui.findButton);
    row->addWidget(m_ui.options);
    row->addWidget(m_ui.close);
    return row;
}

QWidget* KxOrvFindReplaceWidget::buildReplaceRow()
{
    m_ui.replace.box = createHistoryBox("ReplaceStringEdit", m_ui.replace.wordList,
                                        orvTr("ReplaceWord", "TxORV_FIND_REPLACE_REPLACEWORD"),
                                        orvTr("Replace...", "TxORV_FIND_REPLACE_REPLACETIP"));
    m_ui.replaceNext = createCommandButton("ReplaceNext", cmdReplaceNext);
    m_ui.replaceAll = createCommandButton("ReplaceAll", cmdReplaceAll);

    QHBoxLayout* row = createRow(0);
    m_ui.replaceRow = new QWidget(this);
    m_ui.replaceRow->setLayout(row);
    // The space at each end matches the mode and close buttons of the find row. Both rows thus
    // have four button widths beside their box, and the two boxes line up.
    row->addSpacing(dp(kButtonSize));
    row->addWidget(m_ui.replace.box, 1);
    row->addWidget(m_ui.replaceNext);
    row->addWidget(m_ui.replaceAll);
    row->addSpacing(dp(kButtonSize));
    return m_ui.replaceRow;
}

QLayout* KxOrvFindReplaceWidget::buildOptionRow()
{
    QHBoxLayout* row = createRow(kOptionSpacing);
    row->addSpacing(dp(kButtonSize));
    for (size_t option = 0; option < m_ui.toggles.size(); ++option) {
        QPushButton* toggle = createCommandButton(kToggles[option].spyName, kToggles[option].command, true);
        // setChecked does not emit clicked, the signal that connectSignals uses, so loading an
        // option never counts as a user's change.
        toggle->setChecked(m_settings->option(int(option)));
        m_ui.toggles[option] = toggle;
        row->addWidget(toggle);
    }

    m_ui.scope = new KxOrvFindRangeComboBox(this);
    setSpyName(m_ui.scope, "FindRange");
    fillRowWith(m_ui.scope);
    row->addWidget(m_ui.scope, 1);
    row->addSpacing(dp(kButtonSize));
    return row;
}

void KxOrvFindReplaceWidget::setupButton(QPushButton* button, const QIcon& icon, const QString& text, bool checkable)
{
    button->setIcon(icon);
    button->setCheckable(checkable);
    setTip(button, text);
    // Makes Qt send HoverEnter, on which eventFilter renews the tip.
    button->setAttribute(Qt::WA_Hover);
    button->setFlat(true);
    button->setIconSize(square(kIconSize));
    button->setFixedSize(square(kButtonSize));
}

QPushButton* KxOrvFindReplaceWidget::createButton(const char* spyName, const QIcon& icon, const QString& text,
                                                  bool checkable)
{
    auto* button = new QPushButton(this);
    setSpyName(button, spyName);
    setupButton(button, icon, text, checkable);
    return button;
}

QPushButton* KxOrvFindReplaceWidget::createCommandButton(const char* spyName, int commandId, bool checkable)
{
    return createButton(spyName, commandIcon(commandId), commandTip(commandId), checkable);
}

QComboBox* KxOrvFindReplaceWidget::createHistoryBox(const char* spyName, int wordList, const QString& tip,
                                                    const QString& placeholder)
{
    auto* box = new QComboBox(this);
    setSpyName(box, spyName);
    box->setView(new QListView(box));
    box->setEditable(true);
    // The default completer would finish a typed word from the list and so search for text that
    // the user did not enter.
    box->setCompleter(nullptr);
    // Enter would otherwise add the text to the list by itself; addToHistory alone decides what
    // goes in and where.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxCount(kHistoryLength);
    box->setMaxVisibleItems(kHistoryLength);
    box->setToolTip(orvTr("ShowDropDownList", "TxORV_FIND_REPLACE_SHOWDROPDOWNLIST"));
    box->lineEdit()->setToolTip(tip);
    box->lineEdit()->setPlaceholderText(placeholder);
    // Filling an empty box makes its first item current, so a stored word shows at once. The box
    // must be editable by then for the line edit to receive it.
    box->addItems(m_settings->wordList(wordList));
    fillRowWith(box);
    return box;
}

void KxOrvFindReplaceWidget::createClearButton()
{
    QLineEdit* lineEdit = m_ui.find.box->lineEdit();
    m_ui.clear = new QPushButton(lineEdit);
    setSpyName(m_ui.clear, "ClearButton");
    // Clicking the button leaves the focus where it is, so typing can go on in the box.
    m_ui.clear->setFocusPolicy(Qt::NoFocus);
    // Without its own cursor the button would show the text cursor of the line edit around it.
    m_ui.clear->setCursor(Qt::ArrowCursor);
    m_ui.clear->setFixedSize(square(kClearButtonSize));
    m_ui.clear->setIconSize(square(kClearIconSize));
    m_ui.clear->setFlat(true);
    m_ui.clear->setStyleSheet(QStringLiteral("QPushButton:hover{padding-top:0; border:none;}"));
    // The box may already hold a word from the stored list.
    updateClearButton(!findText().isEmpty());

    auto* layout = new QHBoxLayout(lineEdit);
    layout->setContentsMargins({});
    layout->addStretch();
    layout->addWidget(m_ui.clear, 0, Qt::AlignRight);
    // Keeps long text from running beneath the button. The width is right already, because the
    // fixed size was set above.
    lineEdit->setTextMargins(0, 0, m_ui.clear->width(), 0);
}

void KxOrvFindReplaceWidget::createOptionButton()
{
    m_ui.options = new QToolButton(this);
    setSpyName(m_ui.options, "FindOptionButton");
    m_ui.options->setMenu(new KxOrvFindReplaceMenuUi(m_mainWindow->cmdMgr(), this));
    setSpyName(m_ui.options->menu(), "FindOptionMenu");
    // One press opens the menu; the button has no action of its own.
    m_ui.options->setPopupMode(QToolButton::InstantPopup);
    m_ui.options->setAutoRaise(true);
    m_ui.options->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    m_ui.options->setIcon(loadSkinIcon(this, QStringLiteral("click2open")));
    m_ui.options->setIconSize(square(kIconSize));
    m_ui.options->setFixedSize(square(kButtonSize));
}

void KxOrvFindReplaceWidget::connectSignals()
{
    using Bar = KxOrvFindReplaceWidget;
    connect(m_ui.mode, &QPushButton::clicked, this, &Bar::toggleReplaceWidget);
    connect(m_ui.find.box, &QComboBox::editTextChanged, this, &Bar::doRealTimeFind);
    // Clearing the line edit changes the box's text, so the search is renewed through
    // editTextChanged above.
    connect(m_ui.clear, &QPushButton::clicked, m_ui.find.box->lineEdit(), &QLineEdit::clear);
    connect(m_ui.findButton, &QPushButton::clicked, this, &Bar::doFind);
    connect(m_ui.options->menu(), &QMenu::triggered, this, &Bar::onFindOptionsTriggered);
    connect(m_ui.close, &QPushButton::clicked, this, &Bar::closeByUser);
    // clicked carries a bool that the other overload would take as its "all" argument, so the one
    // without parameters is named.
    connect(m_ui.replaceNext, &QPushButton::clicked, this, qOverload<>(&Bar::doReplaceNext));
    connect(m_ui.replaceAll, &QPushButton::clicked, this, &Bar::doReplaceAll);
    // Listens to clicked, which the toggle methods also cause by calling click().
    for (QPushButton* toggle : m_ui.toggles)
        connect(toggle, &QPushButton::clicked, this, &Bar::onFindStatusChanged);
    connect(m_ui.scope, qOverload<int>(&QComboBox::currentIndexChanged), this, &Bar::onFindRangeChanged);
}

// The two texts come first, as they are typed one after the other.
QList<QWidget*> KxOrvFindReplaceWidget::tabOrder() const
{
    // buildPanel also installs the event filter by this list, so a control left out of it loses
    // both its tab stop and its filtered events.
    QList<QWidget*> order{m_ui.find.box, m_ui.replace.box, m_ui.findButton,
                          m_ui.options,  m_ui.replaceNext, m_ui.replaceAll};
    for (QPushButton* toggle : m_ui.toggles)
        order << toggle;
    return order << m_ui.scope << m_ui.close << m_ui.mode;
}

std::optional<int> KxOrvFindReplaceWidget::commandOf(const QObject* button) const
{
    // The one button whose command changes, with the direction of the last setBackward.
    if (button == m_ui.findButton)
        return m_backward ? cmdFindPrevious : cmdFindNext;
    if (button == m_ui.replaceNext)
        return cmdReplaceNext;
    if (button == m_ui.replaceAll)
        return cmdReplaceAll;
    for (size_t option = 0; option < m_ui.toggles.size(); ++option) {
        if (button == m_ui.toggles[option])
            return kToggles[option].command;
    }
    // The mode, close and clear buttons end here; updateCommandTip then leaves their tips alone.
    return std::nullopt;
}

QIcon KxOrvFindReplaceWidget::commandIcon(int commandId)
{
    return loadSkinIcon(this, fileBaseName(m_mainWindow->cmdMgr()->getCmd(commandId)->iconPath()));
}

QString KxOrvFindReplaceWidget::commandTip(int commandId) const
{
    const KxOrvCmdBase* command = m_mainWindow->cmdMgr()->getCmd(commandId);
    const QString key = shortcutKeyOf(m_mainWindow->cmdMgr(), command).toString(QKeySequence::PortableText);
    // A text "Find Next (%1)" with the key F3 becomes "Find Next (F3)". With no key the
    // placeholder would stay visible, so the label is cut instead.
    return key.isEmpty() ? optionLabel(command->text()) : command->text().arg(key);
}

// The user can change a shortcut at any time.
void KxOrvFindReplaceWidget::updateCommandTip(QWidget* button)
{
    if (const std::optional<int> command = commandOf(button))
        setTip(button, commandTip(*command));
}

QString KxOrvFindReplaceWidget::optionLabel(const QString& text)
{
    // Cuts at the first bracket and then at the first space: "RegExp (%1)" becomes "RegExp " and
    // then "RegExp".
    return text.section(QLatin1Char('('), 0, 0).section(QLatin1Char(' '), 0, 0).trimmed();
}

QString KxOrvFindReplaceWidget::checkedOptionLabel(KxOrvFindReplaceMgr::Option option) const
{
    // An empty result stands for an option that is off.
    if (!m_ui.toggles[option]->isChecked())
        return {};
    return optionLabel(m_mainWindow->cmdMgr()->getCmd(kToggles[option].command)->text());
}

// An icon made of one pixmap looks the same checked and unchecked, but does not follow the skin by itself.
void KxOrvFindReplaceWidget::onThemeChange()
{
    for (size_t option = 0; option < m_ui.toggles.size(); ++option)
        m_ui.toggles[option]->setIcon(commandIcon(kToggles[option].command).pixmap(square(kIconSize)));
}

void KxOrvFindReplaceWidget::updateClearButton(bool hasText)
{
    m_ui.clear->setIcon(loadSkinIcon(this, hasText ? QStringLiteral("close") : QStringLiteral("find")));
    setTip(m_ui.clear, hasText ? orvTr("Clear FindWord", "TxORV_FIND_REPLACE_CLEAR")
                               : orvTr("BeginFind", "TxORV_FIND_REPLACE_BEGINFIND"));
}

void KxOrvFindReplaceWidget::updateFrameLine()
{
    // Depends on m_active alone, so it has to run after each change of that flag, as
    // selectionChanged does.
    m_ui.frameLine->setStyleSheet(m_active ? QStringLiteral("background-color: #007ACC;")
                                           : QStringLiteral("background-color: #808080;"));
}

void KxOrvFindReplaceWidget::setBackward(bool backward)
{
    // Set before the icon, because commandOf reads it to choose between next and previous. The tip
    // follows at the next hover.
    m_backward = backward;
    m_ui.findButton->setIcon(commandIcon(*commandOf(m_ui.findButton)));
}

QString KxOrvFindReplaceWidget::findText() const
{
    return m_ui.find.box->currentText();
}

void KxOrvFindReplaceWidget::addToHistory(const HistoryBox& history, const QString& text)
{
    if (text.isEmpty())
        return;
    QComboBox* box = history.box;
    // The box ends with the text that it has now, so there is nothing to search anew.
    const QSignalBlocker sameText(box);
    // Moves a known word to the front: "c" turns a, b, c into c, a, b. A new word has index -1,
    // for which removeItem does nothing, and in a full list the insertion pushes out the last one.
    // The comparison heeds case, so "Foo" and "foo" are two entries.
    if (const int index = box->findText(text); index != 0) {
        box->removeItem(index);
        box->insertItem(0, text);
    }
    // Choosing an item rewrites the line edit and resets its caret, so this is skipped when the
    // box already shows the right one.
    if (box->currentIndex() != 0 || box->currentText() != text)
        box->setCurrentIndex(0);
    m_settings->addWord(history.wordList, text);
}
