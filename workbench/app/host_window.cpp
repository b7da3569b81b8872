/*
 * Lays out the window that lists the open documents and turns clicks into calls on DocumentActions
 * or signals for its owner. The list holds only text, so a row stands for the document at the same
 * index in m_ide.documents(), and currentDocument() looks it up anew each time. A rebuilt list or
 * a new selection updates the controls that need a current document, which are disabled while
 * there is none.
 */
#include "app/host_window.h"

#include "app/document_actions.h"
#include "host/shell/skin.h"
#include "model/ide.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

HostWindow::HostWindow(Ide& ide, DocumentActions& actions)
    : m_ide(ide)
    , m_actions(actions)
    , m_list(new QListWidget)
{
    setWindowTitle(tr("Workbench"));
    auto* label = new QLabel(tr("Open &documents:"));
    label->setBuddy(m_list);

    auto* middleRow = new QHBoxLayout;
    middleRow->addWidget(m_list, 1);
    middleRow->addLayout(createDocumentButtons());

    setCentralWidget(new QWidget);
    auto* column = new QVBoxLayout(centralWidget());
    column->addWidget(label);
    column->addLayout(middleRow);
    column->addLayout(createBottomRow());

    connect(&ide, &Ide::documentsChanged, this, &HostWindow::refreshList);
    connect(m_list, &QListWidget::currentRowChanged, this, &HostWindow::refreshButtons);
    connect(m_list, &QListWidget::itemActivated, this, [this] {
        currentDocument()->project().show();
        emit editorRequested();
    });
    // Has to come after the layouts are built, because refreshButtons() dereferences m_saveButton,
    // m_closeButton and m_macrosBox, which are null until then.
    refreshList();
}

QLayout* HostWindow::createDocumentButtons()
{
    auto* column = new QVBoxLayout;
    const auto addButton = [&](const QString& text, auto action) {
        auto* button = new QPushButton(text);
        connect(button, &QPushButton::clicked, this, action);
        column->addWidget(button);
        return button;
    };
    addButton(tr("&New"), [this] { m_actions.create(); });
    addButton(tr("&Open..."), [this] { m_actions.chooseAndOpen(); });
    m_saveButton = addButton(tr("&Save"), [this] { m_actions.save(*currentDocument(), this); });
    m_closeButton = addButton(tr("&Close"), [this] { m_actions.close(*currentDocument()); });

    m_macrosBox = new QCheckBox(tr("Enable &macros"));
    // clicked comes from the user alone, unlike toggled, so the setChecked() in refreshButtons()
    // does not write the shown state back to the project.
    connect(m_macrosBox, &QCheckBox::clicked, this,
            [this](bool enabled) { currentDocument()->project().setMacrosEnabled(enabled); });
    column->addWidget(m_macrosBox);
    column->addStretch();
    return column;
}

QLayout* HostWindow::createBottomRow()
{
    auto* skinBox = new QComboBox;
    skinBox->addItems({tr("Light"), tr("Dark")});
    // isDark() serves as the index: false is 0, Light, and true is 1, Dark. The items must keep
    // that order.
    const auto showSkin = [skinBox] { skinBox->setCurrentIndex(KAppSkin::current()->isDark()); };
    showSkin();
    connect(KAppSkin::current(), &KAppSkin::skinChanged, skinBox, showSkin);
    connect(skinBox, qOverload<int>(&QComboBox::activated), this, [this](int index) { emit skinChosen(index != 0); });
    auto* label = new QLabel(tr("S&kin:"));
    label->setBuddy(skinBox);

    auto* editorButton = new QPushButton(tr("JavaScript &Editor"));
    connect(editorButton, &QPushButton::clicked, this, &HostWindow::editorRequested);

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(skinBox);
    row->addStretch();
    row->addWidget(editorButton);
    return row;
}

void HostWindow::bringToFront()
{
    // Clears only the minimised bit, so a maximised window comes back maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void HostWindow::closeEvent(QCloseEvent* event)
{
    event->setAccepted(m_actions.mayCloseAll());
    if (event->isAccepted())
        emit quitRequested();
}

Document* HostWindow::currentDocument() const
{
    // With no selection currentRow() is -1, for which QVector::value() gives a null pointer.
    return m_ide.documents().value(m_list->currentRow());
}

void HostWindow::refreshList()
{
    const QVector<Document*> documents = m_ide.documents();
    const bool grown = documents.size() > m_list->count();
    // Worked out before clear(), which loses the selection. A longer list selects its last row;
    // otherwise the row is kept in range: if row 2 of three is current and one document closes,
    // min(2, 1) gives 1. An empty list gives -1.
    const int row = grown ? documents.size() - 1 : std::min(m_list->currentRow(), documents.size() - 1);

    m_list->clear();
    for (Document* document : documents)
        m_list->addItem(document->project().isModified() ? document->displayName() + " *" : document->displayName());
    m_list->setCurrentRow(row);
    // Needed even after setCurrentRow(), which emits nothing when the row stays the same, as -1
    // does for an empty list.
    refreshButtons();
}

void HostWindow::refreshButtons()
{
    Document* document = currentDocument();
    m_saveButton->setEnabled(document);
    m_closeButton->setEnabled(document);
    m_macrosBox->setEnabled(document);
    m_macrosBox->setChecked(document && document->project().macrosEnabled());
}
