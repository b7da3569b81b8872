#include "dialogs/macro_dialog.h"

#include "dialogs/dialog_helpers.h"
#include "dialogs/macro_names.h"
#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "host/ide.h"
#include "host/inspector.h"
#include "host/project.h"
#include "mainwindow/events.h"
#include "mainwindow/main_window.h"
#include "mainwindow/message_box.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace {

const KxOrvDialogBase::Registration registration(dlgMacro, &KxOrvMarcoDialog::createAndRun);

/// The project's functions that take no parameters.
QVector<IKJSFunction*> macrosOf(IKJSProject* project)
{
    QVector<IKJSFunction*> macros = itemsOf(project->functions());
    const auto isNoMacro = [](IKJSFunction* function) { return !function || function->paramCount() != 0; };
    macros.erase(std::remove_if(macros.begin(), macros.end(), isNoMacro), macros.end());
    return macros;
}

bool isCodeOpen(IKJSFunction* function)
{
    return function && function->module() && isOpenToEditor(function->module()->project());
}

} // namespace

int KxOrvMarcoDialog::createAndRun(QWidget* parent, void* argument)
{
    return (new KxOrvMarcoDialog(parent))->run(argument);
}

KxOrvMarcoDialog::KxOrvMarcoDialog(QWidget* parent)
    : KxOrvDialogBase(parent)
    , m_nameEdit(createNamed<QLineEdit>("MacroNameEdit", this))
    , m_macroList(createNamed<QListWidget>("MacroList", this))
    , m_projectCombo(createCombo("LoadMarcoCombo", this))
{
    setProperty("qtspyName", QStringLiteral("KxOrvMarcoDialog"));
    setWindowTitle(orvTr("Marco", "TxORV_MARCO_DIALOG"));
    setFixedSize(dp(420), dp(300));
    createButtons();
    createLayout();

    connect(m_projectCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &KxOrvMarcoDialog::onLoadMarcoComboCurrentIndexChanged);
    connect(m_nameEdit, &QLineEdit::textChanged, this, &KxOrvMarcoDialog::onTextChanged);
    connect(m_macroList, &QListWidget::currentItemChanged, this, &KxOrvMarcoDialog::onListItemChanged);
    fillProjectCombo();
}

void KxOrvMarcoDialog::createButtons()
{
    const auto create = [this](const char* name, KOrvText text, void (KxOrvMarcoDialog::*slot)()) {
        auto* button = createNamed<QPushButton>(name, this);
        button->setText(text.translated());
        button->setEnabled(false);
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    using Self = KxOrvMarcoDialog;
    m_runButton = create("Run", {"&Run Marco", "TxORV_MARCO_RUN"}, &Self::onRunBtnClicked);
    m_cancelButton = create("Cancel", {"&Cancel", "TxORV_MARCO_CANCEL"}, &Self::onCancelBtnClicked);
    m_stepIntoButton = create("StepInto", {"&StepInto", "TxORV_MARCO_STEPINTO"}, &Self::onStepIntoBtnClicked);
    m_editButton = create("Edit", {"&Edit", "TxORV_MARCO_EDIT"}, &Self::onEditBtnClicked);
    m_createButton = create("Create", {"&Create", "TxORV_MARCO_CREATE"}, &Self::onCreateBtnClicked);
    m_deleteButton = create("Delete", {"&Delete", "TxORV_MARCO_DELETE"}, &Self::onDeleteBtnClicked);

    m_runButton->setDefault(true);
    m_cancelButton->setEnabled(true);
    m_stepIntoButton->hide();
    m_deleteButton->hide();
}

void KxOrvMarcoDialog::createLayout()
{
    auto* projectRow = new QHBoxLayout;
    projectRow->addWidget(createBuddyLabel(orvTr("Lo&ad Marco", "TxORV_MARCO_LOAD"), m_projectCombo), 1);
    projectRow->addWidget(m_projectCombo, 3);
    // A long document name must not squeeze the label and the buttons.
    m_projectCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(m_nameEdit);
    listColumn->addWidget(m_macroList);
    listColumn->addLayout(projectRow);

    auto* buttonColumn = new QVBoxLayout;
    for (QPushButton* button :
         {m_runButton, m_cancelButton, m_stepIntoButton, m_editButton, m_createButton, m_deleteButton})
        buttonColumn->addWidget(button);
    buttonColumn->addStretch();

    auto* columns = new QHBoxLayout;
    columns->addLayout(listColumn);
    columns->addLayout(buttonColumn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createBuddyLabel(orvTr("&Marco Name", "TxORV_MARCO_NAME"), m_nameEdit));
    layout->addLayout(columns);
}

void KxOrvMarcoDialog::fillProjectCombo()
{
    IKQAVEL* ide = KxOrvMainWindow::ideOf(this);
    m_projectCombo->addItem(orvTr("All Open Workbooks", "TxORV_MARCO_ALLPROJECTS"));
    for (IKJSProject* project : itemsOf(ide->projects())) {
        m_projectCombo->addItem(documentName(project->hostDocument()), QVariant::fromValue<void*>(project));
        if (project == ide->currentProject())
            m_projectCombo->setCurrentIndex(m_projectCombo->count() - 1);
    }
}

void KxOrvMarcoDialog::listMacrosOf(IKJSProject* project, const QString& prefix, KMacroListing listing)
{
    const QVector<IKJSFunction*> macros = macrosOf(project);
    QVector<KMacroEntry> entries;
    for (IKJSFunction* macro : macros)
        entries.append({fromWide(macro->name()), macro->module()});
    const QSet<QString> qualified = qualifiedMacroNames(entries, listing);
    for (IKJSFunction* macro : macros) {
        const QString name = fromWide(macro->name());
        IKJSModuleBase* module = macro->module();
        const QString qualifier = module && qualified.contains(name) ? fromWide(module->name()) + '.' : QString();
        auto* item = new QListWidgetItem(prefix + qualifier + name, m_macroList);
        item->setData(Qt::UserRole, QVariant::fromValue<void*>(macro));
    }
}

/// Null for "All Open Workbooks".
IKJSProject* KxOrvMarcoDialog::chosenProject() const
{
    return static_cast<IKJSProject*>(m_projectCombo->currentData().value<void*>());
}

IKJSFunction* KxOrvMarcoDialog::currentMacro() const
{
    const QListWidgetItem* item = m_macroList->currentItem();
    return item ? static_cast<IKJSFunction*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

void KxOrvMarcoDialog::onLoadMarcoComboCurrentIndexChanged()
{
    m_macroList->clear();
    IKQAVEL* ide = KxOrvMainWindow::ideOf(this);
    if (IKJSProject* project = chosenProject()) {
        listMacrosOf(project, {}, KMacroListing::OneProject);
    } else {
        for (IKJSProject* project : itemsOf(ide->projects())) {
            if (IKDocument* document = project->hostDocument())
                listMacrosOf(project, project == ide->currentProject() ? QString() : documentName(document) + '!',
                             KMacroListing::AllProjects);
        }
    }
    if (!m_nameEdit->text().isEmpty())
        onTextChanged(m_nameEdit->text());
}

void KxOrvMarcoDialog::onListItemChanged(QListWidgetItem* current)
{
    if (!current)
        return;
    // Setting the text that the user is typing would move the caret.
    if (m_nameEdit->text() != current->text())
        m_nameEdit->setText(current->text());
}

void KxOrvMarcoDialog::onTextChanged(const QString& text)
{
    const QList<QListWidgetItem*> matches = m_macroList->findItems(text, Qt::MatchExactly);
    const bool found = !matches.isEmpty();
    if (found && !matches.contains(m_macroList->currentItem()))
        m_macroList->setCurrentItem(matches.first());

    m_runButton->setEnabled(found);
    for (QPushButton* button : {m_stepIntoButton, m_editButton, m_deleteButton})
        button->setEnabled(found && isCodeOpen(currentMacro()));
    m_createButton->setEnabled(!found && (!chosenProject() || isOpenToEditor(chosenProject())));
    (found ? m_runButton : m_createButton)->setDefault(true);
}

void KxOrvMarcoDialog::onRunBtnClicked()
{
    IKJSFunction* macro = currentMacro();
    if (macro && macro->paramCount() == 0) {
        // Posted any earlier, the event could start the macro inside this dialog's event loop and modal state.
        KxOrvMainWindow* mainWindow = KxOrvMainWindow::fromObject(this);
        connect(this, &QObject::destroyed, mainWindow, [mainWindow, macro] {
            QCoreApplication::postEvent(mainWindow, new KEventArg1<IKJSFunction*>(evtRunMacroFunction, macro));
        });
    }
    close();
}

void KxOrvMarcoDialog::onCancelBtnClicked()
{
    close();
}

void KxOrvMarcoDialog::onStepIntoBtnClicked()
{
    IScriptInspector* inspector = KxOrvMainWindow::ideOf(this)->inspector();
    onEditBtnClicked();
    inspector->stepInto();
}

void KxOrvMarcoDialog::onEditBtnClicked()
{
    if (isCodeOpen(currentMacro()))
        currentMacro()->show();
    close();
}

void KxOrvMarcoDialog::onCreateBtnClicked()
{
    IKJSProject* project = chosenProject();
    const QString name = m_nameEdit->text();
    QWidget* boxParent = parentWidget();
    accept();

    if (project && project->createFunction(toWide(name), 0) < 0) {
        KxOrvMessageBox::information(boxParent, orvTr("Prompt", "TxORV_MARCO_PROMPT"),
                                     orvTr("Invalid procedure name.", "TxORV_MARCO_INVALIDENAME"));
    }
}

void KxOrvMarcoDialog::onDeleteBtnClicked()
{
    if (isCodeOpen(currentMacro()))
        currentMacro()->remove();
    onLoadMarcoComboCurrentIndexChanged();
}
